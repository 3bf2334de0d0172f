#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/CompressedTexture.h"
#include "platform/render/PixelImage.h"

namespace tovik::pack {

/// How a picture is written, chosen by its file's extension: ".png", ".jpg" (no alpha: laid over `background`) or
/// our compressed texture, with its texture options.
struct PictureFormat {
    int jpegQuality = 90;
    std::uint32_t background = 0x000000;
    TextureOptions texture;
    CompressedFormat compressed = CompressedFormat::Rgba8888;
};

/// Whether an output name ends in an extension that `encodePicture` writes.
[[nodiscard]] bool isPictureFile(const std::string& name);

/// The bytes of the picture file `name`; the same pixels always give the same bytes.
[[nodiscard]] std::vector<std::uint8_t> encodePicture(const PixelImage& image, const std::string& name,
                                                      const PictureFormat& format);

/// A part of a picture and where it lay within the whole.
struct Trimmed {
    PixelImage image;
    int x = 0;
    int y = 0;
};

/// The smallest part of the picture that holds all its pixels that are not fully transparent; a picture with none
/// keeps one transparent pixel.
[[nodiscard]] Trimmed trimTransparent(const PixelImage& image);

/// The square of `size` pixels at column `column` and row `row` of a picture cut into such squares; parts beyond the
/// picture's edges are transparent.
[[nodiscard]] PixelImage cutTile(const PixelImage& image, int size, int column, int row);

} // namespace tovik::pack
