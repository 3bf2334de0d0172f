/*
 * Splits a layout key into branch and key for the current localization: "General::Level_Load" is
 * looked up as "general" and "level_load".
 */
#include "assets/localization/UILocalizationManager.h"

#include "assets/localization/ApplicationLocale.h"

namespace tovik {

std::string UILocalizationManager::translate(std::string_view key, std::span<const Value> args) const {
    std::string lower(key);
    for (char& c : lower) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const std::size_t split = lower.find(SEPARATOR);
    if (split == std::string::npos || lower.find(SEPARATOR, split + SEPARATOR.size()) != std::string::npos) {
        // Returned in its original case, not the lowered copy.
        return std::string(key);
    }
    // Qualified because a bare `translate` would name this member.
    return tovik::translate(std::string_view(lower).substr(0, split),
                            std::string_view(lower).substr(split + SEPARATOR.size()), args);
}

} // namespace tovik
