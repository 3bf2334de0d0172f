/*
 * Converts PNG bytes to tightly packed RGBA pixels and back through SDL_image, all in memory.
 * Decoding reports failure by an empty result and an optional message, while encoding throws.
 * Encoding wraps the caller's pixels in a surface without copying them and saves it into a stream
 * whose callbacks append to a byte vector.
 */
#include "platform/animation/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tovik::png_codec {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace

std::optional<PixelImage> decode(std::span<const std::uint8_t> png, std::string* error) {
    const auto fail = [&](std::string message) -> std::optional<PixelImage> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // Empty input ends here, since SDL makes no stream over zero bytes.
    if (in == nullptr) {
        return fail(SDL_GetError());
    }
    // The check puts the stream back where it was, so the load below still starts at the
    // signature.
    if (IMG_isPNG(in) == 0) {
        SDL_RWclose(in);
        return fail("not a PNG picture");
    }
    const Surface loaded(IMG_LoadPNG_RW(in));
    // The loader leaves the stream open, so it is closed here on success and failure alike.
    SDL_RWclose(in);
    if (!loaded) {
        return fail(std::string("damaged PNG picture: ") + IMG_GetError());
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, so palette and RGB
    // pictures come out in the same layout.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return fail(SDL_GetError());
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    const auto row = static_cast<std::size_t>(image.width) * 4;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y) {
        // Surface rows may be padded to a pitch longer than width * 4, so one copy of the whole
        // block could shift the later rows.
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::vector<std::uint8_t> encode(const PixelImage& image) {
    // A 2 by 3 picture needs 2 * 3 * 4 = 24 bytes; with fewer, SDL would read past the end of the
    // buffer.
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
    // The callbacks are plain function pointers and capture nothing, so they reach the vector
    // through the stream's user data.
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
    // The 1 makes SDL_image close the stream, which frees it through the callback above and leaves
    // the vector alone.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        throw std::runtime_error(std::string("png: ") + IMG_GetError());
    }
    return bytes;
}

} // namespace tovik::png_codec
