/*
 * Parses "key = value" lines into a map that the lookups then read. `fromBytes` cuts the text into
 * lines and `parseLine` stores at most one pair for each, as copies, so the result does not depend
 * on the input's lifetime. A key given twice keeps its last value.
 */
#include "model/settings/Properties.h"

#include "platform/core/Errors.h"

namespace tovik {
namespace {
bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The key is the run of key characters before an '=', and everything after that '=' is the value,
// trailing blanks included: "my a.b = x=y" gives "a.b" and "x=y".
void parseLine(std::string_view line, std::map<std::string, std::string, std::less<>>& into) {
    for (std::size_t eq = line.find('='); eq != std::string_view::npos; eq = line.find('=', eq + 1)) {
        std::size_t end = eq;
        while (end > 0 && isBlank(line[end - 1])) {
            --end;
        }
        std::size_t start = end;
        while (start > 0 && isKeyCharacter(line[start - 1])) {
            --start;
        }
        // No key stands before this '=', so the next one is tried: "?=a=1" sets "a" to "1".
        if (start == end) {
            continue;
        }
        std::size_t valueStart = eq + 1;
        while (valueStart < line.size() && isBlank(line[valueStart])) {
            ++valueStart;
        }
        into[std::string(line.substr(start, end - start))] = std::string(line.substr(valueStart));
        return;
    }
}
} // namespace

Properties Properties::fromBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::map<std::string, std::string, std::less<>> values;
    std::size_t start = 0;
    // A text that ends in a line break leaves `start` equal to the size, where `substr` is still
    // valid and gives an empty last line. "\r\n" likewise gives an empty line between its two
    // characters, which `parseLine` ignores.
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        const std::string_view line = bytes.substr(start, end == std::string_view::npos ? bytes.npos : end - start);
        parseLine(line, values);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return Properties(std::move(values));
}

std::optional<std::string> Properties::getValueOrDefault(std::string_view key,
                                                         std::optional<std::string> fallback) const {
    // A key present with an empty value returns the empty text, not the fallback.
    auto it = values_.find(key);
    return it == values_.end() ? std::move(fallback) : std::optional<std::string>(it->second);
}

const std::string& Properties::getValueOrDie(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        throw ArgumentError(0, "Property with key: " + std::string(key) + " not found");
    }
    return it->second;
}

} // namespace tovik
