#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRoot.h"

namespace tovik {

/// How a compressed texture keeps its pixels.
enum class CompressedFormat : std::uint8_t {
    Rgba8888 = 0,
    /// Four bits a channel: half the size, for pictures with few shades.
    Rgba4444 = 1,
};

/// A texture file as read: its pixels and how the texture is to be made of them.
struct CompressedTexture {
    PixelImage pixels;
    TextureOptions options;
    CompressedFormat format = CompressedFormat::Rgba8888;
};

/// Our texture file, usual extension ".ctex", all numbers little-endian:
///
///     offset  size  field
///          0     4  magic "TZTX"
///          4     2  version, 1
///          6     2  flags: bit 0 make mipmaps, bit 1 repeat; other bits 0
///          8     4  width in pixels, 1 to 8192
///         12     4  height in pixels, 1 to 8192
///         16     4  scale (pixels per point), a 32-bit float above 0
///         20     1  format: 0 RGBA 8888, 1 RGBA 4444
///         21     3  0
///         24     4  length of the compressed data that follows
///         28     …  one zlib stream of the rows, the top row first
///
/// Colours are straight, not premultiplied. An RGBA 8888 row holds width x 4 bytes, R, G, B, A; an RGBA 4444 row holds
/// width 16-bit values with red in the top four bits, then green, blue and alpha.
namespace compressed_texture {

inline constexpr std::string_view extension = ".ctex";

/// Reads a file's bytes; `source` names it in errors. Throws `std::runtime_error` naming the source and the fault.
[[nodiscard]] CompressedTexture decode(std::span<const std::uint8_t> bytes, std::string_view source);
/// Reads a file from disk.
[[nodiscard]] CompressedTexture load(const std::string& path);
/// A texture made from a file's bytes, which it keeps (not the pixels) to make itself again after a lost context. The
/// scale is the file's unless one is given. Throws as `decode` does.
[[nodiscard]] std::shared_ptr<Texture> makeTexture(std::vector<std::uint8_t> bytes, std::string source,
                                                   std::optional<float> scale = std::nullopt);
/// The same over pixels that `decode` gave for these bytes already (on a worker thread): only the header is read
/// here. Throws as `decode` does, or when the pixels are not of the header's size.
[[nodiscard]] std::shared_ptr<Texture> makeTexture(std::vector<std::uint8_t> bytes, std::string source,
                                                   std::optional<float> scale, PixelImage decoded);
/// The bytes of a file. An RGBA 4444 file keeps the top four bits of each channel.
[[nodiscard]] std::vector<std::uint8_t> encode(const PixelImage& pixels, const TextureOptions& options,
                                               CompressedFormat format = CompressedFormat::Rgba8888);

} // namespace compressed_texture
} // namespace tovik
