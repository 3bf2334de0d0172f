/*
 * Decodes picture files into tightly packed RGBA pixels and writes such pixels out as PNG, using
 * SDL and SDL_image. loadPicture reads a whole file and passes it to decodePicture, which also
 * takes bytes already in memory. Failures are thrown as std::runtime_error with the path or source
 * in the message.
 */
#include "platform/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tovik {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

PixelImage decodePicture(std::span<const std::uint8_t> bytes, std::string_view source) {
    if (bytes.empty()) {
        throw std::runtime_error("picture " + std::string(source) + ": the file is empty");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, even when decoding fails, so there is nothing to
    // free here.
    const Surface decoded(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) {
        throw std::runtime_error("picture " + std::string(source) + ": " + IMG_GetError());
    }
    // Byte order R, G, B, A in memory, whatever the file held.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error("picture " + std::string(source) + ": " + SDL_GetError());
    }
    PixelImage image{rgba->w, rgba->h, {}};
    // SDL may pad its rows, so pitch can exceed width * 4. Copying row by row drops the padding: a
    // 3 by 2 picture always yields 24 bytes.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.rgba[row * static_cast<std::size_t>(y)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

PixelImage loadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("picture " + path + ": cannot be opened");
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePicture(bytes, path);
}

void writePng(const PixelImage& image, const std::string& path) {
    // SDL gets only a pointer and trusts the dimensions, so a buffer that is too short would be
    // read past its end.
    if (image.isEmpty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        throw std::runtime_error("cannot write " + path + ": the picture is empty or malformed");
    }
    // The surface only borrows the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                             image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace tovik
