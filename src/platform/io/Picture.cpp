/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels, and can read a picture's stated size
 * from its header alone. `decode` goes from cheap checks to costly work: byte count, signature,
 * stated size against the limits, and only then SDL_image, so a small file that claims huge sides
 * is refused before it is decoded. The decoded surface must match the header before it is
 * converted and copied out.
 */
#include "platform/io/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace tovik::picture {
namespace {

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::uint32_t bigEndian32(const std::uint8_t* at) {
    // Each byte is widened to unsigned before the shift; as an int, a first byte of 0x80 or more
    // would be shifted into the sign bit.
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}
int bigEndian16(const std::uint8_t* at) {
    return (at[0] << 8) | at[1];
}

// Offsets count from the start of the file: 8 bytes of signature, 4 of length and 4 of "IHDR" put
// the width at 16 and the height at 20, hence the minimum of 24 bytes. The signature itself is
// checked by `formatOf`.
std::optional<Size> pngSize(ByteView bytes) {
    // The signature, then the header chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(bytes.data() + 16);
    const std::uint32_t height = bigEndian32(bytes.data() + 20);
    // A side that does not fit an int is reported as the largest int, so the picture counts as too
    // large rather than as having a negative size.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return Size{0x7FFFFFFF, 0x7FFFFFFF};
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

bool isStartOfFrame(std::uint8_t marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding conditions) lie inside the
    // range but are not frame headers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(ByteView bytes) {
    // Skips the two-byte start-of-image marker that `formatOf` has already matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        // These markers stand alone with no length field, so only their own two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const int length = bigEndian16(bytes.data() + at + 2);
        // The length counts its own two bytes, so a smaller value cannot be valid.
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            // After the marker and the length (two bytes each) comes one byte of sample precision,
            // then the height at offset 5 and the width at 7, so the frame header must reach 9
            // bytes.
            return Size{bigEndian16(bytes.data() + at + 7), bigEndian16(bytes.data() + at + 5)};
        }
        if (marker == 0xDA || marker == 0xD9) {
            return std::nullopt; // image data or the end came before any frame header
        }
        // The marker's two bytes are not part of the length: a segment at offset 2 with length 16
        // is followed by the next marker at 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace

Format formatOf(ByteView bytes) {
    if (bytes.size() >= sizeof pngSignature && std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) == 0) {
        return Format::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

std::optional<Size> statedSize(ByteView bytes) {
    switch (formatOf(bytes)) {
    case Format::Png:
        return pngSize(bytes);
    case Format::Jpeg:
        return jpegSize(bytes);
    case Format::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<PixelImage> decode(ByteView bytes, std::string* error, const Limits& limits, std::string_view name) {
    auto fail = [&](const std::string& why) -> std::optional<PixelImage> {
        if (error != nullptr) {
            *error = name.empty() ? why : std::string(name) + ": " + why;
        }
        return std::nullopt;
    };
    if (bytes.size() > limits.maxBytes) {
        return fail("the picture file has " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                    std::to_string(limits.maxBytes));
    }
    const Format format = formatOf(bytes);
    if (format == Format::Unknown) {
        return fail("not a PNG or JPEG picture");
    }
    const auto size = statedSize(bytes);
    if (!size) {
        return fail("the picture's header is damaged");
    }
    if (size->width <= 0 || size->height <= 0) {
        return fail("the picture has no pixels");
    }
    // The sides are widened before multiplying because the product can pass the range of int:
    // 50000 x 50000 is 2.5 billion.
    if (size->width > limits.maxSide || size->height > limits.maxSide ||
        static_cast<std::size_t>(size->width) * static_cast<std::size_t>(size->height) > limits.maxPixels) {
        return fail("the picture is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                    " pixels, larger than the limit");
    }

    // The stream reads the caller's bytes in place, so they must stay valid until decoding ends.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return fail(std::string("the picture cannot be read: ") + SDL_GetError());
    }
    // The argument 1 hands the stream to SDL_image, which closes it even when loading fails, so no
    // path below frees it.
    Surface decoded(IMG_LoadTyped_RW(source, 1, format == Format::Png ? "PNG" : "JPG"));
    if (!decoded) {
        return fail(std::string("the picture is damaged: ") + IMG_GetError());
    }
    // The header may lie about the size; the decoder's answer is what counts.
    if (decoded->w != size->width || decoded->h != size->height) {
        return fail("the picture's size differs from its header");
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on machines of either endianness.
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return fail(std::string("the picture cannot be converted: ") + SDL_GetError());
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba.get());
    // Rows are copied one at a time because the surface's pitch may exceed width * 4; the padding
    // is left behind.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace tovik::picture
