#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Filter.h"
#include "platform/render/Gl.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"

namespace tovik {
namespace {

constexpr const char* texturedShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr const char* plainShader = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

/// A vertex as the graphics card reads it: stage units, texture coordinates, premultiplied colour.
struct GpuVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

/// Room for 2048 quads at first; indices are 16-bit, so one batch holds at most 65536 vertices.
constexpr std::size_t initialVertices = 8192;
constexpr std::size_t maxBatchVertices = 65536;

/// A drawing surface: the screen or a filter's offscreen texture.
struct Frame {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    Matrix stageToPixels;
    /// The screen's rows run bottom up; an offscreen texture's are kept top down, as uploaded pictures are.
    bool flipY = true;
};

/// What a batch shares; a change of any of it ends the batch.
struct BatchKey {
    TextureRoot* root = nullptr;
    unsigned rawTexture = 0;
    TextureSmoothing smoothing = TextureSmoothing::None;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rect> clip;
    const Filter* filter = nullptr;

    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

void setBlend(BlendMode mode) {
    // Colours are premultiplied by their alpha.
    switch (mode) {
    case BlendMode::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case BlendMode::Erase:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Normal:
    case BlendMode::None:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

std::uint8_t channel(std::uint32_t color, int shift, float alpha) {
    return static_cast<std::uint8_t>(static_cast<float>((color >> shift) & 0xFF) * alpha + 0.5f);
}

} // namespace

struct Painter::Gpu : FilterUniforms {
    bool ready = false;
    std::unique_ptr<ShaderProgram> textured, plain;
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> filterPrograms;
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t gpuVertexRoom = 0, gpuIndexRoom = 0;
    /// By smoothing, mipmaps and repeat.
    GLuint samplers[3][2][2] = {};
    std::vector<GpuVertex> vertices;
    std::vector<std::uint16_t> indices;
    BatchKey batch;
    std::vector<Frame> frames;
    std::vector<std::unique_ptr<RenderTarget>> targets;
    std::size_t drawCalls = 0;
    const ShaderProgram* current = nullptr;

    Gpu() {
        vertices.reserve(initialVertices);
        indices.reserve(initialVertices / 4 * 6);
        frames.reserve(8);
    }

    ~Gpu() { release(); }

    void set(const char* name, std::span<const float> values) override {
        const int location = current != nullptr ? current->uniform(name) : -1;
        switch (values.size()) {
        case 1:
            glUniform1fv(location, 1, values.data());
            break;
        case 2:
            glUniform2fv(location, 1, values.data());
            break;
        case 3:
            glUniform3fv(location, 1, values.data());
            break;
        case 4:
            glUniform4fv(location, 1, values.data());
            break;
        case 16:
            glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
            break;
        default:
            log::warn("a filter set the uniform {} with {} values", name, values.size());
        }
    }

    void prepare() {
        if (ready) {
            return;
        }
        textured = std::make_unique<ShaderProgram>(texturedShader, "textured drawing");
        plain = std::make_unique<ShaderProgram>(plainShader, "plain drawing");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(ShaderProgram::positionAttribute);
        glVertexAttribPointer(ShaderProgram::positionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, x)));
        glEnableVertexAttribArray(ShaderProgram::uvAttribute);
        glVertexAttribPointer(ShaderProgram::uvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, u)));
        glEnableVertexAttribArray(ShaderProgram::colorAttribute);
        glVertexAttribPointer(ShaderProgram::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(GpuVertex, r)));
        glBindVertexArray(0);
        gpuVertexRoom = gpuIndexRoom = 0;
        for (int s = 0; s < 3; ++s) {
            for (int mip = 0; mip < 2; ++mip) {
                for (int wrap = 0; wrap < 2; ++wrap) {
                    makeSampler(samplers[s][mip][wrap], static_cast<TextureSmoothing>(s), mip != 0, wrap != 0);
                }
            }
        }
        ready = true;
        gl::checkErrors("painter set-up");
    }

    static void makeSampler(GLuint& sampler, TextureSmoothing smoothing, bool mipmaps, bool repeat) {
        glGenSamplers(1, &sampler);
        GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
        switch (smoothing) {
        case TextureSmoothing::None:
            minFilter = mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
            break;
        case TextureSmoothing::Bilinear:
            minFilter = mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            magFilter = GL_LINEAR;
            break;
        case TextureSmoothing::Trilinear:
            // Without smaller levels there is nothing to blend between: plain bilinear.
            minFilter = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
            magFilter = GL_LINEAR;
            break;
        }
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter);
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }

    void release() {
        if (!ready) {
            return;
        }
        textured.reset();
        plain.reset();
        filterPrograms.clear();
        targets.clear();
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteSamplers(12, &samplers[0][0][0]);
        ready = false;
    }

    void forget() {
        if (textured) {
            textured->forget();
        }
        if (plain) {
            plain->forget();
        }
        for (auto& [source, program] : filterPrograms) {
            program->forget();
        }
        for (auto& target : targets) {
            target->forget();
        }
        textured.reset();
        plain.reset();
        filterPrograms.clear();
        targets.clear();
        vao = vertexBuffer = indexBuffer = 0;
        std::fill(&samplers[0][0][0], &samplers[0][0][0] + 12, 0u);
        ready = false;
        vertices.clear();
        indices.clear();
    }

    const ShaderProgram& filterProgram(const Filter& filter) {
        const std::string_view source = filter.fragmentShader();
        auto found = filterPrograms.find(source);
        if (found == filterPrograms.end()) {
            found =
                filterPrograms.emplace(std::string(source), std::make_unique<ShaderProgram>(source, "a filter")).first;
        }
        return *found->second;
    }

    void applyFrame(const Frame& frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        glViewport(0, 0, frame.width, frame.height);
    }

    /// The projection from stage units to clip space, column by column.
    static void projection(const Frame& frame, float (&out)[16]) {
        const float sy =
            frame.flipY ? -2.0f / static_cast<float>(frame.height) : 2.0f / static_cast<float>(frame.height);
        const Matrix toClip{2.0f / static_cast<float>(frame.width), 0, 0, sy, -1, frame.flipY ? 1.0f : -1.0f};
        const Matrix p = frame.stageToPixels.followedBy(toClip);
        const float m[16] = {p.a, p.b, 0, 0, p.c, p.d, 0, 0, 0, 0, 1, 0, p.tx, p.ty, 0, 1};
        std::copy(std::begin(m), std::end(m), std::begin(out));
    }

    void draw() {
        if (indices.empty()) {
            return;
        }
        if (frames.empty()) {
            vertices.clear();
            indices.clear();
            return;
        }
        prepare();
        const Frame& frame = frames.back();
        GLuint texture = batch.rawTexture;
        bool mipmaps = false, repeat = false;
        if (batch.root != nullptr) {
            texture = batch.root->glName();
            mipmaps = batch.root->mipmaps();
            repeat = batch.root->repeat();
            if (texture == 0) {
                vertices.clear();
                indices.clear();
                return;
            }
        }
        current = batch.filter != nullptr ? &filterProgram(*batch.filter) : texture != 0 ? textured.get() : plain.get();
        glUseProgram(current->name());
        float m[16];
        projection(frame, m);
        glUniformMatrix4fv(current->uniform("uProjection"), 1, GL_FALSE, m);
        if (batch.filter != nullptr) {
            batch.filter->setUniforms(*this);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(0, texture != 0 ? samplers[static_cast<int>(batch.smoothing)][mipmaps][repeat] : 0);
        glEnable(GL_BLEND);
        setBlend(batch.blendMode);
        if (batch.clip) {
            const Rect px = frame.stageToPixels.applyToRect(*batch.clip);
            const int x0 = static_cast<int>(std::lround(px.x)), x1 = static_cast<int>(std::lround(px.right()));
            const int y0 = static_cast<int>(std::lround(px.y)), y1 = static_cast<int>(std::lround(px.bottom()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, frame.flipY ? frame.height - y1 : y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(vao);
        upload(GL_ARRAY_BUFFER, vertexBuffer, vertices.size() * sizeof(GpuVertex), vertices.data(), gpuVertexRoom);
        upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices.size() * sizeof(std::uint16_t), indices.data(),
               gpuIndexRoom);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        glBindVertexArray(0);
        ++drawCalls;
        vertices.clear();
        indices.clear();
    }

    static void upload(GLenum target, GLuint buffer, std::size_t bytes, const void* data, std::size_t& room) {
        glBindBuffer(target, buffer);
        if (bytes > room) {
            room = std::max(bytes, room * 2);
        }
        // A fresh store each time, so that the card need not wait for the previous draw to finish with it.
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }

    RenderTarget& acquireTarget(int width, int height) {
        RenderTarget* best = nullptr;
        for (auto& target : targets) {
            if (!target->inUse && target->width() >= width && target->height() >= height &&
                (best == nullptr || target->bytes() < best->bytes())) {
                best = target.get();
            }
        }
        if (best == nullptr) {
            // Rounded up to 128 pixels, so that a picture that grows a little keeps its target.
            const auto round = [](int v) { return (v + 127) / 128 * 128; };
            targets.push_back(std::make_unique<RenderTarget>(round(width), round(height)));
            best = targets.back().get();
        }
        best->inUse = true;
        return *best;
    }
};

Painter::Painter() : gpu_(std::make_unique<Gpu>()) {
    states_.reserve(32);
    states_.emplace_back();
}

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
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    g.frames.clear();
    g.frames.push_back({static_cast<unsigned>(bound), viewportWidth, viewportHeight, stageToPixels, true});
    g.applyFrame(g.frames.back());
    states_.resize(1);
    states_.back() = {};
}

void Painter::endFrame() {
    flush();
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

void Painter::resetDrawCalls() {
    gpu_->drawCalls = 0;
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
    gpu_->frames.clear();
}

void Painter::drawQuad(const Texture* texture, const Vertex (&corners)[4], TextureSmoothing smoothing) {
    static constexpr std::uint16_t quadIndices[6] = {0, 1, 2, 1, 3, 2};
    append(texture, corners, quadIndices, smoothing);
}

void Painter::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, TextureSmoothing smoothing) {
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
    BatchKey key;
    if (texture != nullptr) {
        key.root = &texture->root();
        key.smoothing = smoothing;
    }
    key.blendMode = s.blendMode;
    key.clip = s.clip;
    if (!(key == g.batch) || g.vertices.size() + vertices.size() > maxBatchVertices) {
        g.draw();
        g.batch = key;
    }
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    const Matrix& m = s.matrix;
    for (const Vertex& v : vertices) {
        const Point p = m.apply(v.position);
        const float a = std::clamp(v.alpha * s.alpha, 0.0f, 1.0f);
        g.vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, channel(v.color, 16, a), channel(v.color, 8, a),
                              channel(v.color, 0, a), static_cast<std::uint8_t>(a * 255 + 0.5f)});
    }
    for (const std::uint16_t index : indices) {
        g.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
}

void Painter::drawFiltered(DisplayObject& object, Filter& filter) {
    Gpu& g = *gpu_;
    if (g.frames.empty() || clippedAway()) {
        return;
    }
    const Frame outer = g.frames.back();
    const State outerState = state();
    // The object's bounds on the current surface, in pixels, with room for the effect and cut to what can be seen.
    const float pixelsPerUnit = std::hypot(outer.stageToPixels.a, outer.stageToPixels.b);
    const float pad = filter.padding() * pixelsPerUnit;
    Rect px = outer.stageToPixels.applyToRect(outerState.matrix.applyToRect(object.bounds(&object)));
    px = {px.x - pad, px.y - pad, px.width + 2 * pad, px.height + 2 * pad};
    Rect visible{-pad, -pad, static_cast<float>(outer.width) + 2 * pad, static_cast<float>(outer.height) + 2 * pad};
    if (outerState.clip) {
        visible = visible.intersection(outer.stageToPixels.applyToRect(*outerState.clip));
    }
    px = px.intersection(visible);
    const int x0 = static_cast<int>(std::floor(px.x)), y0 = static_cast<int>(std::floor(px.y));
    const int x1 = static_cast<int>(std::ceil(px.right())), y1 = static_cast<int>(std::ceil(px.bottom()));
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int width = std::min(x1 - x0, static_cast<int>(maxSize)),
              height = std::min(y1 - y0, static_cast<int>(maxSize));
    if (px.isEmpty() || width <= 0 || height <= 0) {
        return;
    }

    g.draw();
    RenderTarget& target = g.acquireTarget(width, height);
    g.frames.push_back(
        {target.framebuffer(), target.width(), target.height(),
         outer.stageToPixels.followedBy(Matrix{1, 0, 0, 1, static_cast<float>(-x0), static_cast<float>(-y0)}), false});
    g.applyFrame(g.frames.back());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    g.batch = {};

    // The object's opacity, blend mode and clip apply when its picture is drawn, not inside it.
    pushState();
    states_.back().alpha = 1;
    states_.back().blendMode = BlendMode::Normal;
    states_.back().clip.reset();
    object.render(*this);
    g.draw();
    popState();
    g.frames.pop_back();
    g.applyFrame(g.frames.back());

    // The picture's corners in stage units, from the pixel rectangle it covers.
    const Matrix toStage = outer.stageToPixels.inverted();
    const Point tl = toStage.apply({static_cast<float>(x0), static_cast<float>(y0)});
    const Point br = toStage.apply({static_cast<float>(x0 + width), static_cast<float>(y0 + height)});
    const float u = static_cast<float>(width) / static_cast<float>(target.width());
    const float v = static_cast<float>(height) / static_cast<float>(target.height());
    const Vertex corners[4] = {{tl, {0, 0}}, {{br.x, tl.y}, {u, 0}}, {{tl.x, br.y}, {0, v}}, {br, {u, v}}};
    static constexpr std::uint16_t quadIndices[6] = {0, 1, 2, 1, 3, 2};

    g.batch = {nullptr, target.texture(), TextureSmoothing::None, outerState.blendMode, outerState.clip, &filter};
    const float a = outerState.alpha;
    for (const Vertex& c : corners) {
        g.vertices.push_back({c.position.x, c.position.y, c.uv.x, c.uv.y, channel(0xFFFFFF, 16, a),
                              channel(0xFFFFFF, 8, a), channel(0xFFFFFF, 0, a),
                              static_cast<std::uint8_t>(a * 255 + 0.5f)});
    }
    g.indices.insert(g.indices.end(), std::begin(quadIndices), std::end(quadIndices));
    g.draw();
    g.batch = {};
    target.inUse = false;
}

} // namespace tovik
