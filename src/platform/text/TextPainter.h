#pragma once

#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/PixelImage.h"
#include "platform/text/BitmapFilter.h"
#include "platform/text/TextLayout.h"

namespace tovik {

/// How a laid-out text goes into pixels.
struct TextDrawing {
    /// Pixels per unit of the text: 2 draws a text for a display that shows every unit as two pixels.
    float scale = 1;
    /// Where the top left corner of the text's box falls in the picture, in pixels.
    Point origin;
    /// Applied in order, each to what the text and the filters before it made.
    std::vector<BitmapFilter> filters;
};

/// The pixels that a text covers when drawn, glyphs, outline, underline and filters included, with the box's top
/// left corner at `drawing.origin`. Nothing is drawn, but the glyphs are rasterised to learn their extent.
[[nodiscard]] Rect textPixelBounds(const TextLayout& layout, const TextDrawing& drawing);

/// Draws a text, in its format's colour with its outline and underline and through the filters, over what the
/// picture holds. What falls outside the picture is cut off; the filters still see it, so a picture can be drawn in
/// tiles that join without seams.
void drawText(PixelImage& target, const TextLayout& layout, const TextDrawing& drawing);

} // namespace tovik
