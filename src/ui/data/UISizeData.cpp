/*
 * Splits a written size into a value, an offset and flags, and later resolves them against a base.
 * The percentage applies to the value alone; the offset stays in units.
 */
#include "ui/data/UISizeData.h"

#include <string>

#include "platform/core/Loose.h"

namespace tovik {

UISizeData UISizeData::parse(const Value& written) {
    UISizeData size;
    std::string text = loose::toText(written);
    if (text.find("auto") != std::string::npos) {
        size.isAuto = true;
        return size;
    }
    if (text.find('%') != std::string::npos) {
        size.isRelative = true;
        std::erase(text, '%');
    }
    // Minus is tried before plus: "100%-20" gives value 100 and offset -20, while "-5" gives value
    // 0 and offset -5. Text from a second minus on is dropped.
    if (const auto minus = text.find('-'); minus != std::string::npos) {
        const auto next = text.find('-', minus + 1);
        const std::string before = text.substr(0, minus);
        const std::string after =
            text.substr(minus + 1, next == std::string::npos ? std::string::npos : next - minus - 1);
        size.value = before.empty() ? 0 : loose::parseNumber(before);
        size.offset = -loose::parseNumber(after);
    } else if (const auto plus = text.find('+'); plus != std::string::npos) {
        size.value = loose::parseNumber(text.substr(0, plus));
        size.offset = loose::parseNumber(text.substr(plus + 1));
    } else {
        size.value = loose::parseNumber(text);
    }
    return size;
}

double UISizeData::resolve(double base) const {
    if (isAuto) {
        return 0;
    }
    // For "100%-20" against 300 this is 300 / 100 * 100 - 20 = 280.
    return isRelative ? base / 100 * value + offset : value + offset;
}

} // namespace tovik
