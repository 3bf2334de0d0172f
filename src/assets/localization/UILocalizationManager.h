#pragma once

#include "assets/localization/ILocalizationManager.h"

namespace tovik {

/// Answers the layout framework's texts from the current localization. A layout key is lower-cased whole and split
/// at "::"; one that does not give exactly two parts comes back unchanged.
class UILocalizationManager final : public ILocalizationManager {
public:
    static constexpr std::string_view SEPARATOR = "::";

    [[nodiscard]] std::string translate(std::string_view key, std::span<const Value> args = {}) const override;
};

} // namespace tovik
