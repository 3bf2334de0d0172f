/*
 * Derives the stage's size and place from the screen's pixels, and converts points between window
 * and stage by way of drawable pixels.
 */
#include "platform/device/StageGeometry.h"

#include <algorithm>

namespace tovik {

StageGeometry StageGeometry::fit(float logicalWidth, PixelSize drawable, PixelSize window) {
    StageGeometry g;
    // At least one pixel each way keeps the divisions below from dividing by zero when the
    // drawable size is empty.
    const float w = static_cast<float>(std::max(1, drawable.width));
    const float h = static_cast<float>(std::max(1, drawable.height));
    g.stageWidth = logicalWidth;
    // A 1920 by 1080 screen with a logical width of 1024 gives a height of 576 and a scale of
    // 1.875 both ways, so the margins are zero.
    g.stageHeight = logicalWidth * h / w;
    const float scale = std::min(w / g.stageWidth, h / g.stageHeight);
    g.viewport.width = g.stageWidth * scale;
    g.viewport.height = g.stageHeight * scale;
    g.viewport.x = (w - g.viewport.width) / 2;
    g.viewport.y = (h - g.viewport.height) / 2;
    g.pixelsPerUnit = window.width > 0 ? w / static_cast<float>(window.width) : 1;
    return g;
}

Point StageGeometry::windowToStage(Point window) const {
    // On that screen with two pixels per window unit, the window point (480, 270) is pixel (960,
    // 540) and stage point (512, 288).
    const Point pixels = window * pixelsPerUnit;
    return {(pixels.x - viewport.x) / scale(), (pixels.y - viewport.y) / scale()};
}

Point StageGeometry::stageToWindow(Point stage) const {
    const Point pixels{stage.x * scale() + viewport.x, stage.y * scale() + viewport.y};
    return pixels * (1 / pixelsPerUnit);
}

} // namespace tovik
