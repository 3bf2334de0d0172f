#pragma once

#include <cstdint>

#include "platform/render/PixelImage.h"

// Pictures of the platform's test scene, drawn in code so that the scene needs no content.
namespace tovik::test_scene {

/// A lit ball of one colour with a darker rim of its own hue, a soft highlight and an emblem ring, `size` pixels wide.
[[nodiscard]] PixelImage ball(int size, std::uint32_t color);
/// A rounded rectangle with a darker outline and a paler top half.
[[nodiscard]] PixelImage button(int width, int height, std::uint32_t color);
/// Six rounded petals around the middle, for the clip.
[[nodiscard]] PixelImage petals(int size, std::uint32_t color);
/// A soft round spot of one colour fading out from the middle: a shadow in black, a spark in white.
[[nodiscard]] PixelImage spot(int size, std::uint32_t color, float opacity);

} // namespace tovik::test_scene
