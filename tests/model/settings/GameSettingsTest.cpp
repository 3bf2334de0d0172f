#include <gtest/gtest.h>

#include <cmath>

#include "model/settings/ConfigBubbles.h"
#include "model/settings/GameSettings.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

/// The tunables are process-wide: each test puts back what it changed.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [key, entry] : ConfigBubbles::configEntrysList()) {
            saved_[key] = entry->value();
        }
        left_ = ConfigBubbles::leftFlyPointsHASH();
        previous_ = log::setObserver([this](log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        for (const auto& [key, value] : saved_) {
            ConfigBubbles::entry(key)->setValue(value);
        }
        ConfigBubbles::setLeftFlyPointsHASH(left_);
        log::setObserver(previous_);
    }
    std::shared_ptr<GameSettings> read(const char* config) {
        auto settings = make<GameSettings>();
        settings->readExternal(*json::parse(config));
        return settings;
    }
    std::vector<std::string> logged;

private:
    std::map<std::string, double> saved_;
    Value left_;
    log::Observer previous_;
};

TEST_F(GameSettingsTest, DefaultsWithoutSections) {
    auto settings = read("{}");
    EXPECT_EQ(settings->noBubblesLeftTimer(), 0);
    EXPECT_EQ(ConfigBubbles::configEntrysList().size(), 34u);
    EXPECT_EQ(ConfigBubbles::ballSize_diameter(), 58);
    EXPECT_TRUE(std::isnan(ConfigBubbles::gameOverDialogTimer().value()));
    EXPECT_EQ(ConfigBubbles::ballLineGap_TMP().value(), -6);
    EXPECT_EQ(ConfigBubbles::maxFlyNumber(), 4u);
}

TEST_F(GameSettingsTest, SectionsInOrderWithStrictAndLenientNumbers) {
    auto settings = read(R"({
        "game_settings": [{"ident": "noBubblesLeftTimer", "value": "0x1Fzz"}, {"ident": "other", "value": 3}],
        "bubble_settings": [
            {"ident": "ballSize_radius", "value": 30},
            {"ident": "ballSpeed", "value": ""},
            {"ident": "fly_positionsLeft", "value": []},
            {"ident": "", "value": 1},
            {"ident": "livesCost", "value": "12"},
            {"ident": "bubbleBuyAmount", "value": "7 shots"}
        ],
        "fly_settings": [{"ident": "fly_positionsLeft", "value": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 5, "y": 6}]},
                         {"value": 9}],
        "lucky_random_settings": {"a": {"ident": "", "value": "-4"}, "b": {"ident": "livesCost", "value": "15abc"},
                                  "c": {"ident": "bubbleBuyCostBase", "value": "x"}}
    })");
    EXPECT_EQ(settings->noBubblesLeftTimer(), 31);
    EXPECT_EQ(ConfigBubbles::ballSize_diameter(), 60);
    EXPECT_EQ(ConfigBubbles::ballSpeed().value(), 0);
    EXPECT_TRUE(std::isnan(ConfigBubbles::bubbleBuyAmount().value()));
    EXPECT_EQ(ConfigBubbles::livesCost().value(), 15); // the lucky section wins
    EXPECT_EQ(ConfigBubbles::ballLineGap_TMP().value(), -4);
    EXPECT_TRUE(std::isnan(ConfigBubbles::bubbleBuyCostBase().value()));
    EXPECT_EQ(ConfigBubbles::leftFlyPointsHASH().size(), 3u);
    EXPECT_EQ(ConfigBubbles::maxFlyNumber(), 4u);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "GameSettings WARNING! Unknown config external entry: 'fly_positionsLeft'",
                          "GameSettings WARNING! Config entry has no ident: '{\"ident\":\"\",\"value\":1}'",
                          "GameSettings WARNING! Unknown config external entry: 'undefined'",
                      }));
}

} // namespace
} // namespace tovik
