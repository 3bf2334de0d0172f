/*
 * Builds the table of numeric tunables on first access and hands out references and pointers into
 * it. Each `ConfigNumberEntry` is owned by the map and also pointed to by a named member, so a
 * value set by key through `entry` is what the named accessor then returns. `GameSettings` writes
 * by key, while `ApplicationProperties` reads by name. The fly point lists sit beside the map and
 * are replaced through their own setters. No entry is removed once the table is built, so
 * references stay good until it is destroyed at exit.
 */
#include "model/settings/ConfigBubbles.h"

#include "model/settings/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

// NaN stands for "no default". It compares unequal even to itself, so a test for it needs
// `std::isnan`.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

/// Everything the table holds, made on first use with every entry in its declared order.
struct Table {
    // Must stay ahead of the named members: members are initialised in declaration order, and
    // every `add` below writes into this map.
    std::map<std::string, std::unique_ptr<ConfigNumberEntry>, std::less<>> entries;
    Value leftFlyPoints;
    Value rightFlyPoints;
    unsigned maxFlyNumber = 0;

    // Keys must be unique: a second `add` with the same key replaces the slot and destroys the
    // first entry, to which an earlier named member would still point.
    ConfigNumberEntry* add(const char* key, double defaultValue = none) {
        if (entries.contains(key)) {
            log::debug("ConfigBubbles ERROR! Duplicate entry");
        }
        auto& slot = entries[key];
        slot = std::make_unique<ConfigNumberEntry>(key, defaultValue);
        return slot.get();
    }

    ConfigNumberEntry* fbConnect_reward = add("fbConnect_reward", 5);
    ConfigNumberEntry* ballLine_winBubbleCount = add("ballLine_winBubbleCount", 6);
    ConfigNumberEntry* ballLine_oddNumber = add("ballLine_oddNumber", 11);
    ConfigNumberEntry* ballLine_evenNumber = add("ballLine_evenNumber", 10);
    ConfigNumberEntry* ballLine_stageVisibleLines = add("ballLine_stageVisibleLines", 9);
    ConfigNumberEntry* ballSize_mathRadius = add("ballSize_mathRadius", 22);
    ConfigNumberEntry* ballSize_radius = add("ballSize_radius", 29);
    // The key differs from the member name here, as it does for `bubblePointsA`, `bubblePointsB`,
    // `flyRadius` and `superFlysDoubleNum`. The configuration must use the key, the code the name.
    ConfigNumberEntry* fbConnect_reminderLevelDelay = add("fbConnect_reminder_levels", 10);
    ConfigNumberEntry* fieldSize_width = add("fieldSize_width", 640);
    ConfigNumberEntry* fieldSize_height = add("fieldSize_height", 920);
    ConfigNumberEntry* ballSpeed = add("ballSpeed", 4000);
    ConfigNumberEntry* bubblePointsA = add("ballPointsA", 15);
    ConfigNumberEntry* bubblePointsB = add("ballPointsB", 5);
    ConfigNumberEntry* ballLineGap_TMP = add("", -6);
    ConfigNumberEntry* crabLifetime = add("crabLifetime", 2);
    ConfigNumberEntry* crabMaxCollisions = add("crabMaxCollisions", 2);
    ConfigNumberEntry* flyRadius = add("fly_mathRadius", 15);
    ConfigNumberEntry* flyPoints1 = add("flyPoints1", 25);
    ConfigNumberEntry* flyPoints2 = add("flyPoints2", 50);
    ConfigNumberEntry* flyPoints3 = add("flyPoints3", 0);
    ConfigNumberEntry* superFlyNum = add("superFlyNum", 2);
    ConfigNumberEntry* superFlysDoubleNum = add("superFlyDoubleNum", 12);
    ConfigNumberEntry* superFlyDoubleCooldown = add("superFlyDoubleCooldown", 100);
    ConfigNumberEntry* luckyBaseChance = add("luckyBaseChance", 0);
    ConfigNumberEntry* luckyChanceAddition = add("luckyChanceAddition", 0);
    ConfigNumberEntry* bubbleBuyAmount = add("bubbleBuyAmount", 5);
    ConfigNumberEntry* bubbleBuyCostBase = add("bubbleBuyCostBase", 10);
    ConfigNumberEntry* bubbleBuyCostAddition = add("bubbleBuyCostAddition", 10);
    // This tunable and the next four have no default and read as NaN until the configuration sets
    // them.
    ConfigNumberEntry* gameOverDialogTimer = add("gameOverDialogTimer");
    ConfigNumberEntry* gameOverFragCostBase = add("gameOverFragCostBase");
    ConfigNumberEntry* gameOverFragCostAddition = add("gameOverFragCostAddition");
    ConfigNumberEntry* gameOverTimeoutCostBase = add("gameOverTimeoutCostBase");
    ConfigNumberEntry* gameOverTimeoutCostAddition = add("gameOverTimeoutCostAddition");
    ConfigNumberEntry* livesCost = add("livesCost", 11);

    Table() {
        leftFlyPoints = Value::array();
        leftFlyPoints.push(Value::object({{"x", -110}, {"y", 580}}));
        leftFlyPoints.push(Value::object({{"x", -235}, {"y", 700}}));
        rightFlyPoints = Value::array();
        rightFlyPoints.push(Value::object({{"x", 110}, {"y", 580}}));
        rightFlyPoints.push(Value::object({{"x", 235}, {"y", 700}}));
        // 2 + 2 = 4. Counted once here, so lists set later with another length leave it at 4.
        maxFlyNumber = static_cast<unsigned>(leftFlyPoints.size() + rightFlyPoints.size());
    }
};

Table& table() {
    static Table instance;
    return instance;
}

} // namespace

// The map is const but the entries are not: values can be set through it, while entries cannot be
// added or removed.
const std::map<std::string, std::unique_ptr<ConfigNumberEntry>, std::less<>>& ConfigBubbles::configEntrysList() {
    return table().entries;
}

// `std::less<>` lets the map be searched with a `string_view` without building a string. The match
// is exact, case included.
ConfigNumberEntry* ConfigBubbles::entry(std::string_view key) {
    auto it = table().entries.find(key);
    return it == table().entries.end() ? nullptr : it->second.get();
}

// Each use defines one accessor that returns the `Table` member of the same name. A new tunable
// needs a member in `Table`, a declaration in the header and a line here.
#define TOVIK_ENTRY(name)                                                                                              \
    ConfigNumberEntry& ConfigBubbles::name() {                                                                         \
        return *table().name;                                                                                          \
    }
TOVIK_ENTRY(fbConnect_reward)
TOVIK_ENTRY(ballLine_winBubbleCount)
TOVIK_ENTRY(ballLine_oddNumber)
TOVIK_ENTRY(ballLine_evenNumber)
TOVIK_ENTRY(ballLine_stageVisibleLines)
TOVIK_ENTRY(ballSize_mathRadius)
TOVIK_ENTRY(ballSize_radius)
TOVIK_ENTRY(fbConnect_reminderLevelDelay)
TOVIK_ENTRY(fieldSize_width)
TOVIK_ENTRY(fieldSize_height)
TOVIK_ENTRY(ballSpeed)
TOVIK_ENTRY(bubblePointsA)
TOVIK_ENTRY(bubblePointsB)
TOVIK_ENTRY(ballLineGap_TMP)
TOVIK_ENTRY(crabLifetime)
TOVIK_ENTRY(crabMaxCollisions)
TOVIK_ENTRY(flyRadius)
TOVIK_ENTRY(flyPoints1)
TOVIK_ENTRY(flyPoints2)
TOVIK_ENTRY(flyPoints3)
TOVIK_ENTRY(superFlyNum)
TOVIK_ENTRY(superFlysDoubleNum)
TOVIK_ENTRY(superFlyDoubleCooldown)
TOVIK_ENTRY(luckyBaseChance)
TOVIK_ENTRY(luckyChanceAddition)
TOVIK_ENTRY(bubbleBuyAmount)
TOVIK_ENTRY(bubbleBuyCostBase)
TOVIK_ENTRY(bubbleBuyCostAddition)
TOVIK_ENTRY(gameOverDialogTimer)
TOVIK_ENTRY(gameOverFragCostBase)
TOVIK_ENTRY(gameOverFragCostAddition)
TOVIK_ENTRY(gameOverTimeoutCostBase)
TOVIK_ENTRY(gameOverTimeoutCostAddition)
TOVIK_ENTRY(livesCost)
#undef TOVIK_ENTRY

int ConfigBubbles::ballSize_diameter() {
    // Doubles before the fraction is dropped: a radius of 29 gives 58, and 29.7 gives 59, not 58.
    return loose::toInt32(2 * ballSize_radius().value());
}

// The reference is to the table's own value, so one that is kept shows the new list after a set.
const Value& ConfigBubbles::leftFlyPointsHASH() {
    return table().leftFlyPoints;
}
const Value& ConfigBubbles::rightFlyPointsHASH() {
    return table().rightFlyPoints;
}
// The list is stored as given, with no check of its shape.
void ConfigBubbles::setLeftFlyPointsHASH(Value points) {
    table().leftFlyPoints = std::move(points);
}
void ConfigBubbles::setRightFlyPointsHASH(Value points) {
    table().rightFlyPoints = std::move(points);
}
unsigned ConfigBubbles::maxFlyNumber() {
    return table().maxFlyNumber;
}

} // namespace tovik
