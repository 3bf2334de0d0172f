/*
 * Turns loose values into numbers, amounts and texts without throwing on odd content. Readers work
 * on a shrinking view of the text and share one decimal scanner, which reports how much it took;
 * the strict reader demands the whole text, the leading ones accept a prefix. Results stay
 * doubles, with NaN for "no number", until the wrapping or clamping functions at the end of the
 * chain cast them. Each of those deals with NaN and the range before its cast, since casting an
 * out-of-range double is undefined.
 */
#include "platform/core/Loose.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace tovik::loose {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// Reads a decimal number (digits, an optional fraction and exponent) from the start of `text`; returns how many
/// characters it took, 0 when there is no number.
std::size_t readDecimal(std::string_view text, double& out) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    std::size_t digits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
        }
        digits += j - i - 1;
        i = j;
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers while "." and
    // "+" are not.
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t expStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
        }
        // An exponent is taken only with a digit in it: of "2em" just the "2" is read, and the
        // caller sees one character used.
        if (j > expStart) {
            i = j;
        }
    }
    std::string_view number = text.substr(0, i);
    // `from_chars` accepts a leading minus but no plus. The count returned below still includes
    // the plus.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    auto result = std::from_chars(number.data(), number.data() + number.size(), out);
    if (result.ec == std::errc::result_out_of_range) {
        out =
            number.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return i;
}

/// A value as a warning names it: short, and never a whole list or object.
std::string shown(const Value& value) {
    if (value.isArray()) {
        return "a list";
    }
    if (value.isObject()) {
        return "an object";
    }
    std::string text = value.isText() ? '"' + value.textOr("") + '"' : toText(value);
    if (text.size() > 40) {
        text.resize(40);
        text += "...";
    }
    return text;
}

} // namespace

bool truthy(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        return false;
    case Value::Kind::Boolean:
        return value.boolOr(false);
    case Value::Kind::Number: {
        const double d = value.numberOr(0);
        return d != 0 && !std::isnan(d);
    }
    case Value::Kind::Text:
        // Only the length counts, so the texts "0" and "false" are true.
        return !value.textOr(std::string_view{}).empty();
    case Value::Kind::Array:
    case Value::Kind::Object:
        return true;
    }
    return false;
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    // Blank text ends here as 0; past this point `front()` needs at least one character.
    if (text.empty()) {
        return 0;
    }
    std::string_view body = text;
    bool negative = false;
    if (body.front() == '-' || body.front() == '+') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch. The decimal reader then takes just its "0", one
    // character of two, and the result is NaN.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        double result = 0;
        for (char c : body.substr(2)) {
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            }
            // One bad digit spoils the whole text: "0x1g" is NaN, not 1.
            if (digit < 0) {
                return notANumber;
            }
            result = result * 16 + digit;
        }
        return negative ? -result : result;
    }
    if (body == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    double result = 0;
    // Gets `text` rather than `body`, as the scanner reads the sign itself. Anything left over
    // makes the text unreadable: "12px" uses 2 of 4 characters and gives NaN.
    const std::size_t used = readDecimal(text, result);
    return used == text.size() ? result : notANumber;
}

double toNumber(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return 0;
    case Value::Kind::Boolean:
        return value.boolOr(false) ? 1 : 0;
    case Value::Kind::Number:
        return value.numberOr(0);
    case Value::Kind::Text:
        return parseNumber(value.textOr(std::string_view{}));
    default:
        return notANumber;
    }
}

// Ignores whatever follows the number: "12.5px" gives 12.5. Unlike `parseNumber`, empty text gives
// NaN, and "0x10" gives 0 because reading stops at the "x".
double leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    double result = 0;
    return readDecimal(text, result) > 0 ? result : notANumber;
}

double leadingInteger(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    double result = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Gathered in a double, so a long run of digits cannot overflow as an integer would;
        // beyond 2^53 it merely loses exactness.
        result = result * 10 + (text[i] - '0');
        ++i;
    }
    if (i == start) {
        return notANumber;
    }
    return negative ? -result : result;
}

double leadingIntegerOrHex(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double result = 0;
        std::size_t i = 2;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                break;
            }
            result = result * 16 + digit;
        }
        // Without a hexadecimal digit after the prefix, as in "0xg", the text falls through to the
        // decimal reader, which finds the "0". With some, reading stops at the first other
        // character: "0x1Fz" gives 31.
        if (i > 2) {
            return negative ? -result : result;
        }
    }
    const double decimal = leadingInteger(text);
    return negative ? -decimal : decimal;
}

double leadingIntegerOf(const Value& value) {
    // Numbers skip the detour over text, where a large one has an exponent: 1e21 would become
    // "1e+21" and read back as 1. NaN and infinities pass through `trunc` unchanged.
    if (value.isNumber()) {
        return std::trunc(value.numberOr(0));
    }
    return leadingInteger(toText(value));
}

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // `fmod` keeps the sign of its first operand, so negatives need 2^32 added: -1 becomes
    // 4294967295, and 4294967301 becomes 5. Either way the value fits the cast.
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    return static_cast<std::uint32_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped);
}

std::int32_t toInt32(double number) {
    // The upper half of the unsigned range becomes negative: 4294967295 turns into -1.
    return static_cast<std::int32_t>(toUint32(number));
}

std::int32_t int32Of(const Value& value) {
    return toInt32(toNumber(value));
}

std::int32_t checkedAmount(const Value& value, std::string_view what, std::int32_t ceiling) {
    // A negative ceiling counts as 0, so the range is never empty.
    ceiling = std::max(ceiling, 0);
    const double number = std::trunc(toNumber(value));
    // NaN must be caught first: it fails both comparisons below and would reach the cast.
    if (std::isnan(number)) {
        log::warn("{}: {} is no amount; 0 taken", what, shown(value));
        return 0;
    }
    // The fraction is already gone, so -0.5 arrives here as zero and is taken as 0 without a
    // warning. Infinities are caught by these two bounds.
    if (number < 0) {
        log::warn("{}: {} is below 0; 0 taken", what, numberToText(number));
        return 0;
    }
    if (number > ceiling) {
        log::warn("{}: {} is above {}; {} taken", what, numberToText(number), ceiling, ceiling);
        return ceiling;
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> checkedGift(const Value& value, std::string_view what, std::int32_t ceiling) {
    const double number = toNumber(value);
    // Tested before the fraction is dropped, so -0.5 is refused here although `checkedAmount`
    // would take it as 0. An amount above the ceiling is not refused but cut down to it.
    if (std::isnan(number) || number < 0) {
        log::warn("{}: {} is no amount that can be given; refused", what, shown(value));
        return std::nullopt;
    }
    return checkedAmount(value, what, ceiling);
}

std::int32_t addAmount(std::int32_t held, double change, std::int32_t ceiling) {
    if (std::isnan(change)) {
        change = 0;
    }
    // Added as doubles, so the sum cannot overflow 32 bits before it is clamped. Holding 10, a
    // change of 2.7 gives 12; holding 5, a change of -7.5 gives -2 and then 0.
    const double sum = std::trunc(static_cast<double>(held) + change);
    return static_cast<std::int32_t>(std::clamp(sum, 0.0, static_cast<double>(std::max(ceiling, 0))));
}

double nanToZero(double number) {
    return std::isnan(number) ? 0 : number;
}

std::string numberToText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Also catches negative zero, which would otherwise be written with a minus sign.
    if (number == 0) {
        return "0";
    }
    char buffer[32];
    // Whole numbers ask for fixed notation, since the shortest form of 100000 would be "1e+05".
    // Below 1e21 they have at most 21 digits and a sign, which fits the buffer.
    if (std::trunc(number) == number && std::fabs(number) < 1e21) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
        return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    }
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

namespace {

/// The items joined by commas, arrays within arrays flattened the same way, with a stack instead of recursion.
std::string joinedText(const Value& array) {
    std::string joined;
    // Each entry is an array being walked and the index of its next item. The pointers stay good
    // because the arrays belong to `array`, which is not changed meanwhile.
    std::vector<std::pair<const Value::Array*, std::size_t>> open{{&array.items(), 0}};
    while (!open.empty()) {
        auto& [items, next] = open.back();
        if (next == items->size()) {
            open.pop_back();
            continue;
        }
        if (next > 0) {
            joined += ',';
        }
        // `next` must advance before the push below, which may move the entries of `open` and
        // leave the references `items` and `next` dangling. Undefined and null items add nothing
        // but keep their comma: [1, [2, 3], null] gives "1,2,3,".
        const Value& item = (*items)[next++];
        if (item.isArray()) {
            open.emplace_back(&item.items(), 0);
        } else if (!item.isNullish()) {
            joined += toText(item);
        }
    }
    return joined;
}

} // namespace

std::string toText(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Undefined:
        return "undefined";
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Boolean:
        return value.boolOr(false) ? "true" : "false";
    case Value::Kind::Number:
        return numberToText(value.numberOr(0));
    case Value::Kind::Text:
        return value.textOr(std::string_view{});
    case Value::Kind::Array:
        return joinedText(value);
    case Value::Kind::Object:
        return "[object Object]";
    }
    return {};
}

} // namespace tovik::loose
