#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The encodings of the analytics messages.
namespace tovik::analytics {

/// The text's UTF-8 bytes in standard Base64 (RFC 4648, with "=" filling), with a line feed after every 76
/// characters of output, also at the very end when the output's length is a multiple of 76. "" gives "".
[[nodiscard]] std::string base64Lines(std::string_view text);

/// Milliseconds since 1970 wrapped into a signed 32-bit number, as the service's time stamps are.
[[nodiscard]] std::int32_t timestamp(std::int64_t unixMs);

/// The first `length` characters of the MD5 digest of a fresh time stamp and random number: a tracking tag.
[[nodiscard]] std::string trackingTag(std::size_t length);

} // namespace tovik::analytics
