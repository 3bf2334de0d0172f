#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
/// the clip rectangle in stage space) and batches what is drawn into as few draw calls as the states allow: a batch
/// ends only when the root texture, the smoothing, the blend mode or the clip changes, or at a filter.
///
/// The display list uses the state operations; the renderer frames the drawing with `beginFrame` and `endFrame`. The
/// drawing needs the current graphics context; the painter makes its graphics objects when it first needs them.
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
    /// Whether any of these vertices, placed by the current state, falls on the surface being drawn and its clip.
    [[nodiscard]] bool onSurface(std::span<const Vertex> vertices) const;
    /// Draws the object, with the current state, through a filter: the object's subtree goes into an offscreen
    /// texture, which is then drawn through the filter's shader.
    void drawFiltered(DisplayObject& object, Filter& filter);

    /// Draws a quad in the current space, corners in the order top left, top right, bottom left, bottom right. No
    /// texture means a plain colour.
    void drawQuad(const Texture* texture, const Vertex (&corners)[4],
                  TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    /// Draws indexed triangles in the current space (sliced images, meshes, particles). Throws `std::out_of_range`
    /// for an index beyond the vertices.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    /// Sends what is batched to the graphics card.
    void flush();
    /// Draw calls since the counter was last reset, for the driver's `drawCalls`.
    [[nodiscard]] std::size_t drawCalls() const;
    /// This thread's processor time spent in the graphics driver's drawing calls since the counters were last
    /// reset, in milliseconds: on a software driver it is most of a frame's drawing, and none of it is the game's.
    [[nodiscard]] double driverMs() const;
    void resetDrawCalls();

    /// Starts drawing into the framebuffer bound now, of the given size in pixels; `stageToPixels` maps stage units
    /// to its pixels, y downwards. Resets the state stack.
    void beginFrame(int viewportWidth, int viewportHeight, const Matrix& stageToPixels);
    /// Flushes the last batch.
    void endFrame();
    /// The batch buffer's room, in vertices; it grows only when one frame batches more than ever before.
    [[nodiscard]] std::size_t batchCapacity() const;
    /// The bytes that the offscreen textures of filters take on the graphics card.
    [[nodiscard]] std::size_t targetBytes() const;
    /// The context is gone: forget every graphics object without deleting it; they are made again when next needed.
    void contextLost();

private:
    struct Gpu;
    void append(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                TextureSmoothing smoothing);

    std::vector<State> states_;
    std::unique_ptr<Gpu> gpu_;
};

} // namespace tovik
