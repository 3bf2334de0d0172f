#pragma once

#include <memory>
#include <string>

#include "assets/localization/ILocalizationController.h"

namespace tovik {

/// Loads the locale file of one language and answers the game's texts from it.
///
/// A locale file is UTF-8 JSON, "locale_<ident>.json" in the locale folder, optionally after a byte-order mark: an
/// object of branches, each an object from key to text ("general": {"level_load": "Loading, please wait"}). The
/// branch "Zabble" holds the built-in friend's record instead and is read whole through `getSourceObject`. The texts'
/// own syntax is described in `locale_text`.
class LocalizationController final : public ILocalizationController {
public:
    /// `locale` is the device's, reduced with `validateLocale`.
    explicit LocalizationController(std::string_view locale, bool isMan = true);

    /// The ident for a requested locale: its language part (before the first "_") mapped to "en_US", "de_DE",
    /// "fr_FR", "it_IT", "es_LA" or "pt_PT"; any other language gives "en_US".
    [[nodiscard]] static std::string validateLocale(std::string_view locale);

    void setGender(std::string_view gender) override { isMan_ = gender == "male"; }
    void init(std::shared_ptr<IFileLoader> fileLoader, bool needAntiCache) override;
    [[nodiscard]] std::string getLocale(std::string_view branch, std::string_view key,
                                        std::span<const Value> args = {}) const override;
    [[nodiscard]] std::string getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                                   std::span<const Value> args = {}) const override;
    [[nodiscard]] bool hasLocale(std::string_view branch, std::string_view key) const override;
    [[nodiscard]] const std::string& localeIdent() const override { return locale_; }
    [[nodiscard]] Value getSourceObject(std::string_view branch) const override;

    [[nodiscard]] const std::string& localeURL() const { return localeURL_; }
    [[nodiscard]] bool isLoaded() const { return localization_.isObject(); }

    void dispose() override;

private:
    void onFileLoaded();
    [[nodiscard]] const std::string* textOf(std::string_view branch, std::string_view key) const;

    std::string locale_;
    std::shared_ptr<IFileLoader> fileLoader_;
    std::string localeURL_;
    Value localization_;
    bool isMan_;
};

} // namespace tovik
