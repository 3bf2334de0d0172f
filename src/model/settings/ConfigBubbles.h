#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// One tunable: a key and a value that starts as its default (NaN where none is given).
class ConfigNumberEntry {
public:
    ConfigNumberEntry(std::string key, double defaultValue) : key_(std::move(key)), value_(defaultValue) {}
    [[nodiscard]] double value() const { return value_; }
    void setValue(double value) { value_ = value; }

private:
    std::string key_;
    double value_;
};

/// The game's numeric tunables in one process-wide table, each reachable by name and by key. The table holds its
/// defaults from the first use and is overridden once from the main configuration (`GameSettings`).
class ConfigBubbles final {
public:
    ConfigBubbles() = delete;

    /// The table by key; the entries are the same objects as the named members.
    [[nodiscard]] static const std::map<std::string, std::unique_ptr<ConfigNumberEntry>, std::less<>>&
    configEntrysList();
    /// The entry of a key, or none.
    [[nodiscard]] static ConfigNumberEntry* entry(std::string_view key);

    static ConfigNumberEntry& fbConnect_reward();
    static ConfigNumberEntry& ballLine_winBubbleCount();
    static ConfigNumberEntry& ballLine_oddNumber();
    static ConfigNumberEntry& ballLine_evenNumber();
    static ConfigNumberEntry& ballLine_stageVisibleLines();
    static ConfigNumberEntry& ballSize_mathRadius();
    static ConfigNumberEntry& ballSize_radius();
    static ConfigNumberEntry& fbConnect_reminderLevelDelay();
    static ConfigNumberEntry& fieldSize_width();
    static ConfigNumberEntry& fieldSize_height();
    static ConfigNumberEntry& ballSpeed();
    static ConfigNumberEntry& bubblePointsA();
    static ConfigNumberEntry& bubblePointsB();
    static ConfigNumberEntry& ballLineGap_TMP();
    static ConfigNumberEntry& crabLifetime();
    static ConfigNumberEntry& crabMaxCollisions();
    static ConfigNumberEntry& flyRadius();
    static ConfigNumberEntry& flyPoints1();
    static ConfigNumberEntry& flyPoints2();
    static ConfigNumberEntry& flyPoints3();
    static ConfigNumberEntry& superFlyNum();
    static ConfigNumberEntry& superFlysDoubleNum();
    static ConfigNumberEntry& superFlyDoubleCooldown();
    static ConfigNumberEntry& luckyBaseChance();
    static ConfigNumberEntry& luckyChanceAddition();
    static ConfigNumberEntry& bubbleBuyAmount();
    static ConfigNumberEntry& bubbleBuyCostBase();
    static ConfigNumberEntry& bubbleBuyCostAddition();
    static ConfigNumberEntry& gameOverDialogTimer();
    static ConfigNumberEntry& gameOverFragCostBase();
    static ConfigNumberEntry& gameOverFragCostAddition();
    static ConfigNumberEntry& gameOverTimeoutCostBase();
    static ConfigNumberEntry& gameOverTimeoutCostAddition();
    static ConfigNumberEntry& livesCost();

    /// Twice the current drawn radius, fraction dropped: follows overrides.
    [[nodiscard]] static int ballSize_diameter();
    /// Balls of a level row beyond the row's cell count are dropped.
    static constexpr bool adaptOldMaps = true;
    static constexpr int BASKET_PHYSICAL_BORDERS_WIDTH = 24;
    static constexpr int BASKET_PHYSICAL_BORDERS_HEIGHT = 200;
    struct PostPoint {
        int x;
        int capHeight;
    };
    /// The basket posts: the post's centre x and the height of its cap above the field's bottom.
    static constexpr PostPoint BASKET_PHYSICAL_BORDERS[4] = {{133, 110}, {255, 70}, {385, 70}, {508, 110}};

    /// Fly start points relative to the field's top centre: lists of {"x", "y"} objects, replaced whole by the
    /// configuration.
    [[nodiscard]] static const Value& leftFlyPointsHASH();
    [[nodiscard]] static const Value& rightFlyPointsHASH();
    static void setLeftFlyPointsHASH(Value points);
    static void setRightFlyPointsHASH(Value points);
    /// The number of default fly points (4), fixed when the table is set up.
    [[nodiscard]] static unsigned maxFlyNumber();
};

} // namespace tovik
