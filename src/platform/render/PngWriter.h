#pragma once

#include <string>

#include "platform/render/PixelImage.h"

namespace tovik {

/// Writes pixels as a PNG file (screenshots); throws `std::runtime_error` naming the file when that fails.
void writePng(const PixelImage& image, const std::string& path);

} // namespace tovik
