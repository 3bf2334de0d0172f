#pragma once

#include <cstdint>
#include <vector>

namespace tovik {

/// Decoded pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha unless marked, the top row first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// The colours stand multiplied by their alpha already, as a texture takes them (`premultiplyAlpha`).
    bool premultiplied = false;

    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
};

} // namespace tovik
