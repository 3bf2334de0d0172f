#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tovik::utf8 {

/// One character of a text and where its bytes begin.
struct Char {
    char32_t codepoint;
    std::uint32_t offset;
};

/// The characters of a UTF-8 text. A byte that starts no valid sequence (a stray continuation, an overlong or cut
/// sequence, a surrogate) becomes U+FFFD on its own, so a damaged text still shows everything around the damage.
[[nodiscard]] std::vector<Char> decode(std::string_view text);

/// Whether a line may break after the character, which is not counted at a line's end. A no-break space is no blank.
[[nodiscard]] constexpr bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x3000;
}

/// Whether the character ends a line.
[[nodiscard]] constexpr bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

} // namespace tovik::utf8
