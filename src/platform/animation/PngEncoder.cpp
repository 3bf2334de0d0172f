#include "platform/animation/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>
#include <stdexcept>

namespace tovik {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace

std::vector<std::uint8_t> encodePng(const PixelImage& image) {
    if (image.isEmpty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("png: no pixels to encode");
    }
    // SDL reads but never writes the pixels of a surface that it saves.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                             image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(std::string("png: ") + SDL_GetError());
    }
    std::vector<std::uint8_t> bytes;
    // A growing memory stream: SDL has none, so the picture is written through a stream of our own.
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        throw std::runtime_error(std::string("png: ") + SDL_GetError());
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    // Only appended to, so the place is always the end.
    stream->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        target->insert(target->end(), from, from + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        throw std::runtime_error(std::string("png: ") + IMG_GetError());
    }
    return bytes;
}

} // namespace tovik
