/*
 * Encodes pixels in the format that a file name asks for, and cuts pictures down to their visible
 * part or into square tiles. The pixels are RGBA, four bytes each, in rows from the top without
 * padding, and the offsets here are all worked out from that layout.
 */
#include "PictureFiles.h"

#include <algorithm>
#include <stb_image_write.h>
#include <stdexcept>

#include "platform/animation/PngEncoder.h"

namespace tovik::pack {

// The endings are case-sensitive: a.PNG and a.jpeg are not picture files here.
bool isPictureFile(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(compressed_texture::extension);
}

std::vector<std::uint8_t> encodePicture(const PixelImage& image, const std::string& name, const PictureFormat& format) {
    if (name.ends_with(".png")) {
        return encodePng(image);
    }
    if (name.ends_with(compressed_texture::extension)) {
        return compressed_texture::encode(image, format.texture, format.compressed);
    }
    if (!name.ends_with(".jpg")) {
        throw std::invalid_argument(name + ": not a picture file name (.png, .jpg or " +
                                    std::string(compressed_texture::extension) + ")");
    }
    // JPEG has no alpha, so the picture is first laid over the background colour, given as
    // 0xRRGGBB.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
    const unsigned back[3] = {(format.background >> 16) & 0xFF, (format.background >> 8) & 0xFF,
                              format.background & 0xFF};
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        const unsigned a = image.rgba[i * 4 + 3];
        for (int c = 0; c < 3; ++c) {
            // Blends by straight alpha, where 255 keeps the colour and 0 gives the background.
            // Adding 127 rounds to the nearest value: colour 100 at alpha 130 over 0 is (13000 +
            // 127) / 255 = 51, where plain division gives 50.
            rgb[i * 3 + c] = static_cast<std::uint8_t>((image.rgba[i * 4 + c] * a + back[c] * (255 - a) + 127) / 255);
        }
    }
    std::vector<std::uint8_t> bytes;
    // The encoder hands over its output in pieces through a C callback, so the lambda captures
    // nothing and the vector travels as the context pointer.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), from, from + size);
    };
    if (stbi_write_jpg_to_func(append, &bytes, image.width, image.height, 3, rgb.data(),
                               std::clamp(format.jpegQuality, 1, 100)) == 0) {
        throw std::runtime_error(name + ": the JPEG could not be written");
    }
    return bytes;
}

// Finds the smallest box around the pixels whose alpha is not 0, and returns it with its left and
// top offset so that the picture can be put back in place. Visible columns 3 to 6 give a width of
// 4 and a left of 3.
Trimmed trimTransparent(const PixelImage& image) {
    int left = image.width;
    int top = image.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // `right` still has its starting value when no pixel was visible. One transparent pixel is
    // returned then, so the result never has a zero size.
    if (right < 0) {
        return {PixelImage{1, 1, std::vector<std::uint8_t>(4, 0)}, 0, 0};
    }
    Trimmed out{PixelImage{right - left + 1, bottom - top + 1, {}}, left, top};
    out.image.rgba.resize(static_cast<std::size_t>(out.image.width) * out.image.height * 4);
    for (int y = 0; y < out.image.height; ++y) {
        const std::uint8_t* from = image.rgba.data() + (static_cast<std::size_t>(y + top) * image.width + left) * 4;
        std::copy_n(from, out.image.width * 4,
                    out.image.rgba.data() + static_cast<std::size_t>(y) * out.image.width * 4);
    }
    return out;
}

// The tile is always size by size, and what lies past the picture's edge stays transparent. Column
// and row count from 0.
PixelImage cutTile(const PixelImage& image, int size, int column, int row) {
    PixelImage tile{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 0)};
    const int left = column * size;
    const int top = row * size;
    // In a picture 100 wide with tiles of 64, column 1 starts at 64 and copies 36 pixels; column 2
    // would start at 128, is clamped to 0 and copies nothing.
    const int across = std::clamp(image.width - left, 0, size);
    for (int y = 0; y < size && top + y < image.height && across > 0; ++y) {
        const std::uint8_t* from = image.rgba.data() + (static_cast<std::size_t>(top + y) * image.width + left) * 4;
        std::copy_n(from, across * 4, tile.rgba.data() + static_cast<std::size_t>(y) * size * 4);
    }
    return tile;
}

} // namespace tovik::pack
