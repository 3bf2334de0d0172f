/*
 * Turns calls from the display list into batches of indexed triangles and hands them to the
 * graphics side. beginFrame resets the state stack and records the bound framebuffer. After that,
 * the state calls edit the top of the stack, and append uses it to place and tint vertices in
 * stage units before adding them to the pending batch. A batch is drawn when its key changes, when
 * it is full, at a filter, or in flush, which endFrame calls. drawFiltered nests this scheme by
 * stacking a second frame for an offscreen target.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/render/PainterGpu.h"

namespace tovik {

using painting::BatchKey;
using painting::channel;
using painting::Frame;
using painting::maxBatchVertices;

Painter::Painter() : gpu_(std::make_unique<Gpu>()) {
    states_.reserve(32);
    // This bottom state is never popped, so states_.back() is valid in every method.
    states_.emplace_back();
}

// Defined here because the unique_ptr can destroy Gpu only where that type is complete.
Painter::~Painter() = default;

void Painter::pushState() {
    states_.push_back(states_.back());
}

void Painter::popState() {
    if (states_.size() > 1) {
        states_.pop_back();
    }
}

void Painter::transform(const Matrix& local) {
    // Points go through the local matrix first and then through the one already in place, so
    // nested transforms run from the innermost outwards.
    states_.back().matrix = local.followedBy(states_.back().matrix);
}

void Painter::multiplyAlpha(float alpha) {
    states_.back().alpha *= alpha;
}

void Painter::setBlendMode(BlendMode mode) {
    if (mode != BlendMode::None) {
        states_.back().blendMode = mode;
    }
}

void Painter::clip(const Rect& local) {
    State& s = states_.back();
    const Rect inStage = s.matrix.applyToRect(local);
    // Kept in stage units, so later calls of transform do not move a clip that is already set.
    s.clip = s.clip ? s.clip->intersection(inStage) : inStage;
}

bool Painter::clippedAway() const {
    return state().clip && state().clip->isEmpty();
}

void Painter::beginFrame(int viewportWidth, int viewportHeight, const Matrix& stageToPixels) {
    Gpu& g = *gpu_;
    g.prepare();
    g.vertices.clear();
    g.indices.clear();
    g.batch = {};
    // The caller's framebuffer need not be 0. Its name is kept so that applyFrame can return to it
    // after a filter has drawn offscreen.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    g.frames.clear();
    g.frames.push_back({static_cast<unsigned>(bound), viewportWidth, viewportHeight, stageToPixels, true});
    g.applyFrame(g.frames.back());
    // Drops states left over from unbalanced pushes, so each frame starts from one default state.
    states_.resize(1);
    states_.back() = {};
}

void Painter::endFrame() {
    flush();
    // The scissor would also cut a later glClear, and a bound sampler overrides the parameters of
    // whatever texture is next on unit 0, so neither outlives the frame.
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glUseProgram(0);
    gpu_->current = nullptr;
    gl::checkErrors("drawing a frame");
}

void Painter::flush() {
    gpu_->draw();
}

std::size_t Painter::drawCalls() const {
    return gpu_->drawCalls;
}

double Painter::driverMs() const {
    return gpu_->driverMs;
}

void Painter::resetDrawCalls() {
    gpu_->drawCalls = 0;
    gpu_->driverMs = 0;
}

std::size_t Painter::batchCapacity() const {
    return gpu_->vertices.capacity();
}

std::size_t Painter::targetBytes() const {
    std::size_t bytes = 0;
    for (const auto& target : gpu_->targets) {
        bytes += target->bytes();
    }
    return bytes;
}

void Painter::contextLost() {
    gpu_->forget();
    // With no frames, Gpu::draw discards its batch and drawFiltered returns at once, until
    // beginFrame adds a frame again.
    gpu_->frames.clear();
}

void Painter::drawQuad(const Texture* texture, const Vertex (&corners)[4], TextureSmoothing smoothing) {
    // Two triangles that share the diagonal from top right (1) to bottom left (2).
    static constexpr std::uint16_t quadIndices[6] = {0, 1, 2, 1, 3, 2};
    append(texture, corners, quadIndices, smoothing);
}

void Painter::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, TextureSmoothing smoothing) {
    // Checked before anything is batched: append adds the batch's base to each index, so one that
    // is too large could reach the vertices of another drawing.
    for (const std::uint16_t index : indices) {
        if (index >= vertices.size()) {
            throw std::out_of_range("a triangle index lies beyond its vertices");
        }
    }
    append(texture, vertices, indices, smoothing);
}

void Painter::append(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                     TextureSmoothing smoothing) {
    const State& s = state();
    if (vertices.empty() || indices.empty() || s.alpha <= 0 || clippedAway() ||
        (texture != nullptr && texture->isDisposed())) {
        return;
    }
    if (vertices.size() > maxBatchVertices) {
        throw std::length_error("one drawing of more than 65536 vertices");
    }
    Gpu& g = *gpu_;
    if (!g.frames.empty() && !onSurface(vertices)) {
        // Nothing of it shows: the driver is spared its vertices, which on a software driver cost this thread.
        return;
    }
    // The root is the key, so textures with the same root batch together. Without a texture the
    // smoothing stays at its default, and plain shapes do not split a batch over it.
    BatchKey key;
    if (texture != nullptr) {
        key.root = &texture->root();
        key.smoothing = smoothing;
    }
    key.blendMode = s.blendMode;
    key.clip = s.clip;
    // The limit keeps every index within 16 bits. With 65530 vertices pending, a drawing of 8
    // would make 65538, so the pending ones are drawn first and this drawing starts at base 0.
    if (!(key == g.batch) || g.vertices.size() + vertices.size() > maxBatchVertices) {
        g.draw();
        g.batch = key;
    }
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    const Matrix& m = s.matrix;
    for (const Vertex& v : vertices) {
        const Point p = m.apply(v.position);
        // Colour is premultiplied here. 0xFF8000 at a combined opacity of 0.5 is stored as 128,
        // 64, 0 with alpha 128.
        const float a = std::clamp(v.alpha * s.alpha, 0.0f, 1.0f);
        g.vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, channel(v.color, 16, a), channel(v.color, 8, a),
                              channel(v.color, 0, a), static_cast<std::uint8_t>(a * 255 + 0.5f)});
    }
    for (const std::uint16_t index : indices) {
        g.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
}

// Tests the bounding box, not the triangles, so a slanted shape may pass although none of it
// shows. It needs at least one frame, which append checks first.
bool Painter::onSurface(std::span<const Vertex> vertices) const {
    const State& s = state();
    // Starts as an inside-out box, so the first vertex sets all four sides.
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const Vertex& v : vertices) {
        const Point p = s.matrix.apply(v.position);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Rect drawn{left, top, right - left, bottom - top};
    if (s.clip) {
        drawn = drawn.intersection(*s.clip);
        if (drawn.isEmpty()) {
            return false;
        }
    }
    const Frame& frame = gpu_->frames.back();
    const Rect px = frame.stageToPixels.applyToRect(drawn);
    // Touching an edge counts as showing: a drawing that ends exactly at the surface's edge keeps its last pixels.
    return px.right() >= 0 && px.bottom() >= 0 && px.x <= static_cast<float>(frame.width) &&
           px.y <= static_cast<float>(frame.height);
}

void Painter::drawFiltered(DisplayObject& object, Filter& filter) {
    Gpu& g = *gpu_;
    if (g.frames.empty() || clippedAway()) {
        return;
    }
    // Copies, not references: the pushes below, and those of nested filters, may reallocate both
    // vectors.
    const Frame outer = g.frames.back();
    const State outerState = state();
    // The object's bounds on the current surface, in pixels, with room for the effect and cut to what can be seen.
    const float pixelsPerUnit = std::hypot(outer.stageToPixels.a, outer.stageToPixels.b);
    // The padding is scaled like stage units: at 2 pixels per unit, a padding of 4 becomes 8
    // pixels.
    const float pad = filter.padding() * pixelsPerUnit;
    Rect px = outer.stageToPixels.applyToRect(outerState.matrix.applyToRect(object.bounds(&object)));
    px = {px.x - pad, px.y - pad, px.width + 2 * pad, px.height + 2 * pad};
    // Wider than the surface by the padding, so that what lies just past an edge is still rendered
    // and can reach into view through the effect.
    Rect visible{-pad, -pad, static_cast<float>(outer.width) + 2 * pad, static_cast<float>(outer.height) + 2 * pad};
    if (outerState.clip) {
        visible = visible.intersection(outer.stageToPixels.applyToRect(*outerState.clip));
    }
    px = px.intersection(visible);
    // Rounded outwards to whole pixels: a span from 10.3 to 20.2 becomes 10 to 21, which is 11
    // pixels wide.
    const int x0 = static_cast<int>(std::floor(px.x)), y0 = static_cast<int>(std::floor(px.y));
    const int x1 = static_cast<int>(std::ceil(px.right())), y1 = static_cast<int>(std::ceil(px.bottom()));
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int width = std::min(x1 - x0, static_cast<int>(maxSize)),
              height = std::min(y1 - y0, static_cast<int>(maxSize));
    if (px.isEmpty() || width <= 0 || height <= 0) {
        return;
    }

    // What is pending belongs to the outer surface. Gpu::draw uses the last frame, so this must
    // come before the push.
    g.draw();
    // The target stays marked as in use while the object renders, so a filter nested inside it
    // gets another one.
    RenderTarget& target = g.acquireTarget(width, height);
    // The extra translation moves pixel (x0, y0) of the outer surface to the target's origin.
    g.frames.push_back(
        {target.framebuffer(), target.width(), target.height(),
         outer.stageToPixels.followedBy(Matrix{1, 0, 0, 1, static_cast<float>(-x0), static_cast<float>(-y0)}), false});
    g.applyFrame(g.frames.back());
    // glClear obeys the scissor, and a reused target still holds an earlier picture, so the test
    // must be off for the whole target to be wiped.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    g.batch = {};

    // The object's opacity, blend mode and clip apply when its picture is drawn, not inside it.
    pushState();
    // Left at the outer value, an opacity of 0.5 would be applied twice and come out as 0.25.
    states_.back().alpha = 1;
    states_.back().blendMode = BlendMode::Normal;
    states_.back().clip.reset();
    object.render(*this);
    // Must run before the frame is popped, or the object's last batch would land on the outer
    // surface.
    g.draw();
    popState();
    g.frames.pop_back();
    g.applyFrame(g.frames.back());

    // The picture's corners in stage units, from the pixel rectangle it covers.
    const Matrix toStage = outer.stageToPixels.inverted();
    const Point tl = toStage.apply({static_cast<float>(x0), static_cast<float>(y0)});
    const Point br = toStage.apply({static_cast<float>(x0 + width), static_cast<float>(y0 + height)});
    // The target may be larger than the picture: 300 pixels in a target 384 wide end at u =
    // 0.78125.
    const float u = static_cast<float>(width) / static_cast<float>(target.width());
    const float v = static_cast<float>(height) / static_cast<float>(target.height());
    const Vertex corners[4] = {{tl, {0, 0}}, {{br.x, tl.y}, {u, 0}}, {{tl.x, br.y}, {0, v}}, {br, {u, v}}};
    static constexpr std::uint16_t quadIndices[6] = {0, 1, 2, 1, 3, 2};

    // Filled in directly, not through append, which would apply the current matrix to corners
    // already in stage units and has no way to name a raw texture or a filter.
    g.batch = {nullptr, target.texture(), TextureSmoothing::None, outerState.blendMode, outerState.clip, &filter};
    const float a = outerState.alpha;
    for (const Vertex& c : corners) {
        g.vertices.push_back({c.position.x, c.position.y, c.uv.x, c.uv.y, channel(0xFFFFFF, 16, a),
                              channel(0xFFFFFF, 8, a), channel(0xFFFFFF, 0, a),
                              static_cast<std::uint8_t>(a * 255 + 0.5f)});
    }
    g.indices.insert(g.indices.end(), std::begin(quadIndices), std::end(quadIndices));
    g.draw();
    // The key holds the address of the caller's filter, which must not stay behind after this
    // call.
    g.batch = {};
    target.inUse = false;
}

} // namespace tovik
