#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Bytes.h"

/// Gzip data (RFC 1952), as the layout data, the asset index and packed content come.
namespace tovik::gzip {

/// What a decompression may give at most unless the caller asks for more (bytes); data that would give more is
/// refused rather than filling memory.
inline constexpr std::size_t defaultLimit = 64u << 20;

/// Whether the bytes begin with the gzip magic (0x1F 0x8B).
[[nodiscard]] bool isGzip(ByteView bytes);

/// The decompressed bytes of one or more gzip members, or none with `error`, which begins with `name` (the file's
/// name, for the message) when one is given: data that is no gzip, damaged or cut short, or larger than `limit`.
[[nodiscard]] std::optional<Bytes> decompress(ByteView data, std::string* error = nullptr,
                                              std::size_t limit = defaultLimit, std::string_view name = {});

/// Gzip data of the bytes, for the content tools and tests.
[[nodiscard]] Bytes compress(ByteView data, int level = 9);

} // namespace tovik::gzip
