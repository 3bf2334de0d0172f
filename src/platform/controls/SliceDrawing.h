#pragma once

#include <cstdint>
#include <span>

#include "platform/render/Texture.h"

namespace tovik {

class Painter;

/// Draws a texture cut by a grid in one batch: the cell between columns i, i+1 and rows j, j+1 shows the texture
/// between the same lines of `us` and `vs` (in the texture's points) stretched between those of `xs` and `ys`.
/// Cells without width or height are left out.
void drawSlices(Painter& painter, const Texture& texture, std::span<const float> xs, std::span<const float> ys,
                std::span<const float> us, std::span<const float> vs, std::uint32_t color, TextureSmoothing smoothing);

} // namespace tovik
