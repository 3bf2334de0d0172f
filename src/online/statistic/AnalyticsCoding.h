#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The encodings of the analytics messages.
namespace tovik::analytics {

/// One byte for each UTF-16 unit of a UTF-8 text, its low 8 bits, as the service decodes them: U+00E9 gives 0xE9,
/// U+0416 gives 0x16. A byte that is no UTF-8 counts as U+FFFD.
[[nodiscard]] std::string lowBytesOfUtf16(std::string_view text);

/// The low bytes of the text's UTF-16 units (above) in standard Base64 (RFC 4648, with "=" filling), with a line
/// feed after every 76 characters of output, also at the very end when the output's length is a multiple of 76.
/// "" gives "".
[[nodiscard]] std::string base64Lines(std::string_view text);

/// Milliseconds since 1970 wrapped into a signed 32-bit number, as the service's time stamps are.
[[nodiscard]] std::int32_t timestamp(std::int64_t unixMs);

/// The first `length` characters of the MD5 digest of a fresh time stamp and random number: a tracking tag.
[[nodiscard]] std::string trackingTag(std::size_t length);

} // namespace tovik::analytics
