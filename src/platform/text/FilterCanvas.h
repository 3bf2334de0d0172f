#pragma once

// Used inside the text module only.

#include <vector>

#include "platform/text/BitmapFilter.h"

namespace tovik {

/// A picture being made: premultiplied RGBA in floats from 0 to 1, placed at (`x`, `y`) in the pixels of the picture
/// it will go into.
struct FilterCanvas {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<float> rgba;

    FilterCanvas(int x0, int y0, int w, int h)
        : x(x0), y(y0), width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0.0f) {}
    [[nodiscard]] float* at(int px, int py) { return rgba.data() + (static_cast<std::size_t>(py) * width + px) * 4; }
};

/// Applies one filter to the canvas in place; pixels outside it count as transparent.
void applyFilter(FilterCanvas& canvas, const BitmapFilter& filter, float scale);

} // namespace tovik
