/*
 * Saves RGBA pixels as a PNG through SDL_image, by way of a short-lived surface laid over the
 * caller's buffer.
 */
#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace tovik {

void writePng(const PixelImage& image, const std::string& path) {
    // SDL gets a bare pointer without a length, so the buffer must hold exactly width * height * 4
    // bytes: 24 for 2 by 3 pixels.
    if (image.isEmpty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        throw std::runtime_error("cannot write " + path + ": the picture is empty or malformed");
    }
    // The surface only borrows the pixels; byte order R, G, B, A in memory.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is judged, so that the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace tovik
