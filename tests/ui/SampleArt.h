#pragma once

#include <cstdint>

#include "platform/render/PixelImage.h"

/// Pictures for the sample dialog, drawn in code: lit, rounded shapes with a darker outline of their own hue and a
/// soft shadow, as the game's art looks.
namespace tovik::testing::sample_art {

/// A rounded panel lit from above: `top` fading to `bottom`, outlined in `outline`.
[[nodiscard]] PixelImage panel(int width, int height, float radius, std::uint32_t top, std::uint32_t bottom,
                               std::uint32_t outline, float outlineWidth = 5);
/// A five-pointed star, golden or (`lit` false) an empty grey one.
[[nodiscard]] PixelImage star(int size, bool lit);
/// A round red button with a white cross.
[[nodiscard]] PixelImage closeButton(int size);

} // namespace tovik::testing::sample_art
