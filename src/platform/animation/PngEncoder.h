#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/PixelImage.h"

namespace tovik {

/// The PNG file of pixels, in memory: atlas pictures for the animation archives that the content build writes.
/// Throws `std::runtime_error` when the pixels cannot be encoded.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const PixelImage& image);

} // namespace tovik
