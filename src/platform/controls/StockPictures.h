#pragma once

#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/render/PixelImage.h"

namespace tovik {

/// How a stock picture looks: a rounded shape lit from above, with a darker outline of its own hue and a soft shadow
/// below it. Sizes are in points; the picture is drawn at `scale` pixels per point.
struct PanelLook {
    float width = 48;
    float height = 48;
    float radius = 12;
    /// 0xRRGGBB at the top and at the bottom of the body.
    std::uint32_t top = 0xFFFFFF;
    std::uint32_t bottom = 0xDDDDDD;
    std::uint32_t outline = 0x555555;
    float outlineWidth = 2;
    /// How far the shadow falls below the body; 0 for none.
    float shadow = 3;
    /// The strength of the light on the upper half, 0 to 1.
    float gloss = 0.35f;
    /// The opacity of the body; the outline and the shadow keep theirs.
    float fill = 1;
    float scale = 2;
};

/// Draws the picture of a look.
[[nodiscard]] PixelImage drawPanel(const PanelLook& look);
/// The nine-slice grid that keeps a look's corners whole, in points.
[[nodiscard]] Rect panelGrid(const PanelLook& look);

} // namespace tovik
