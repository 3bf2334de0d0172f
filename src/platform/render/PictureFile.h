#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/PixelImage.h"

namespace tovik {

/// Decodes a PNG or JPEG file's bytes; `source` names it in errors. Throws `std::runtime_error` naming the source.
[[nodiscard]] PixelImage decodePicture(std::span<const std::uint8_t> bytes, std::string_view source);
/// Reads and decodes a picture file from disk.
[[nodiscard]] PixelImage loadPicture(const std::string& path);
/// Writes pixels as a PNG file (screenshots); throws `std::runtime_error` naming the file when that fails.
void writePng(const PixelImage& image, const std::string& path);

} // namespace tovik
