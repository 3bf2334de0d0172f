/*
 * Owns the painter's OpenGL objects and turns each pending batch into one indexed draw call.
 * prepare makes the buffers and samplers once per context, while programs and offscreen targets
 * are made on demand and kept for reuse. draw reads the batch key and the last frame, sets
 * program, projection, texture, sampler, blending and scissor from them, uploads the vertices and
 * empties the batch. The objects end in one of two ways: release deletes them in a live context,
 * and forget drops them when the context is lost.
 */
#include "platform/render/PainterGpu.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ThreadTime.h"

namespace tovik {

using painting::initialVertices;

namespace {

// Both factors are premultiplied, so this one product applies tint and opacity together.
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

// Sets the factors for source s, destination d and source alpha a, which are combined by addition.
void setBlend(BlendMode mode) {
    // Colours are premultiplied by their alpha.
    switch (mode) {
    case BlendMode::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    // Gives s*d + d*(1-a), so the destination is unchanged where the source is transparent.
    case BlendMode::Multiply:
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    // Gives s + d*(1-s): 0.5 over 0.5 becomes 0.75, and the sum cannot pass 1.
    case BlendMode::Screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    // The source's colour is ignored. Only its alpha counts: 0.25 leaves three quarters of the
    // destination.
    case BlendMode::Erase:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Normal:
    case BlendMode::None:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

} // namespace

Painter::Gpu::Gpu() {
    vertices.reserve(initialVertices);
    // Six indices for every four vertices, as quads need: 12288 for 8192 vertices.
    indices.reserve(initialVertices / 4 * 6);
    frames.reserve(8);
}

Painter::Gpu::~Gpu() {
    release();
}

// The number of values picks the uniform's type, and 16 means a matrix given column by column. It
// acts on the program in use, so draw binds that program before it calls the filter's setUniforms.
// Without a program the location is -1, which OpenGL ignores silently.
void Painter::Gpu::set(const char* name, std::span<const float> values) {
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

void Painter::Gpu::prepare() {
    if (ready) {
        return;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the attribute layout and the index buffer bound while it is active,
    // so draw needs to bind only the array to get them back.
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
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(ShaderProgram::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, r)));
    glBindVertexArray(0);
    // The new buffers have no store yet, and sizes from an earlier context must not carry over.
    gpuVertexRoom = gpuIndexRoom = 0;
    // draw indexes this table with the numeric value of the smoothing, so the enum must keep the
    // values 0 to 2 for its three modes.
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

void Painter::Gpu::makeSampler(GLuint& sampler, TextureSmoothing smoothing, bool mipmaps, bool repeat) {
    glGenSamplers(1, &sampler);
    // Only the minifying filter has mipmap variants. One of those on a texture without its smaller
    // levels would make the texture incomplete, and it would sample as black.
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

// Needs the context to be current. When ready is false, nothing was made or forget has already
// dropped it.
void Painter::Gpu::release() {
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
    // The table is contiguous, so its 3 * 2 * 2 = 12 names go in one call.
    glDeleteSamplers(12, &samplers[0][0][0]);
    ready = false;
}

// Each owned object is told to forget before it is destroyed, since its name means nothing once
// the context is gone and may belong to another object in the next one.
void Painter::Gpu::forget() {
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

const ShaderProgram& Painter::Gpu::texturedProgram() {
    if (!textured) {
        textured = std::make_unique<ShaderProgram>(texturedShader, "textured drawing");
    }
    return *textured;
}

const ShaderProgram& Painter::Gpu::plainProgram() {
    if (!plain) {
        plain = std::make_unique<ShaderProgram>(plainShader, "plain drawing");
    }
    return *plain;
}

// Keyed by the shader's source text, so filters with equal source share one program. The map's
// transparent comparison lets the lookup run without building a string.
const ShaderProgram& Painter::Gpu::filterProgram(const Filter& filter) {
    const std::string_view source = filter.fragmentShader();
    auto found = filterPrograms.find(source);
    if (found == filterPrograms.end()) {
        found = filterPrograms.emplace(std::string(source), std::make_unique<ShaderProgram>(source, "a filter")).first;
    }
    return *found->second;
}

void Painter::Gpu::applyFrame(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
}

void Painter::Gpu::projection(const Frame& frame, float (&out)[16]) {
    // The screen needs y turned over: at a height of 600, y = 0 goes to 1 and y = 600 to -1.
    // Offscreen, y = 0 goes to -1 instead, which puts the top row at v = 0.
    const float sy = frame.flipY ? -2.0f / static_cast<float>(frame.height) : 2.0f / static_cast<float>(frame.height);
    const Matrix toClip{2.0f / static_cast<float>(frame.width), 0, 0, sy, -1, frame.flipY ? 1.0f : -1.0f};
    const Matrix p = frame.stageToPixels.followedBy(toClip);
    const float m[16] = {p.a, p.b, 0, 0, p.c, p.d, 0, 0, 0, 0, 1, 0, p.tx, p.ty, 0, 1};
    std::copy(std::begin(m), std::end(m), std::begin(out));
}

void Painter::Gpu::draw() {
    if (indices.empty()) {
        return;
    }
    // Without a surface there is nowhere to draw, so the batch is dropped rather than kept for a
    // later frame.
    if (frames.empty()) {
        vertices.clear();
        indices.clear();
        return;
    }
    prepare();
    // Started after prepare, so set-up is not counted, but a program compiled on first use below
    // is.
    const ThreadTime began;
    const Frame& frame = frames.back();
    GLuint texture = batch.rawTexture;
    bool mipmaps = false, repeat = false;
    if (batch.root != nullptr) {
        texture = batch.root->glName();
        mipmaps = batch.root->mipmaps();
        repeat = batch.root->repeat();
        // Going on with name 0 would pick the plain program below and paint the shapes as solid
        // colour.
        if (texture == 0) {
            vertices.clear();
            indices.clear();
            return;
        }
    }
    // Must be set before setUniforms runs, because set looks up its locations in the current
    // program.
    current = batch.filter != nullptr ? &filterProgram(*batch.filter)
              : texture != 0          ? &texturedProgram()
                                      : &plainProgram();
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
        // Both edges are rounded, not the size, so clips that share an edge meet without a gap or
        // overlap.
        const int x0 = static_cast<int>(std::lround(px.x)), x1 = static_cast<int>(std::lround(px.right()));
        const int y0 = static_cast<int>(std::lround(px.y)), y1 = static_cast<int>(std::lround(px.bottom()));
        glEnable(GL_SCISSOR_TEST);
        // glScissor counts rows from the bottom on the screen: at a height of 600, a clip from y
        // 100 to 250 starts at row 350 and is 150 high. A negative size would be an OpenGL error,
        // hence the lower bound of 0.
        glScissor(x0, frame.flipY ? frame.height - y1 : y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Bound before the uploads, because binding the index buffer changes whichever vertex array is
    // active. Unbinding it after the draw keeps other code from altering it.
    glBindVertexArray(vao);
    upload(GL_ARRAY_BUFFER, vertexBuffer, vertices.size() * sizeof(GpuVertex), vertices.data(), gpuVertexRoom);
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices.size() * sizeof(std::uint16_t), indices.data(), gpuIndexRoom);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
    driverMs += began.elapsedMs();
    // clear keeps the capacity, so later batches reuse the same memory.
    vertices.clear();
    indices.clear();
}

void Painter::Gpu::upload(GLenum target, GLuint buffer, std::size_t bytes, const void* data, std::size_t& room) {
    glBindBuffer(target, buffer);
    if (bytes > room) {
        // At least doubles, so slowly growing batches seldom change the size: from a room of 1000
        // bytes, 1200 leads to 2000, while 3000 is taken as it is.
        room = std::max(bytes, room * 2);
    }
    // A fresh store each time, so that the card need not wait for the previous draw to finish with it.
    glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Picks the free target with the fewest bytes that is large enough both ways. The caller must
// clear inUse when done. The reference survives growth of the list, because the list holds
// pointers.
RenderTarget& Painter::Gpu::acquireTarget(int width, int height) {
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
        // 300 becomes 384, while 128 stays 128.
        targets.push_back(std::make_unique<RenderTarget>(round(width), round(height)));
        best = targets.back().get();
    }
    best->inUse = true;
    return *best;
}

} // namespace tovik
