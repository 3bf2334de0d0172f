/*
 * Parses an element's alignment into a named edge and an offset for each axis. The text form is
 * stripped of spaces and split at the comma, and each part goes through the same single-axis
 * parser as the fields of the object form.
 */
#include "ui/data/UIAlignData.h"

#include <cmath>

#include "platform/core/Loose.h"

namespace tovik {
namespace {

struct Letter {
    char letter;
    const char* value;
};
constexpr Letter horizontalLetters[] = {{'L', "left"}, {'C', "center"}, {'R', "right"}};
constexpr Letter verticalLetters[] = {{'T', "top"}, {'M', "center"}, {'B', "bottom"}};

} // namespace

UIAlignValue UIAlignValue::parse(std::string_view text, Axis axis) {
    UIAlignValue result;
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const auto& letters = axis == Axis::Horizontal ? horizontalLetters : verticalLetters;
    result.value = letters[0].value;
    std::string_view offsetText = text;
    // The table's order decides, not the text's, and whatever precedes the letter is ignored.
    // "C-3" gives "center" with offset -3; "-5" has lost its sign above, finds no letter and gives
    // the first edge with offset 5.
    for (const Letter& letter : letters) {
        if (const auto at = text.find(letter.letter); at != std::string_view::npos) {
            result.value = letter.value;
            offsetText = text.substr(at + 1);
            break;
        }
    }
    if (!offsetText.empty()) {
        const double number = loose::parseNumber(offsetText);
        // Text that is no number leaves the offset at 0.
        if (!std::isnan(number)) {
            result.offset = loose::toInt32(number);
        }
    }
    return result;
}

UIAlignData UIAlignData::parse(const Value& written) {
    UIAlignData align;
    // The object form sets both axes: a missing field reads as "" and becomes the first edge with
    // offset 0. In the text form an empty part leaves its axis unset.
    if (written.isObject()) {
        align.horizontal = UIAlignValue::parse(written["horizontal"].textOr(""), UIAlignValue::Axis::Horizontal);
        align.vertical = UIAlignValue::parse(written["vertical"].textOr(""), UIAlignValue::Axis::Vertical);
        return align;
    }
    std::string text = loose::toText(written);
    std::erase(text, ' ');
    const auto comma = text.find(',');
    const std::string first = text.substr(0, comma);
    std::string second;
    if (comma != std::string::npos) {
        // Anything from a second comma on is dropped.
        const auto next = text.find(',', comma + 1);
        second = text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    }
    if (!first.empty()) {
        align.horizontal = UIAlignValue::parse(first, UIAlignValue::Axis::Horizontal);
    }
    if (!second.empty()) {
        align.vertical = UIAlignValue::parse(second, UIAlignValue::Axis::Vertical);
    }
    return align;
}

} // namespace tovik
