#pragma once

#include <cstdint>
#include <string>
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

/// The small letter of a capital of the Latin, Greek, Cyrillic or Armenian alphabets (ASCII, accented letters such as
/// Ä, É, Ç, Õ and Œ, and the rest); any other character as it is.
[[nodiscard]] char32_t lowerCase(char32_t c);

/// The text with every capital letter made small, as `lowerCase` does; every other byte, damaged ones too, stays.
[[nodiscard]] std::string lowerCase(std::string_view text);

/// The UTF-8 bytes of one character, appended.
void append(std::string& out, char32_t c);

/// Whether a line may break after the character, which is not counted at a line's end. A no-break space is no blank.
[[nodiscard]] constexpr bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x3000;
}

/// Whether the character ends a line.
[[nodiscard]] constexpr bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

} // namespace tovik::utf8
