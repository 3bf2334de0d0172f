/*
 * Converts between pixels and a small file format: a fixed header followed by one zlib stream.
 * Reading always starts with `readHeader`, whose checks come before anything is allocated or
 * unpacked, and `encode` writes the same fields in the same order. `makeTexture` gives the texture
 * a source that can run again: it spends the decoded pixels on the first call and afterwards
 * unpacks the file's bytes, which it keeps.
 */
#include "platform/render/CompressedTexture.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <zlib.h>

namespace tovik::compressed_texture {
namespace {

constexpr std::uint8_t magic[4] = {'T', 'Z', 'T', 'X'};
constexpr std::uint16_t version = 1;
// The sum of the fields: 4 + 2 + 2 + 4 + 4 + 4 + 1 + 3 + 4. The zlib stream starts at this offset.
constexpr std::size_t headerSize = 28;
// Bounds the memory as well: 8192 x 8192 pixels at four bytes are 256 MiB, a count that fits in 32
// bits.
constexpr std::uint32_t maxSide = 8192;
constexpr std::uint16_t mipmapFlag = 1, repeatFlag = 2;

// Never returns, so the checks that call it need no `return` or `else` after them.
[[noreturn]] void fail(std::string_view source, const std::string& what) {
    throw std::runtime_error("texture file " + std::string(source) + ": " + what);
}

// Put together byte by byte, so neither the machine's byte order nor the pointer's alignment
// matters. Each byte is widened before its shift, since a high last byte shifted by 24 would not
// fit a signed int.
std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void write32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void write16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

/// What a file's header says, checked.
struct Header {
    std::uint16_t flags = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float scale = 1;
    CompressedFormat format = CompressedFormat::Rgba8888;
    std::uint32_t length = 0;
};

// The size check comes first, as the reads after it use fixed offsets. Flag bits other than the
// two known ones, and the three bytes after the format, are not looked at.
Header readHeader(std::span<const std::uint8_t> bytes, std::string_view source) {
    if (bytes.size() < headerSize) {
        fail(source, "too short for a texture file (" + std::to_string(bytes.size()) + " bytes)");
    }
    const std::uint8_t* h = bytes.data();
    if (std::memcmp(h, magic, 4) != 0) {
        fail(source, "not a texture file");
    }
    if (read16(h + 4) != version) {
        fail(source, "version " + std::to_string(read16(h + 4)) + " is not known");
    }
    const std::uint16_t flags = read16(h + 6);
    const std::uint32_t width = read32(h + 8), height = read32(h + 12);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        fail(source, "a size of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    }
    const float scale = std::bit_cast<float>(read32(h + 16));
    // The negated comparison refuses NaN as well, and the upper bound refuses infinity.
    if (!(scale > 0) || !(scale < 1e6f)) {
        fail(source, "a scale that is not above 0");
    }
    // Checked before the cast, so that the enum only ever holds one of its named values.
    if (h[20] > 1) {
        fail(source, "pixel format " + std::to_string(h[20]) + " is not known");
    }
    const auto format = static_cast<CompressedFormat>(h[20]);
    const std::uint32_t length = read32(h + 24);
    // The subtraction cannot wrap, because at least `headerSize` bytes are present. Bytes beyond
    // the announced length are accepted and ignored.
    if (length > bytes.size() - headerSize) {
        fail(source, "cut short: " + std::to_string(length) + " bytes of data announced, " +
                         std::to_string(bytes.size() - headerSize) + " present");
    }
    return {flags, width, height, scale, format, length};
}

TextureOptions optionsOf(const Header& header) {
    // Filled by position: scale, repeat, mipmaps. The two flags stand in the opposite order to
    // their bits.
    return {header.scale, (header.flags & repeatFlag) != 0, (header.flags & mipmapFlag) != 0};
}

} // namespace

CompressedTexture decode(std::span<const std::uint8_t> bytes, std::string_view source) {
    const Header header = readHeader(bytes, source);
    const std::uint8_t* h = bytes.data();
    const std::uint32_t width = header.width, height = header.height, length = header.length;
    const CompressedFormat format = header.format;
    const std::size_t pixelBytes = format == CompressedFormat::Rgba8888 ? 4 : 2;
    const std::size_t expected = static_cast<std::size_t>(width) * height * pixelBytes;
    // zlib shrinks by at most about 1000 to 1: a larger claim is damage, and must not cost a huge allocation.
    if (expected > static_cast<std::size_t>(length) * 1100 + 1024) {
        fail(source, "too little data for its size");
    }
    std::vector<std::uint8_t> raw(expected);
    // Goes into `uncompress` as the room in the buffer and comes out as the number of bytes
    // written.
    uLongf produced = static_cast<uLongf>(expected);
    const int result = uncompress(raw.data(), &produced, h + headerSize, length);
    // Both tests are needed: a stream that holds too few pixels unpacks with `Z_OK` and shows only
    // in the count.
    if (result != Z_OK || produced != expected) {
        fail(source, result == Z_BUF_ERROR || produced != expected ? "the pixel data has the wrong length"
                                                                   : "the pixel data is damaged");
    }

    CompressedTexture out;
    out.format = format;
    out.options = optionsOf(header);
    out.pixels.width = static_cast<int>(width);
    out.pixels.height = static_cast<int>(height);
    // The unpacked bytes are already in the order R, G, B, A, so the buffer is handed over without
    // a copy.
    if (format == CompressedFormat::Rgba8888) {
        out.pixels.rgba = std::move(raw);
        return out;
    }
    out.pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // The shift runs 12, 8, 4, 0 for red, green, blue, alpha. The value 0xF80C becomes 255, 136,
    // 0, 204.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        const std::uint16_t v = read16(&raw[i * 2]);
        for (int c = 0; c < 4; ++c) {
            // Four bits to eight: 0xF becomes 0xFF.
            out.pixels.rgba[i * 4 + c] = static_cast<std::uint8_t>(((v >> (12 - 4 * c)) & 0xF) * 17);
        }
    }
    return out;
}

CompressedTexture load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail(path, "cannot be opened");
    }
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes, path);
}

std::shared_ptr<Texture> makeTexture(std::vector<std::uint8_t> bytes, std::string source, std::optional<float> scale) {
    // Unpacks everything at once, so damaged pixel data throws here and not when the texture is
    // first filled.
    CompressedTexture first = decode(bytes, source);
    return makeTexture(std::move(bytes), std::move(source), scale, std::move(first.pixels));
}

std::shared_ptr<Texture> makeTexture(std::vector<std::uint8_t> bytes, std::string source, std::optional<float> scale,
                                     PixelImage decoded) {
    const Header header = readHeader(bytes, source);
    // Pixels from another file would fit the first upload but not a later one, which is decoded
    // from `bytes`.
    if (decoded.width != static_cast<int>(header.width) || decoded.height != static_cast<int>(header.height) ||
        decoded.rgba.size() != static_cast<std::size_t>(header.width) * header.height * 4) {
        fail(source, "pixels of another size than the file's");
    }
    TextureOptions options = optionsOf(header);
    if (scale) {
        options.scale = *scale;
    }
    // The first call hands over the pixels decoded already; later ones, after a lost context, decode the bytes again.
    auto first = std::make_shared<PixelImage>(std::move(decoded));
    // Shared, so that copies of the function below copy a pointer and not the file.
    auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    auto root = TextureRoot::fromSource(
        [first, file, source = std::move(source)] {
            // Leaves an empty image behind, so the pixels are not kept twice and the next call
            // goes on to decode. Copies of the function share `first`, so the pixels are handed
            // over once among them.
            if (!first->isEmpty()) {
                return std::exchange(*first, PixelImage{});
            }
            return decode(*file, source).pixels;
        },
        options);
    return Texture::fromRoot(std::move(root));
}

std::vector<std::uint8_t> encode(const PixelImage& pixels, const TextureOptions& options, CompressedFormat format) {
    // Also makes the later casts of width and height to unsigned sound, and lets the loop below
    // take four bytes at a time.
    if (pixels.isEmpty() || pixels.width > static_cast<int>(maxSide) || pixels.height > static_cast<int>(maxSide) ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        throw std::invalid_argument("a texture file holds 1 to 8192 pixels a side, with four bytes a pixel");
    }
    std::vector<std::uint8_t> raw;
    if (format == CompressedFormat::Rgba8888) {
        raw = pixels.rgba;
    } else {
        raw.reserve(pixels.rgba.size() / 2);
        for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
            std::uint16_t v = 0;
            for (int c = 0; c < 4; ++c) {
                // Keeps the upper half of each byte: 0xFF, 0x88, 0x00, 0xC7 pack into 0xF80C. The
                // lower half is lost, so 0xC7 reads back as 0xCC.
                v = static_cast<std::uint16_t>(v | (pixels.rgba[i + c] >> 4) << (12 - 4 * c));
            }
            write16(raw, v);
        }
    }
    // The worst case for this many bytes, so the output always has room. `compress2` then replaces
    // `length` with the size it really used, while `packed` keeps its full size; hence only the
    // first `length` bytes are copied at the end.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(length);
    if (compress2(packed.data(), &length, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("the texture's pixels could not be compressed");
    }
    // The writes from here on must follow the offsets that `readHeader` uses, since nothing in the
    // file names its fields.
    std::vector<std::uint8_t> out(std::begin(magic), std::end(magic));
    out.reserve(headerSize + length);
    write16(out, version);
    write16(out, static_cast<std::uint16_t>((options.mipmaps ? mipmapFlag : 0) | (options.repeat ? repeatFlag : 0)));
    write32(out, static_cast<std::uint32_t>(pixels.width));
    write32(out, static_cast<std::uint32_t>(pixels.height));
    write32(out, std::bit_cast<std::uint32_t>(options.scale));
    out.push_back(static_cast<std::uint8_t>(format));
    // Fills offsets 21 to 23, which puts the data length at 24.
    out.insert(out.end(), 3, 0);
    write32(out, static_cast<std::uint32_t>(length));
    out.insert(out.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length));
    return out;
}

} // namespace tovik::compressed_texture
