#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/render/Texture.h"

namespace tovik {

class Filter;

/// One corner of what is drawn: a position in the current space, texture coordinates in the root texture, and a
/// colour (0xRRGGBB) with opacity that multiplies the texture's.
struct Vertex {
    Point position;
    Point uv;
    std::uint32_t color = 0xFFFFFF;
    float alpha = 1;
};

/// Draws the display list. It keeps a stack of states (the transform into stage space, the opacity, the blend mode and
/// the clip rectangle in stage space) and batches what is drawn into as few draw calls as the states allow.
///
/// The display list uses the state operations below; the drawing operations belong to the renderer.
class Painter {
public:
    struct State {
        Matrix matrix;
        float alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        /// In stage units; none means the whole screen.
        std::optional<Rect> clip;
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void pushState();
    void popState();
    [[nodiscard]] const State& state() const { return states_.back(); }
    /// What is drawn next is in the space that `local` maps into the current one.
    void transform(const Matrix& local);
    void multiplyAlpha(float alpha);
    /// `BlendMode::None` keeps the current mode.
    void setBlendMode(BlendMode mode);
    /// Narrows the clip to a rectangle given in the current space (its bounds in stage space).
    void clip(const Rect& local);
    /// Nothing drawn now could be seen.
    [[nodiscard]] bool clippedAway() const;
    /// Draws the object, with the current state, through a filter.
    void drawFiltered(DisplayObject& object, Filter& filter);

    /// Draws a quad in the current space, corners in the order top left, top right, bottom left, bottom right. No
    /// texture means a plain colour. Consecutive quads share one draw call while the root texture, smoothing, blend
    /// mode and clip stay the same.
    void drawQuad(const Texture* texture, const Vertex (&corners)[4],
                  TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    /// Draws indexed triangles in the current space (sliced images, meshes, particles).
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    /// Sends what is batched to the graphics card.
    void flush();
    /// Draw calls since the counter was last reset, for the driver's `drawCalls`.
    [[nodiscard]] std::size_t drawCalls() const;
    void resetDrawCalls();

private:
    std::vector<State> states_;
};

} // namespace tovik
