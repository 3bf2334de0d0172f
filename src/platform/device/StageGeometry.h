#pragma once

#include "platform/device/DeviceOptions.h"
#include "platform/display/Geometry.h"

namespace tovik {

/// Where the logical stage lies on the screen, and the ways between window units, drawable pixels and stage units.
///
/// The stage is as wide as the game asks and has the screen's shape: a 1080 by 1920 screen gives a 1024 by 1820.44
/// stage, a 1024 by 768 window a 1024 by 768 one. It is scaled uniformly to fill the screen, so a layout meant for a
/// turned phone sees a landscape stage, as a phone turned on its side would show it.
struct StageGeometry {
    float stageWidth = 0;
    float stageHeight = 0;
    /// The stage's rectangle in drawable pixels.
    Rect viewport;
    /// Drawable pixels per window unit: 2 on a screen at double scale.
    float pixelsPerUnit = 1;

    /// `drawable` is the screen in pixels, `window` the same in window units (the input's units).
    [[nodiscard]] static StageGeometry fit(float logicalWidth, PixelSize drawable, PixelSize window);

    /// Drawable pixels per stage unit.
    [[nodiscard]] float scale() const { return stageWidth > 0 ? viewport.width / stageWidth : 1; }
    [[nodiscard]] Point windowToStage(Point window) const;
    [[nodiscard]] Point stageToWindow(Point stage) const;
};

} // namespace tovik
