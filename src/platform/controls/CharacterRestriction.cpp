/*
 * Parses a pattern once into a flat list of allowing and excluding ranges, which allows() then
 * tests per character. An exclusion wins over any allowance, wherever the two stand in the
 * pattern.
 */
#include "platform/controls/CharacterRestriction.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace tovik {

CharacterRestriction::CharacterRestriction(std::string_view pattern) : pattern_(pattern) {
    std::vector<char32_t> chars;
    for (const utf8::Char& c : utf8::decode(pattern)) {
        chars.push_back(c.codepoint);
    }
    bool allowing = true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            allowing = !allowing;
            continue;
        }
        // A backslash at the very end has nothing to escape and stands for itself.
        if (c == U'\\' && i + 1 < chars.size()) {
            c = chars[++i];
        }
        char32_t last = c;
        // A dash between two characters makes a range; at either end it stands for itself.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            i += 2;
            last = chars[i] == U'\\' && i + 1 < chars.size() ? chars[++i] : chars[i];
        }
        // Ordering the ends makes "z-a" the same as "a-z"; a single character becomes a range of
        // one.
        ranges_.push_back({std::min(c, last), std::max(c, last), allowing});
        hasAllowed_ = hasAllowed_ || allowing;
    }
}

bool CharacterRestriction::allows(char32_t c) const {
    const auto in = [c](const Range& r) { return c >= r.first && c <= r.last; };
    // With exclusions only, as in "^<>", everything counts as listed. For "a-z^q", q is listed but
    // then excluded.
    const bool listed =
        !hasAllowed_ || std::any_of(ranges_.begin(), ranges_.end(), [&](const Range& r) { return r.allowed && in(r); });
    return listed && std::none_of(ranges_.begin(), ranges_.end(), [&](const Range& r) { return !r.allowed && in(r); });
}

} // namespace tovik
