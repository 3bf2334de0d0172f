/*
 * Checks what purchases and level results do to a player's money, lives, boosters and level
 * record, and what they report. The Purchases fixture builds a small world with one player and
 * gives the buy controller callbacks that count saves and keep the offered purchase, so a test
 * decides when an offer is taken up. Results adds a helper that puts a finished play through
 * LevelResult::write against the same player, report list and save counter. Reports turns a
 * tracked event into one line of text, which lets a test compare reports in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "shell/ShellAnalytics.h"
#include "shell/controllers/BuyController.h"
#include "shell/level/LevelResult.h"

namespace tovik::testing {
namespace {

/// Remembers every report as "name level value st1 st2".
class Reports final : public IShellAnalytics {
public:
    void trackEvent(const std::string& name, double level, double value, std::optional<std::string> st1,
                    std::optional<std::string> st2, std::optional<std::string>) override {
        // NaN stands for a number that was not given and is shown as "-", since JSON has no form
        // for it. Whole numbers come out without a decimal point: 15.0 reads "15".
        auto number = [](double n) { return std::isnan(n) ? std::string("-") : json::stringify(Value(n)); };
        // Name "Penguin", level 0, no value and the texts "InAppPurchases" and "click" give
        // "Penguin 0 - InAppPurchases click". The third text is dropped, so the tests cannot see
        // it.
        events.push_back(name + " " + number(level) + " " + number(value) + " " + st1.value_or("-") + " " +
                         st2.value_or("-"));
    }
    void trackUserInformation(const Value&) override {}
    void saveScore(int score) override { scores.push_back(score); }
    void postNewObstacle(const std::string& title, const std::string&, const std::string&, bool) override {
        // Obstacle and booster posts share this list, so its size counts both kinds.
        stories.push_back(title);
    }
    void postNewBooster(const std::string& title, const std::string&, const std::string&, bool) override {
        stories.push_back(title);
    }
    std::vector<std::string> events;
    std::vector<int> scores;
    std::vector<std::string> stories;
};

// The sums in the tests rest on booster 11: unlocked at level 3, 5 for one, 3 in a pack, 12 and 14
// for the larger offers. Booster 12 leaves out the maximum and both of those offers.
Value config() {
    return json::parse(R"({"booster_prototypes": [
        {"ident": "11", "lockLevelIdent": "3", "packSize": 3, "maxCount": 10, "price": {"type": "cash", "value": 5},
         "pricePackPlusLife": {"type": "cash", "value": 12}, "pricePackPlusOne": {"type": "cash", "value": 14}},
        {"ident": "12", "lockLevelIdent": "1", "packSize": 2, "price": {"type": "cash", "value": 4}}]})")
        .value();
}

class Purchases : public ::testing::Test {
protected:
    // The player has to exist before the controller, which is given a reference to it. The
    // callbacks capture the fixture and write straight into its fields.
    Purchases() {
        god = game.addPlayer("player", Value::object({{"cash", 20}, {"lives", 2}}));
        buy = make<BuyController>(
            nullptr, *god, [this] { ++saves; }, reports,
            [this](const BoosterPrototype& booster, BuyController::Bought bought) {
                offered.push_back(booster.ident());
                // Nothing is paid at this point: the purchase waits until a test calls the stored
                // function with the booster.
                offer = std::move(bought);
            });
    }
    [[nodiscard]] int cash() const { return god->getMoneyDataByType("cash")->value(); }
    [[nodiscard]] int held(const char* ident) const { return god->boosters().getBoosterByIdent(ident).num(); }

    ModelWorld game{5, config()};
    Ref<UserData> god;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    Ref<BuyController> buy;
    std::vector<std::string> offered;
    BuyController::Bought offer;
    int saves = 0;
};

TEST_F(Purchases, APackIsOfferedOnlyWithNoneHeldAndItsBuyTakesPriceTimesPackAndSaves) {
    buy->buyBoosterByBubbleIdent("penguin");
    ASSERT_EQ(offered, (std::vector<std::string>{"11"}));
    ASSERT_TRUE(offer);
    // Taking up the offer charges the single price for each booster of the pack: 5 * 3 = 15, which
    // leaves 5 of the 20.
    offer(*game.world->boosterPrototypes().getProtoByIdent("11"));
    EXPECT_EQ(cash(), 5);
    EXPECT_EQ(held("11"), 3);
    EXPECT_EQ(saves, 1);
    // The click carries no sum, hence its "-"; the completed purchase carries the 15 paid.
    EXPECT_EQ(reports->events,
              (std::vector<std::string>{"Penguin 0 - InAppPurchases click", "Penguin 0 15 InAppPurchases complete"}));
    buy->buyBoosterByBubbleIdent("penguin");
    buy->buyBoosterByBubbleIdent("dragon");
    EXPECT_EQ(offered.size(), 1u) << "held already, or unknown: no offer";
}

TEST_F(Purchases, EveryPriceThatThePlayerCannotPayChangesNothing) {
    const MoneyData price("cash", 21);
    EXPECT_FALSE(buy->buyBubbles(price));
    EXPECT_FALSE(buy->buyRevive(price));
    EXPECT_FALSE(buy->buyLives(price));
    // This refusal is not for want of cash, as the prices of booster 11 fit into the 20 held: 15
    // for a plain pack, 12 and 14 for the larger offers. The kind "other" sets it apart from the
    // calls with "life" and "free" that succeed in the next test.
    EXPECT_FALSE(buy->buyBoosterPropose(*game.world->boosterPrototypes().getProtoByIdent("11"), "other"));
    EXPECT_EQ(cash(), 20);
    EXPECT_EQ(god->lives(), 2);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(buy->buyBubbles(MoneyData("cash", 20))) << "exactly the price held";
    EXPECT_EQ(cash(), 0);
}

TEST_F(Purchases, LivesAreFilledOnlyBelowFullAndTheOfferOfAPackWithALifeKeepsFive) {
    // One payment fills the lives from two to five, and 20 - 11 leaves 9.
    EXPECT_TRUE(buy->buyLives(MoneyData("cash", 11)));
    EXPECT_EQ(god->lives(), 5);
    EXPECT_EQ(cash(), 9);
    EXPECT_FALSE(buy->buyLives(MoneyData("cash", 1))) << "at full lives the money stays";
    EXPECT_EQ(cash(), 9);
    // With 30 in cash the first offer leaves 30 - 12 = 18, still enough for the 14 of the other
    // one.
    god->readExternal(Value::object({{"cash", 30}}));
    EXPECT_TRUE(buy->buyBoosterPropose(*game.world->boosterPrototypes().getProtoByIdent("11"), "life"));
    EXPECT_EQ(held("11"), 3);
    // The life that comes with the pack does not lift the count above five, yet the full 12 is
    // taken.
    EXPECT_EQ(god->lives(), 5);
    EXPECT_EQ(cash(), 18);
    EXPECT_TRUE(buy->buyBoosterPropose(*game.world->boosterPrototypes().getProtoByIdent("11"), "free"));
    // This offer adds the pack of 3 and one more: 3 + 4 = 7, below the maximum of 10.
    EXPECT_EQ(held("11"), 7);
}

class Results : public Purchases {
protected:
    static LevelPlay play(const char* ident, std::optional<std::string> status, int points, int stars) {
        LevelPlay p;
        p.ident = ident;
        p.status = std::move(status);
        p.points = points;
        p.litStars = stars;
        return p;
    }
    void write(const LevelPlay& p) {
        LevelResult::write(*god, p, *reports, nullptr, [this] { ++saves; });
    }
};

TEST_F(Results, AFirstPassWritesTheBestGrantsTheNextLevelsBoosterAndReports) {
    // One penguin is held beforehand, so the count tells adding from overwriting: 1 + 3 = 4, where
    // overwriting would leave 3.
    god->readExternal(
        Value::object({{"hasOpenedLevel", true}, {"boosters", json::parse(R"([{"ident": "11", "num": 1}])").value()}}));
    LevelPlay first = play("2", "good", 4200, 2);
    first.obstacles = {"cloud", "hive"};
    write(first);
    UserLevelData* record = god->levels().getLevelByIdent("2");
    EXPECT_EQ(record->points(), 4200);
    EXPECT_EQ(record->starsNum(), 2);
    EXPECT_EQ(held("11"), 4) << "level 3 unlocks the penguin, a pack of 3 on top of the one held";
    EXPECT_FALSE(god->hasOpenedLevel());
    EXPECT_EQ(saves, 1);
    // A post about the granted booster would land in the same list and make three.
    EXPECT_EQ(reports->stories.size(), 2u) << "two obstacles met for the first time";
    ASSERT_EQ(reports->events.size(), 4u);
    // The first three reports are compared by their beginnings, which fixes their order and leaves
    // their values open.
    EXPECT_EQ(reports->events[0].substr(0, 5), "cash ");
    EXPECT_EQ(reports->events[1].substr(0, 6), "stars ");
    EXPECT_EQ(reports->events[2].substr(0, 17), "Level_Complete 4 ");
    EXPECT_EQ(reports->events[3], "Level_Win 2 - Level TimeLine");

    // Emptying both lists lets the second pass be counted by itself, while the player's record
    // carries on.
    reports->events.clear();
    reports->stories.clear();
    LevelPlay second = play("2", "good", 5000, 2);
    second.obstacles = {"cloud"};
    write(second);
    // The pointer taken after the first pass shows the new points, so the record is updated in
    // place.
    EXPECT_EQ(record->points(), 5000);
    EXPECT_EQ(held("11"), 4) << "no booster on a second pass";
    EXPECT_TRUE(reports->stories.empty());
    EXPECT_EQ(reports->events.size(), 2u) << "no cash and stars reports on a second pass";
}

TEST_F(Results, EveryLossCostsAnAttemptAndALifeButNeverBelowNone) {
    // Three losses meet two lives: 2, 1, 0 and 0 again, while the attempts go on to 3. A play with
    // no status at all counts as a loss too.
    for (const std::optional<std::string>& status :
         {std::optional<std::string>("bad_quit"), std::optional<std::string>("bad_no_stars"),
          std::optional<std::string>()}) {
        write(play("1", status, 900, 0));
    }
    EXPECT_EQ(god->levels().getLevelByIdent("1")->attempts(), 3);
    EXPECT_EQ(god->lives(), 0);
    EXPECT_EQ(reports->events.back(), "Level_Loose 1 - Level TimeLine");
    EXPECT_EQ(saves, 3);
    EXPECT_FALSE(LevelResult::winInfo(*god, play("1", "bad_quit", 0, 0)));
}

TEST_F(Results, APlayOfALevelOutsideTheCatalogueStillClosesTheOpenLevelAndSaves) {
    god->readExternal(Value::object({{"hasOpenedLevel", true}}));
    // The status says the level was passed, but with no entry for 999 there is nothing to report.
    write(play("999", "good", 4200, 2));
    EXPECT_FALSE(god->hasOpenedLevel()) << "else the next start would take a life for it";
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(god->lives(), 2);
    EXPECT_TRUE(reports->events.empty());
}

} // namespace
} // namespace tovik::testing
