#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// The layout framework's way to its texts: one key of the form branch, "::", key.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    [[nodiscard]] virtual std::string translate(std::string_view key, std::span<const Value> args = {}) const = 0;
};

} // namespace tovik
