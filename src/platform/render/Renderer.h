#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/Painter.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"

namespace tovik {

class Stage;

/// Draws the stage into the current graphics context: clears with the stage's colour, shows the stage's logical size
/// in the largest centred rectangle of the viewport that has its shape and draws the display list in batches. The
/// device layer makes the context and calls `render` once a frame.
class Renderer {
public:
    /// Needs the current graphics context for drawing, not for making.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The drawable size in pixels.
    void setViewport(int width, int height);
    [[nodiscard]] int viewportWidth() const { return viewportWidth_; }
    [[nodiscard]] int viewportHeight() const { return viewportHeight_; }
    /// Where the stage appears in the viewport, in pixels.
    [[nodiscard]] Rect stageArea(const Stage& stage) const;
    /// A point of the viewport in pixels (a touch) in stage units.
    [[nodiscard]] Point viewportToStage(const Stage& stage, Point pixels) const;

    /// Draws one frame. Every object drawn has its redraw mark cleared.
    void render(Stage& stage);
    /// Draw calls of the last frame.
    [[nodiscard]] std::size_t drawCalls() const { return drawCalls_; }
    /// This thread's processor time in the graphics driver's drawing calls during the last `render`, in ms.
    [[nodiscard]] double driverMs() const { return driverMs_; }
    /// The viewport's pixels as the last frame left them, the top row first.
    [[nodiscard]] PixelImage readPixels() const;
    [[nodiscard]] Painter& painter() { return painter_; }

    /// The graphics context was lost with everything in it.
    void contextLost();
    /// A new context is current: every texture is made again from its source before the next frame.
    void contextRestored();

private:
    [[nodiscard]] Matrix stageToPixels(const Stage& stage) const;
    /// Waits until the driver has drawn the frame before.
    void awaitLastFrame();

    Painter painter_;
    int viewportWidth_ = 1;
    int viewportHeight_ = 1;
    std::size_t drawCalls_ = 0;
    double driverMs_ = 0;
    /// The fence after the last frame's drawing calls (a GLsync), or null.
    void* lastFrame_ = nullptr;
};

} // namespace tovik
