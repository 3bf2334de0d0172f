/*
 * Checks two static functions of ApplicationLauncher, the choice of a locale from the device's
 * languages and the check of the root file, without starting an application.
 */
#include <gtest/gtest.h>

#include "app/ApplicationLauncher.h"
#include "platform/core/Json.h"

namespace tovik::testing {
namespace {

// Only the first language counts, so de-CH before fr-FR gives de_DE; an empty list or zh-Hans
// gives en_US.
TEST(Launcher, TheFirstDeviceLanguagePicksTheGamesLocale) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"pt-BR"}, "pt_PT"}, {{"de-CH", "fr-FR"}, "de_DE"}, {{"zh-Hans"}, "en_US"}, {{"ru-RU"}, "ru_RU"},
        {{}, "en_US"},        {{"es-419"}, "es_LA"},
    };
    for (const auto& [languages, locale] : cases) {
        EXPECT_EQ(ApplicationLauncher::languageOf(languages), locale) << (languages.empty() ? "" : languages[0]);
    }
}

TEST(Launcher, TheRootFileNeedsItsFourKeysWhateverTheirValues) {
    const auto fault = [](std::string_view text) {
        return ApplicationLauncher::checkRootFile(json::parse(text).value());
    };
    EXPECT_EQ(fault(R"({"server_url": "", "game_config": "c", "asset_index": "i", "asset_url": ""})"), "");
    EXPECT_NE(fault(R"({"server_url": "", "game_config": "c", "asset_index": "i"})").find("asset_url"),
              std::string::npos);
    // An array has none of the keys, so it too is a fault.
    EXPECT_NE(fault("[]"), "");
}

} // namespace
} // namespace tovik::testing
