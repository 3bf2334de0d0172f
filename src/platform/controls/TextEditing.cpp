/*
 * Finds character boundaries in UTF-8 text and filters text down to what a single-line field may
 * hold. The boundary functions look only at the bytes around an offset, while counting and
 * filtering decode the whole text.
 */
#include "platform/controls/TextEditing.h"

#include <algorithm>

#include "platform/controls/CharacterRestriction.h"
#include "platform/text/Utf8.h"

namespace tovik::text_editing {
namespace {

bool continues(std::string_view text, std::size_t offset) {
    // Continuation bytes have the form 10xxxxxx. The offset must lie below the text's size, which
    // the callers check first.
    return (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80;
}

bool fitsOneLine(char32_t c) {
    return c >= 0x20 && c != 0x7F && !utf8::isLineBreak(c);
}

/// The characters of `text` that pass `keep`, at most `room` of them.
template <class Keep>
std::string filtered(std::string_view text, std::size_t room, Keep keep) {
    std::string out;
    const auto chars = utf8::decode(text);
    for (std::size_t i = 0; i < chars.size() && room > 0; ++i) {
        if (keep(chars[i].codepoint)) {
            // Copies the character's own bytes, up to where the next one starts. Only kept
            // characters use up room: "a", tab, "b" with room 2 gives "ab".
            const std::size_t end = i + 1 < chars.size() ? chars[i + 1].offset : text.size();
            out.append(text.substr(chars[i].offset, end - chars[i].offset));
            --room;
        }
    }
    return out;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    return utf8::decode(text).size();
}

std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // In "aé" (bytes 61 C3 A9) offset 2 falls inside the é and moves back to 1.
    while (offset > 0 && offset < text.size() && continues(text, offset)) {
        --offset;
    }
    return offset;
}

std::size_t previousBoundary(std::string_view text, std::size_t offset) {
    // Zero is handled first, as subtracting 1 would wrap around.
    return offset == 0 ? 0 : boundaryAtOrBefore(text, std::min(offset, text.size()) - 1);
}

std::size_t nextBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return text.size();
    }
    ++offset;
    while (offset < text.size() && continues(text, offset)) {
        ++offset;
    }
    return offset;
}

std::string oneLine(std::string_view text) {
    // The byte count is never less than the character count, so it sets no limit.
    return filtered(text, text.size(), fitsOneLine);
}

std::string accepted(std::string_view typed, const CharacterRestriction& restriction, std::size_t room) {
    return filtered(typed, room, [&](char32_t c) { return fitsOneLine(c) && restriction.allows(c); });
}

} // namespace tovik::text_editing
