#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"

/// PNG pictures to and from pixels in memory, for the atlases of animation archives.
namespace tovik::png_codec {

/// The picture's pixels, or none with the reason in `error`.
[[nodiscard]] std::optional<PixelImage> decode(std::span<const std::uint8_t> png, std::string* error);
[[nodiscard]] std::vector<std::uint8_t> encode(const PixelImage& image);

} // namespace tovik::png_codec
