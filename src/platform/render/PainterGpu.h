#pragma once

// The graphics side of the painter: its programs, buffers, samplers, batch and drawing surfaces. Only the painter's
// own files include this header.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Filter.h"
#include "platform/render/Gl.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"

namespace tovik {
namespace painting {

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

inline std::uint8_t channel(std::uint32_t color, int shift, float alpha) {
    return static_cast<std::uint8_t>(static_cast<float>((color >> shift) & 0xFF) * alpha + 0.5f);
}

} // namespace painting

struct Painter::Gpu : FilterUniforms {
    using Frame = painting::Frame;
    using BatchKey = painting::BatchKey;
    using GpuVertex = painting::GpuVertex;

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
    /// This thread's processor time inside the graphics driver's drawing calls since the last reset.
    double driverMs = 0;
    const ShaderProgram* current = nullptr;

    Gpu();
    ~Gpu() override;

    /// Sets a uniform of the program in use, for filters.
    void set(const char* name, std::span<const float> values) override;
    /// Makes the buffers and samplers when there are none.
    void prepare();
    static void makeSampler(GLuint& sampler, TextureSmoothing smoothing, bool mipmaps, bool repeat);
    /// Deletes every graphics object.
    void release();
    /// Drops every graphics object of a lost context without deleting it.
    void forget();

    // Programs are compiled when first used: a compile costs the software renderer tens of milliseconds.
    const ShaderProgram& texturedProgram();
    const ShaderProgram& plainProgram();
    const ShaderProgram& filterProgram(const Filter& filter);

    void applyFrame(const Frame& frame);
    /// The projection from stage units to clip space, column by column.
    static void projection(const Frame& frame, float (&out)[16]);
    /// Draws the batch, if any, and empties it.
    void draw();
    static void upload(GLenum target, GLuint buffer, std::size_t bytes, const void* data, std::size_t& room);
    /// A free offscreen target of at least that size, made when none is.
    RenderTarget& acquireTarget(int width, int height);
};

} // namespace tovik
