/*
 * Resolves the block syntax of locale texts by scanning for an opening, checking the whole block
 * behind it and copying the stretches between blocks unchanged. `resolveArguments` asks
 * `pluralForm` which form an argument takes and `pluralBlockAt` where the forms lie. In both
 * scanning functions `copied` marks the end of the input already dealt with and `at` the next
 * candidate.
 */
#include "assets/localization/LocaleText.h"

#include <optional>

#include "platform/core/Loose.h"

namespace tovik::locale_text {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The end of a form that starts at `from`: the first character that a form may not hold.
std::size_t formEnd(std::string_view text, std::size_t from, bool allowEquals) {
    std::size_t at = from;
    while (at < text.size() && !isDigit(text[at]) && text[at] != '|' && (allowEquals || text[at] != '=')) {
        ++at;
    }
    return at;
}

// `end` is the index just past the closing "=". The forms are views into the searched text, so a
// block must be used before that text changes.
struct PluralBlock {
    std::size_t end = 0;
    std::string_view forms[3];
};

/// The plural block whose opening "=N|" stands at `at`, or none.
std::optional<PluralBlock> pluralBlockAt(std::string_view text, std::size_t at, std::string_view opening) {
    PluralBlock block;
    std::size_t from = at + opening.size();
    for (int i = 0; i < 3; ++i) {
        // The third form stops at "=", since that closes the block; the first two may hold one.
        // For "=1|file|files|files=" at 0, the forms start at 3, 8 and 14, the closing "=" is at
        // 19 and `end` becomes 20.
        const std::size_t end = formEnd(text, from, i < 2);
        const char closing = i < 2 ? '|' : '=';
        if (end >= text.size() || text[end] != closing) {
            return std::nullopt;
        }
        block.forms[i] = text.substr(from, end - from);
        from = end + 1;
    }
    block.end = from;
    return block;
}

} // namespace

// In "Dear !|Sir|Madam|!" the opening is at 5, the bars after the forms at 10 and 16, and copying
// resumes at 18, which gives "Dear Sir" for `male` and "Dear Madam" otherwise.
std::string resolveGender(std::string_view text, bool male) {
    std::string out;
    std::size_t copied = 0;
    std::size_t at = text.find("!|");
    while (at != std::string_view::npos) {
        const std::size_t first = at + 2;
        // Searching for a newline too keeps a block within one line: a newline met before the bar
        // makes the checks below fail.
        const std::size_t second = text.find_first_of("|\n", first);
        const std::size_t third = second != std::string_view::npos && text[second] == '|'
                                      ? text.find_first_of("|\n", second + 1)
                                      : std::string_view::npos;
        if (third != std::string_view::npos && text[third] == '|' && third + 1 < text.size() &&
            text[third + 1] == '!') {
            out.append(text.substr(copied, at - copied));
            out.append(male ? text.substr(first, second - first) : text.substr(second + 1, third - second - 1));
            copied = third + 2;
            at = text.find("!|", copied);
        } else {
            // Only the search moves on; `copied` stays, so the rejected opening is output with the
            // next stretch.
            at = text.find("!|", at + 1);
        }
    }
    out.append(text.substr(copied));
    return out;
}

PluralForm pluralForm(const Value& argument, std::string_view localeIdent) {
    const double number = argument.isNumber() ? argument.numberOr(0) : loose::toNumber(argument);
    if (localeIdent == "en_US") {
        return number == 1 ? PluralForm::One : PluralForm::Few;
    }
    const std::string digits = loose::numberToText(number);
    const char last = digits.back();
    // A "1" before the last digit overrides the last-digit rules: 112 is Many, while 122 is Few.
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    if ((last == '2' || last == '3' || last == '4') && !teen) {
        return PluralForm::Few;
    }
    if (last == '1' && !teen) {
        return PluralForm::One;
    }
    return PluralForm::Many;
}

std::string resolveArguments(std::string_view source, std::span<const Value> args, std::string_view localeIdent) {
    std::string text(source);
    // Each pass works on the result of the one before. With the argument 3 in en_US, "=1=
    // =1|file|files|files=" becomes "=1= files" here and "3 files" in the placeholder loop.
    for (std::size_t n = 1; n <= args.size(); ++n) {
        const std::string opening = "=" + std::to_string(n) + "|";
        // `PluralForm` counts from 1 and `forms` from 0, so Few (2) picks `forms[1]`.
        const auto form = static_cast<int>(pluralForm(args[n - 1], localeIdent)) - 1;
        std::string out;
        std::size_t copied = 0;
        std::size_t at = text.find(opening);
        while (at != std::string::npos) {
            if (const auto block = pluralBlockAt(text, at, opening)) {
                out.append(text, copied, at - copied);
                out.append(block->forms[form]);
                copied = block->end;
                at = text.find(opening, copied);
            } else {
                at = text.find(opening, at + 1);
            }
        }
        out.append(text, copied);
        text = std::move(out);
    }
    // Runs after all plural blocks are resolved, so bars and equals signs in an argument's own
    // text are never taken for a plural block.
    for (std::size_t n = 1; n <= args.size(); ++n) {
        const std::string placeholder = "=" + std::to_string(n) + "=";
        if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), loose::toText(args[n - 1]));
        }
    }
    return text;
}

std::string uriEncode(std::string_view text) {
    static constexpr std::string_view kept = ";,/?:@&=+$-_.!~*'()#";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // `char` may be signed; without the cast a byte from 0x80 up could give a negative index
        // into `hex`. The UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || kept.find(c) != std::string_view::npos;
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

} // namespace tovik::locale_text
