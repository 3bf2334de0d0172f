/*
 * Checks that a player's saved state and the shipped content files agree with the model. The first
 * two tests feed JSON to a player in a ModelWorld, let it write itself into an empty object and
 * compare the results, once with the seed state from the content folder and once with a state
 * built here. The configuration test loads the shipped settings into process-wide ConfigBubbles
 * entries, so its fixture saves their values before and restores them after. The last test pins
 * the keys of the skin properties. Content is found through TOVIK_CONTENT_DIR, which the build has
 * to define.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ConfigBubbles.h"
#include "model/settings/Properties.h"
#include "model/support/ModelWorld.h"

namespace tovik {
namespace {

using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

// Binary mode keeps line ends as they are on disk. A path that cannot be opened raises no error
// here: the result is an empty string, so a missing file shows up only in the parsing or the
// expectations that follow.
std::string contentFile(const std::string& path) {
    std::ifstream file(std::string(TOVIK_CONTENT_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The device report varies with the machine; a state is compared without it.
Value withoutDevice(Value state) {
    // Each erase has to succeed, so this list also pins that a written state holds all of these
    // keys. A key that is no longer written fails here under its own name.
    for (const char* key : {"avHardwareDisable", "cpuArchitecture", "hasStreamingAudio", "manufacturer", "maxLevelIDC",
                            "os", "playerType", "screenResolutionX", "screenResolutionY", "supports32BitProcesses",
                            "supports64BitProcesses", "version"}) {
        EXPECT_TRUE(state.erase(key)) << key;
    }
    return state;
}

TEST(UserState, TheSeedStateReadsIntoANewPlayerAndWritesBackWithoutItsUnreadKeys) {
    ModelWorld game(10);
    auto player = game.addPlayer("p", parse(contentFile("data/state.json")));
    EXPECT_EQ(player->levels().amount(), 1);
    EXPECT_EQ(player->boosters().list().size(), 12u);
    Value out = Value::object();
    player->writeExternal(out);
    // The comparison is on text, so the order of the keys and the form of the numbers count as
    // much as the values. A new saved property, or one written in another place, needs this string
    // changed too. The windowsConfig value 4294967295 is 2^32 - 1, which a signed 32-bit integer
    // could not hold.
    EXPECT_EQ(json::stringify(withoutDevice(out)),
              R"({"cash":10,"coin":0,"lives":5,"lastLifeTimer":0,"hasOpenedLevel":false,)"
              R"("lastShowInviteWindowTimer":0,"_isCommunityLiked":false,"windowsConfig":4294967295,)"
              R"("hasStarterPack":false,"familiarObstacles":[],"familiarLocations":[],"lastPurchasedSalePack":0,)"
              R"("CLIENT_VERSION":null,"levels":[{"ident":"1","points":0,"starsNum":0,"attempts":0}],"boosters":[)"
              R"({"ident":"0","num":0,"level":0},{"ident":"1","num":0,"level":0},{"ident":"2","num":0,"level":0},)"
              R"({"ident":"3","num":0,"level":0},{"ident":"4","num":0,"level":0},{"ident":"5","num":0,"level":0},)"
              R"({"ident":"6","num":0,"level":0},{"ident":"8","num":0,"level":0},{"ident":"10","num":0,"level":0},)"
              R"({"ident":"11","num":0,"level":0},{"ident":"12","num":0,"level":0},{"ident":"13","num":0,"level":0}],)"
              R"("promo_items":[],"settings":{"muteMusic":0,"muteSounds":0}})");
}

/// A player who has passed every one of 180 levels and holds something of every kind.
Value fullState() {
    Value levels = Value::array();
    for (int number = 1; number <= 180; ++number) {
        // The remainders vary the entries while keeping stars within 1 to 3 and attempts within 0
        // to 3. Level 180, for example, gets 180000 points, 1 + 180 % 3 = 1 star and 180 % 4 = 0
        // attempts.
        levels.push(Value::object({{"ident", std::to_string(number)},
                                   {"points", 1000 * number},
                                   {"starsNum", 1 + number % 3},
                                   {"attempts", number % 4}}));
    }
    Value boosters = Value::array();
    for (const char* ident : {"11", "12", "13", "14"}) {
        boosters.push(Value::object({{"ident", ident}, {"num", 3}, {"level", 0}}));
    }
    // Apart from muteSounds, each value here differs from what the seed test expects to be
    // written, so a property that is compared with this input cannot pass by merely keeping its
    // default.
    Value state = parse(R"({"cash": 250, "coin": 40, "lives": 2, "lastLifeTimer": 1700000000000,
        "hasOpenedLevel": true, "lastShowInviteWindowTimer": 1690000000000, "_isCommunityLiked": true,
        "windowsConfig": 5, "hasStarterPack": true, "familiarObstacles": ["cactus", "cloud", "hive"],
        "familiarLocations": ["01_houses"], "lastPurchasedSalePack": 1, "promo_items": ["spring", "summer"],
        "settings": {"muteMusic": 1, "muteSounds": 0}})");
    state["levels"] = levels;
    state["boosters"] = boosters;
    return state;
}

TEST(UserState, AFullStateSurvivesTheRoundTrip) {
    ModelWorld game(180);
    auto player = game.addPlayer("p", fullState());
    EXPECT_EQ(player->levels().amount(), 180);
    Value first = Value::object();
    player->writeExternal(first);
    // These keys are compared with the input itself. The second pass below could not reveal their
    // loss, because a value dropped in the first reading would be missing from both outputs.
    for (const char* key : {"cash", "lives", "windowsConfig", "familiarObstacles", "promo_items", "settings"}) {
        EXPECT_EQ(first[key], fullState()[key]) << key;
    }
    EXPECT_EQ(first["levels"].size(), 180u);
    // Index 179 holds level 180, so the last entry must keep both its place and all its fields.
    EXPECT_EQ(first["levels"][179], fullState()["levels"][179]);

    // The second reading starts from the model's own output. Equal texts then show that another
    // pass neither adds, drops, reorders nor reformats anything, and that a user made by addUser
    // writes the same properties as one made by addPlayer.
    auto copy = game.addUser("copy", first);
    Value second = Value::object();
    copy->writeExternal(second);
    EXPECT_EQ(json::stringify(withoutDevice(second)), json::stringify(withoutDevice(first)));
}

/// The tunables are process-wide: put them back after reading the shipped configuration.
class ShippedConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the numbers are copied, under their keys; the entries themselves stay shared by the
        // whole process.
        for (const auto& [key, entry] : ConfigBubbles::configEntrysList()) {
            saved_[key] = entry->value();
        }
    }
    void TearDown() override {
        // GoogleTest also calls this after a failed ASSERT in the test body, so later tests still
        // find the old values. Keys that were not listed during SetUp are left as they are.
        for (const auto& [key, value] : saved_) {
            ConfigBubbles::entry(key)->setValue(value);
        }
    }

private:
    std::map<std::string, double> saved_;
};

TEST_F(ShippedConfiguration, ReadsWithItsBoostersRewardsAndRevivePrices) {
    ModelWorld game(0);
    // The capture has to exist before the configuration is read, since the check for "lock level"
    // looks at lines logged during that reading.
    LogCapture log;
    game.world->readConfiguration(parse(contentFile("data/main_config.json")));
    EXPECT_EQ(game.world->levelPrototypes().length(), 180);
    const auto& boosters = game.world->boosterPrototypes();
    const std::pair<const char*, int> packs[] = {{"11", 3}, {"12", 5}, {"13", 3}};
    for (const auto& [ident, pack] : packs) {
        const BoosterPrototype& booster = *boosters.getProtoByIdent(ident);
        EXPECT_EQ(booster.packSize(), pack) << ident;
        for (const auto* price : {&booster.price(), &booster.pricePackPlusOne(), &booster.pricePackPlusLife(),
                                  &booster.pricePackPlusBubbles()}) {
            // This is an ASSERT because the next line dereferences the price; a missing one must
            // end the test instead of crashing it.
            ASSERT_TRUE(*price) << ident;
            EXPECT_EQ((*price)->type(), "cash") << ident;
        }
    }
    // A booster may exist without a price, so code that uses price() has to allow for null.
    EXPECT_EQ(boosters.getProtoByIdent("14")->price(), nullptr);
    // Both sides are pointers: the reward must be the very prototype held by the collection, not
    // an equal copy.
    EXPECT_EQ(game.world->levelPrototypes().getProtoByIdent("9")->startRewardBooster().get(),
              boosters.getProtoByIdent("11"));
    for (ConfigNumberEntry* entry :
         {&ConfigBubbles::gameOverDialogTimer(), &ConfigBubbles::gameOverFragCostBase(),
          &ConfigBubbles::gameOverFragCostAddition(), &ConfigBubbles::gameOverTimeoutCostBase(),
          &ConfigBubbles::gameOverTimeoutCostAddition()}) {
        EXPECT_GT(entry->value(), 0);
    }
    EXPECT_GT(ConfigBubbles::luckyChanceAddition().value(), 0);
    // Every booster opens on a level of the map.
    EXPECT_FALSE(log.saw("lock level"));
    // The root configuration must name the same file that was read above, otherwise the test would
    // be checking settings the program does not load.
    EXPECT_EQ(parse(contentFile("config/root.json"))["game_config"].textOr(""), "data/main_config.json");
}

TEST(ShippedSkin, HoldsEveryKeyWithTheSecretsLeftToTheDeployment) {
    const Properties skin = Properties::fromBytes(contentFile("config/skin.properties"));
    for (const char* key : {"ios.statistic.key",
                            "android.statistic.key",
                            "android.purchase.iab",
                            "facebook.appId",
                            "facebook.openGraphURL",
                            "facebook.openGraphProjectName",
                            "map.level.button.locked",
                            "map.level.button.current",
                            "map.level.button.good",
                            "map.level.button.best",
                            "map.level.button.scale.web",
                            "map.level.button.scale.mobile",
                            "map.level.button.pivotX",
                            "map.level.button.pivotY",
                            "map.level.label.pressedY",
                            "map.level.label.pivotX",
                            "map.level.label.pivotY",
                            "map.level.stars.y",
                            "map.level.character.x",
                            "map.level.character.y",
                            "map.level.friends.x",
                            "map.level.friends.y",
                            "map.level.friends.avatar.size",
                            "map.limiter.fontSize",
                            "map.limiter.fontColor",
                            "map.limiter.fontOutlineColor",
                            "map.limiter.padding",
                            "scene.character.height",
                            "scene.character",
                            "scene.bubble.black.scale",
                            "scene.bubble.fraglie.scale",
                            "scene.bubble.gameover.scale",
                            "scene.bubble.ice.scale",
                            "scene.bubble.spawner.scale",
                            "scene.bubble.bonus.label.offset",
                            "scene.friend.randomizer.uncolorized",
                            "scene.interface.boosters.gap",
                            "scene.interface.bubbleCounter.x",
                            "scene.interface.bubbleCounter.y"}) {
        EXPECT_TRUE(skin.has(key)) << key;
    }
    // The list above has 39 names and each was found, so a total of 39 means the file holds no
    // further key. Adding a key to the skin requires extending the list and this count together.
    EXPECT_EQ(skin.values().size(), 39u);
    for (const char* secret :
         {"ios.statistic.key", "android.statistic.key", "android.purchase.iab", "facebook.appId"}) {
        EXPECT_EQ(skin.getValueOrDie(secret), "") << secret;
    }
    EXPECT_EQ(skin.getValueOrDie("facebook.openGraphURL").back(), '/');
    // Properties keeps its values as text, so the height is compared with a string and not with a
    // number.
    EXPECT_EQ(skin.getValueOrDie("scene.character.height"), "160");
}

} // namespace
} // namespace tovik
