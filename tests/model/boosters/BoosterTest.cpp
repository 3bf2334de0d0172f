/*
 * Tests the booster catalogue and the stock that each user holds, on small model worlds read from
 * JSON. Entries of the configuration become prototypes, and a lock level also registers its
 * booster as that level's start reward. The stock then takes its limit and its lock from the
 * prototype, the lock together with the user's level progress. Change events are counted to show
 * which writes and reads raise them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

// Takes just the JSON array of entries and wraps it in the section that the world reads.
Value boosterConfig(const char* entries) {
    return parse(std::string(R"({"booster_prototypes": )") + entries + "}");
}

TEST(BoosterCatalogue, StatisticNames) {
    const std::pair<const char*, const char*> names[] = {
        {"11", "Penguin"}, {"12", "Toad"}, {"13", "Crab"}, {"14", "Turns"}, {"99", "Unknown"}};
    ModelWorld game(1, boosterConfig(R"([{"ident": "11"}, {"ident": "12"}, {"ident": "13"}, {"ident": "14"},
                                         {"ident": "99"}])"));
    for (const auto& [ident, name] : names) {
        // Ident 99 has a prototype like the others; only its name falls back to "Unknown".
        EXPECT_EQ(game.world->boosterPrototypes().getProtoByIdent(ident)->statisticName(), name);
    }
}

TEST(BoosterCatalogue, AnEntryGivesPacksPricesAndAStartReward) {
    ModelWorld game(10, boosterConfig(R"([{"ident": "11", "lockLevelIdent": "7", "packSize": 3.9,
        "price": {"type": "cash", "value": 10}, "pricePackPlusOne": {"type": "cash", "value": 35},
        "pricePackPlusLife": {"type": "coin", "value": "36"}}])"));
    const BoosterPrototype& penguin = *game.world->boosterPrototypes().getProtoByIdent("11");
    // A pack size of 3.9 is cut to 3, and the extended pack holds one more.
    EXPECT_EQ(penguin.packSize(), 3);
    EXPECT_EQ(penguin.extendedPackSize(), 4);
    // The price is for one piece, so a pack of 3 at 10 each costs 30.
    EXPECT_EQ(penguin.packSize() * penguin.price()->value(), 30);
    EXPECT_EQ(penguin.pricePackPlusLife()->type(), "coin");
    // The value was given as the text "36" and is read as a number.
    EXPECT_EQ(penguin.pricePackPlusLife()->value(), 36);
    // A price missing from the entry is null, while a missing limit is infinite.
    EXPECT_EQ(penguin.pricePackPlusBubbles(), nullptr);
    EXPECT_TRUE(std::isinf(penguin.maxCount()));
    const LevelPrototypeData& seventh = *game.world->levelPrototypes().getProtoByIdent("7");
    EXPECT_EQ(seventh.startRewardBooster().get(), &penguin);
    // The level hands out as many pieces as the pack holds.
    EXPECT_EQ(seventh.startRewardBoosterCount(), 3);
}

TEST(BoosterCatalogue, ASecondEntryReplacesAllButTheLimit) {
    // Must exist before the world, because the messages are logged while the configuration is
    // read.
    LogCapture log;
    ModelWorld game(10, boosterConfig(R"([
        {"ident": "11", "maxCount": 5, "lockLevelIdent": "3", "packSize": 2, "price": {"type": "cash", "value": 1}},
        {"ident": "12", "lockLevelIdent": "4", "packSize": 0},
        {"ident": "13", "lockLevelIdent": "40", "packSize": 2},
        {"ident": "11", "maxCount": 10, "packSize": 6, "pricePackPlusOne": {"type": "gold", "value": 1}}])"));
    auto& catalogue = game.world->boosterPrototypes();
    const BoosterPrototype& penguin = *catalogue.getProtoByIdent("11");
    // The first limit, 5, outlasts the 10 of the second entry. The price and lock level, which
    // that entry lacks, are cleared.
    EXPECT_EQ(penguin.maxCount(), 5);
    EXPECT_EQ(penguin.price(), nullptr);
    // The type "gold" is unknown, so the price is dropped with the log message checked below.
    EXPECT_EQ(penguin.pricePackPlusOne(), nullptr);
    EXPECT_EQ(penguin.lockLevelIdent(), "");
    // Reading the ident again moves its prototype behind 12 and 13, to the end of the children.
    EXPECT_EQ(catalogue.getChildAt(catalogue.numChildren() - 1).get(), &penguin);
    // A read without a lock level keeps the earlier registration; a pack of 0 registers none.
    EXPECT_EQ(game.world->levelPrototypes().getProtoByIdent("3")->startRewardBooster().get(), &penguin);
    EXPECT_EQ(game.world->levelPrototypes().getProtoByIdent("4")->startRewardBooster(), nullptr);
    EXPECT_TRUE(log.saw("lock level '40' of booster 13 is not in the catalogue"));
    EXPECT_TRUE(log.saw("Money type is unknown!"));
}

TEST(BoosterStock, TheLimitCutsTheStockOfAUserOnly) {
    ModelWorld game(5, boosterConfig(R"([{"ident": "11", "maxCount": 5}, {"ident": "12"}])"));
    auto player = game.addPlayer();
    auto ear = make<Counter>();
    ear->listen(*player, DataBaseEvent::CHANGE);
    UserBoosterData& penguins = player->boosters().getBoosterByIdent("11");
    penguins.readExternal(parse(R"({"num": 8})"));
    EXPECT_EQ(penguins.num(), 5);
    penguins.setNum(7);
    EXPECT_EQ(penguins.num(), 5);
    // One change for the read and one for setNum, although the second write is cut to the 5
    // already there.
    EXPECT_EQ(ear->count, 2);
    player->boosters().getBoosterByIdent("12").setNum(1000);
    EXPECT_EQ(player->boosters().getBoosterByIdent("12").num(), 1000);
    // A stock never goes below nothing, nor wraps past the ceiling.
    player->boosters().getBoosterByIdent("0").setNum(-3);
    EXPECT_EQ(player->boosters().getBoosterByIdent("0").num(), 0);
    // The number is too large for a 32-bit integer and ends at the ceiling.
    player->boosters().getBoosterByIdent("12").readExternal(parse(R"({"num": 99999999999})"));
    EXPECT_EQ(player->boosters().getBoosterByIdent("12").num(), loose::MAX_AMOUNT);

    // Without a user there is no limit to apply, so 9 stays although the catalogue allows 5.
    auto loose = make<UserBoosterData>();
    loose->readExternal(parse(R"({"ident": "11", "num": 9})"));
    EXPECT_EQ(loose->num(), 9);
}

TEST(BoosterStock, LocksFollowTheLastOpenLevel) {
    ModelWorld game(40, boosterConfig(R"([{"ident": "11", "lockLevelIdent": "5"},
        {"ident": "12", "lockLevelIdent": "30"}, {"ident": "13", "lockLevelIdent": "x9"}])"));
    auto player = game.addPlayer("p", parse(R"({"levels": [{"ident": "1", "starsNum": 1}, {"ident": "2", "starsNum": 1},
                                                            {"ident": "3", "starsNum": 1}]})"));
    // Three passed levels make the fourth the last open one, still short of lock level 5.
    ASSERT_EQ(player->levels().last()->proto().number(), 4);
    UserBoosterCollection& stock = player->boosters();
    EXPECT_TRUE(stock.getBoosterByIdent("11").isLocked());
    // Passing level 4 opens level 5, which unlocks booster 11.
    player->levels().getLevelByIdent("4")->writePass(1, 1);
    EXPECT_FALSE(stock.getBoosterByIdent("11").isLocked());
    EXPECT_FALSE(stock.getBoosterByIdent("12").isLocked());
    // "x9" names no level and so locks nothing; neither does an ident without a prototype, such as
    // 77.
    EXPECT_FALSE(stock.getBoosterByIdent("13").isLocked());
    EXPECT_FALSE(stock.getBoosterByIdent("77").isLocked());
}

TEST(BoosterStock, EveryUserReadRaisesTheCollectionsChange) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    auto ear = make<Counter>();
    ear->listen(player->boosters(), DataBaseEvent::CHANGE);
    auto onUser = make<Counter>();
    onUser->listen(*player, DataBaseEvent::CHANGE);
    // The record says nothing of boosters, yet the collection raises its change. The user still
    // counts one event, not two.
    player->readExternal(parse(R"({"lives": 1})"));
    EXPECT_EQ(ear->count, 1);
    EXPECT_EQ(onUser->count, 1);
    LogCapture log;
    // The first entry has no ident and is only logged; the second is read although its ident is a
    // number and its amount a text.
    player->readExternal(parse(R"({"boosters": [{"num": 3}, {"ident": 11, "num": "2"}]})"));
    // The record's own bubbling "change" passes the collection too.
    EXPECT_EQ(std::count(ear->targets.begin(), ear->targets.end(), &player->boosters()), 2);
    // One event from the first read and two from the second: the booster record's own and the
    // collection's.
    EXPECT_EQ(ear->count, 3);
    EXPECT_EQ(player->boosters().getBoosterByIdent("11").num(), 2);
    EXPECT_TRUE(log.saw("without an ident"));
}

} // namespace
} // namespace tovik
