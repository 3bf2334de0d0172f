#include <gtest/gtest.h>

#include <string>

#include "model/boosters/UserBoosterCollection.h"
#include "model/levels/UserLevelCollection.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "model/utils/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

Value boosters() {
    return parse(R"({"booster_prototypes": [{"ident": "11", "maxCount": 5}, {"ident": "12"}]})");
}

/// The passed levels that a user's state, as saved, holds.
int passedInSave(UserData& user) {
    Value saved = Value::object();
    user.writeExternal(saved);
    int passed = 0;
    for (const Value& entry : saved["levels"].items()) {
        const double stars = entry["starsNum"].numberOr(-1);
        EXPECT_GE(stars, 0) << json::stringify(entry);
        EXPECT_LE(stars, 3) << json::stringify(entry);
        passed += stars > 0 ? 1 : 0;
    }
    return passed;
}

// Whatever a level entry holds, its stars stay 0 to 3 and the levels after a damaged one stay passed: a level can be
// passed only after the one before it.
TEST(HostileState, NoEntryLosesAPassedLevelOrLeavesStarsOutOfRange) {
    struct Case {
        const char* first;
        int passed;
    };
    const Case cases[] = {
        {R"({"ident": "1", "starsNum": -7})", 10},
        {R"({"ident": "1", "starsNum": "x"})", 10},
        {R"({"ident": "1", "starsNum": null})", 10},
        {R"({"ident": "1", "starsNum": 2147483648})", 10},
        {R"({"ident": "1", "starsNum": 99, "points": -5, "attempts": 1e300})", 10},
        {R"({"ident": "1", "starsNum": 2})", 10},
    };
    for (const Case& c : cases) {
        ModelWorld game(20);
        LogCapture log;
        std::string levels = std::string("[") + c.first;
        for (int n = 2; n <= 10; ++n) {
            levels += R"(, {"ident": ")" + std::to_string(n) + R"(", "starsNum": 3})";
        }
        auto player = game.addPlayer("p", parse(R"({"levels": )" + levels + "]}"));
        EXPECT_EQ(passedInSave(*player), c.passed) << c.first;
        EXPECT_EQ(player->levels().amount(), 11) << c.first;
        UserLevelData& first = *player->levels().getLevelByIdent("1");
        EXPECT_GE(first.points(), 0);
        EXPECT_GE(first.attempts(), 0);
        EXPECT_LE(first.attempts(), loose::MAX_AMOUNT);
    }
}

// The booster records that a state or a reply may bring are bounded, and only the catalogue's boosters are kept:
// twenty thousand records of different idents leave the stock as it was, but for the warning.
TEST(HostileState, BoosterRecordsAreBoundedAndUnknownIdentsRefused) {
    ModelWorld game(5, boosters());
    LogCapture log;
    std::string records = R"([{"ident": "11", "num": 99999999999}, {"ident": "12", "num": -5},
        {"ident": "../../x", "num": 9})";
    for (int n = 0; n < 20000; ++n) {
        records += R"(, {"ident": "b)" + std::to_string(n) + R"(", "num": 1})";
    }
    auto player = game.addPlayer("p", parse(R"({"boosters": )" + records + "]}"));
    const auto stock = player->boosters().list();
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(player->boosters().getBoosterByIdent("11").num(), 5) << "cut to the booster's limit";
    EXPECT_EQ(player->boosters().getBoosterByIdent("12").num(), 0);
    EXPECT_TRUE(log.saw("booster '../../x' is not in the catalogue"));
    EXPECT_TRUE(log.saw("the 19003 after the first 1000 are dropped"));
}

// What a mail gives is checked as the mail is read: a negative gift and an unknown booster are refused, a huge one
// stops at the ceiling.
TEST(HostileState, AMailsGiftsAreCheckedAsTheyAreRead) {
    ModelWorld game(5, boosters());
    LogCapture log;
    auto player = game.addPlayer();
    player->gifts().readExternal(parse(R"({"gifts": [
        {"mid": "a", "cash": 2147483647}, {"mid": "b", "cash": -500}, {"mid": "c", "boosters": "12|99999999999"},
        {"mid": "d", "boosters": "../../x|3"}, {"mid": "e", "boosters": "12|-4"}, {"mid": "f", "lives": -1},
        {"mid": "g", "cash": "lots"}]})"));
    UserGiftsCollection& box = player->gifts();
    EXPECT_EQ(box.getById("a")->attachedMoney()->value(), loose::MAX_AMOUNT);
    EXPECT_EQ(box.getById("b")->attachedMoney(), nullptr);
    EXPECT_EQ(box.getById("c")->attachedBooster()->num(), loose::MAX_AMOUNT);
    EXPECT_EQ(box.getById("d")->attachedBooster(), nullptr);
    EXPECT_EQ(box.getById("e")->attachedBooster(), nullptr);
    EXPECT_EQ(box.getById("f")->attachedLives(), 0);
    EXPECT_EQ(box.getById("g")->attachedMoney(), nullptr);
    EXPECT_TRUE(log.saw("booster '../../x' is not in the catalogue; refused"));
    EXPECT_TRUE(log.saw("-500 is no amount that can be given; refused"));
}

// A list of mails, of friends' ids or of level entries is read only up to its bound, with a warning for the rest.
TEST(HostileState, ListsAreReadUpToTheirBounds) {
    ModelWorld game(5);
    LogCapture log;
    Value mails = Value::array();
    Value ids = Value::array();
    Value levels = Value::array();
    for (int n = 0; n < 20000; ++n) {
        mails.push(Value::object({{"mid", std::to_string(n)}, {"lives", 1}}));
        ids.push(std::to_string(n));
        levels.push(Value::object({{"ident", "1"}, {"starsNum", 1}}));
    }
    auto player = game.addPlayer("p", Value::object({{"gifts", mails}, {"appFriends", ids}, {"levels", levels}}));
    EXPECT_EQ(player->gifts().numChildren(), static_cast<int>(UserGiftsCollection::MAX_MAILS));
    EXPECT_EQ(player->appFriendsIDs()->size(), field::MAX_IDS);
    EXPECT_TRUE(log.saw("'levels' holds 20000 entries; the 10000 after the first 10000 are dropped"));
    EXPECT_EQ(player->levels().amount(), 2);
}

} // namespace
} // namespace tovik
