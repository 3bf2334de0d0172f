#include "online/statistic/AnalyticsCoding.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/Md5.h"
#include "platform/text/Utf8.h"

namespace tovik::analytics {

std::string lowBytesOfUtf16(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const utf8::Char& c : utf8::decode(text)) {
        if (c.codepoint <= 0xFFFF) {
            bytes += static_cast<char>(c.codepoint & 0xFF);
        } else {
            // Beyond the basic plane a character is two units, a high and a low surrogate.
            const char32_t above = c.codepoint - 0x10000;
            bytes += static_cast<char>((0xD800 + (above >> 10)) & 0xFF);
            bytes += static_cast<char>((0xDC00 + (above & 0x3FF)) & 0xFF);
        }
    }
    return bytes;
}

std::string base64Lines(std::string_view message) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string text = lowBytesOfUtf16(message);
    std::string out;
    out.reserve(text.size() * 4 / 3 + text.size() / 57 + 4);
    std::size_t column = 0;
    auto put = [&](char c) {
        out += c;
        if (++column == 76) {
            out += '\n';
            column = 0;
        }
    };
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t left = text.size() - i;
        const auto byte = [&](std::size_t k) { return k < left ? static_cast<unsigned char>(text[i + k]) : 0u; };
        const unsigned group = (byte(0) << 16) | (byte(1) << 8) | byte(2);
        put(alphabet[(group >> 18) & 63]);
        put(alphabet[(group >> 12) & 63]);
        put(left > 1 ? alphabet[(group >> 6) & 63] : '=');
        put(left > 2 ? alphabet[group & 63] : '=');
    }
    return out;
}

std::int32_t timestamp(std::int64_t unixMs) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(unixMs)));
}

std::string trackingTag(std::size_t length) {
    const auto draw = static_cast<int>(std::floor(Random::shared().next() * 10000));
    const std::string seed = std::to_string(timestamp(Clock::shared().unixMs())) + std::to_string(draw);
    return md5Hex(viewOf(seed)).substr(0, length);
}

} // namespace tovik::analytics
