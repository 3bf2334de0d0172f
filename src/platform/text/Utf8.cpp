/*
 * Converts text between UTF-8 bytes and code points and turns capitals into small letters through
 * a table of ranges. Lowering a text decodes it, looks up each character and encodes again just
 * those that changed; the rest are copied byte for byte by their offsets. No state is kept between
 * calls, and damaged input is reported by U+FFFD entries in the result, not by an error.
 */
#include "platform/text/Utf8.h"

#include <array>

namespace tovik::utf8 {

namespace {

/// A stretch of capitals whose small letters lie a fixed distance away, or (`pairs`) a stretch in which capitals
/// and small letters alternate, the capital first.
struct CaseRange {
    char32_t first;
    char32_t last;
    int shift;
    bool pairs = false;
};

// The stretches do not overlap, because the lookup stops at the first one that holds the
// character. A single capital is a stretch whose first and last are equal.
constexpr std::array<CaseRange, 38> kCases{{
    {U'A', U'Z', 32},
    {0x00C0, 0x00D6, 32},
    {0x00D8, 0x00DE, 32},
    {0x0100, 0x012F, 1, true},
    {0x0132, 0x0137, 1, true},
    {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},
    {0x0178, 0x0178, 0x00FF - 0x0178},
    {0x0179, 0x017E, 1, true},
    {0x0181, 0x0181, 0x0253 - 0x0181},
    {0x0186, 0x0186, 0x0254 - 0x0186},
    {0x018F, 0x018F, 0x0259 - 0x018F},
    {0x01A0, 0x01A5, 1, true},
    {0x01AF, 0x01B0, 1, true},
    {0x01C4, 0x01C4, 2},
    {0x01C7, 0x01C7, 2},
    {0x01CA, 0x01CA, 2},
    {0x01CD, 0x01DC, 1, true},
    {0x01DE, 0x01EF, 1, true},
    {0x01F8, 0x021F, 1, true},
    {0x0222, 0x0233, 1, true},
    {0x0386, 0x0386, 38},
    {0x0388, 0x038A, 37},
    {0x038C, 0x038C, 64},
    {0x038E, 0x038F, 63},
    {0x0391, 0x03A1, 32},
    {0x03A3, 0x03AB, 32},
    {0x03D8, 0x03EF, 1, true},
    {0x0400, 0x040F, 80},
    {0x0410, 0x042F, 32},
    {0x0460, 0x0481, 1, true},
    {0x048A, 0x04BF, 1, true},
    {0x04C1, 0x04CE, 1, true},
    {0x04D0, 0x052F, 1, true},
    {0x0531, 0x0556, 48},
    {0x1E00, 0x1E95, 1, true},
    {0x1EA0, 0x1EFF, 1, true},
    {0xFF21, 0xFF3A, 32},
}};

} // namespace

char32_t lowerCase(char32_t c) {
    // This letter and the capital sharp s below lie in none of the table's stretches, so they are
    // answered before the search.
    if (c == 0x0130) {
        // The dotted capital I.
        return U'i';
    }
    if (c == 0x1E9E) {
        // The capital sharp s.
        return 0x00DF;
    }
    for (const CaseRange& range : kCases) {
        if (c < range.first || c > range.last) {
            continue;
        }
        // Places are counted from the stretch's start, not by the code's own parity: from 0x0139,
        // an odd code, 0x0139 becomes 0x013A, and 0x013A stays.
        if (range.pairs) {
            // Capitals stand where the stretch's first character does, every other place.
            return (c - range.first) % 2 == 0 ? c + 1 : c;
        }
        // The sum is signed because a shift may be negative: 0x0178 moves by -121 to 0x00FF.
        return static_cast<char32_t>(static_cast<int>(c) + range.shift);
    }
    return c;
}

// Writes one to four bytes by the size of the code point. The value is not checked, so the caller
// passes a valid one.
void append(std::string& out, char32_t c) {
    const auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // For 0xE9 the upper bits give 0xC3 and the lower six give 0xA9.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string lowerCase(std::string_view text) {
    const std::vector<Char> chars = decode(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::size_t begin = chars[i].offset;
        const std::size_t end = i + 1 < chars.size() ? chars[i + 1].offset : text.size();
        const char32_t small = lowerCase(chars[i].codepoint);
        // A damaged byte decodes to U+FFFD, which has no small letter, so it takes this branch and
        // its original byte is kept instead of the three bytes of U+FFFD.
        if (small == chars[i].codepoint) {
            out.append(text.substr(begin, end - begin));
        } else {
            append(out, small);
        }
    }
    return out;
}

std::vector<Char> decode(std::string_view text) {
    std::vector<Char> out;
    out.reserve(text.size());
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        const auto offset = static_cast<std::uint32_t>(i);
        int length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            out.push_back({lead, offset});
            ++i;
            continue;
        }
        // The lead byte gives the length, its own payload bits and the least code point that needs
        // that length. A stray continuation byte or a lead from 0xF8 up matches no case and leaves
        // the length 0.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        }
        // The length is checked first, so the loop does not read past the end of a cut sequence.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        // Refuses overlong forms, surrogates and values beyond Unicode: C0 80 yields 0, which is
        // below 0x80.
        valid = valid && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        out.push_back({valid ? c : U'\uFFFD', offset});
        // After damage only one byte is skipped: E2 82 41 gives U+FFFD twice, and then the A is
        // still read.
        i += valid ? length : 1;
    }
    return out;
}

} // namespace tovik::utf8
