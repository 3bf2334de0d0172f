#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// Which characters a text input takes. It is written as the characters and ranges that are allowed ("a-zA-Z0-9 ");
/// after a "^" come characters and ranges that are not ("^<>" allows all but those two, "a-z^q" the small letters
/// but q), and a further "^" turns back to allowing. A backslash takes the next character as itself ("0-9\-"). The
/// empty restriction allows everything.
class CharacterRestriction {
public:
    CharacterRestriction() = default;
    explicit CharacterRestriction(std::string_view pattern);

    [[nodiscard]] bool allows(char32_t c) const;
    [[nodiscard]] bool isEmpty() const { return ranges_.empty(); }
    [[nodiscard]] const std::string& pattern() const { return pattern_; }

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool allowed;
    };
    std::string pattern_;
    std::vector<Range> ranges_;
    bool hasAllowed_ = false;
};

} // namespace tovik
