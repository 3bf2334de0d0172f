/*
 * Drives a UserData inside a small ModelWorld through the ways its state changes: full and partial
 * reads, setters, and the marking of friends as gifted or invited. It also checks what is written
 * back, how friends are ranked and when the sale pack is offered. Tests that depend on server time
 * or purchase flags install their own objects in GameServices, and the ModelWorld resets those
 * services when it is destroyed. Events are observed from the user, from a friend or from the
 * world, which shows how far each one travels.
 */
#include <gtest/gtest.h>

#include "model/boosters/UserBoosterCollection.h"
#include "model/levels/UserLevelCollection.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"
#include "model/user/MoneyData.h"
#include "model/user/UserSettings.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

// Times are in milliseconds: 24 * 60 * 60 * 1000 = 86400000. Dates in the tests are built by
// subtracting whole days from kNow.
constexpr double kDay = 86400000;
constexpr double kNow = 1700000000000.0;

// A test keeps its pointer after installing the clock, so assigning `now` moves the time the model
// sees without installing it again.
struct FixedClock : IServerClock {
    double now = kNow;
    double serverTime() const override { return now; }
};

struct SalePack : IPurchaseFlags {
    bool on = true;
    bool NEED_SALE_PACK() const override { return on; }
};

TEST(UserData, EveryReadEndsWithOneBubblingChange) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    auto ear = make<Counter>();
    // Changes of the user's parts may bubble to the world as well, so only those whose target is
    // the user itself are counted.
    game.world->addEventListener(DataBaseEvent::CHANGE, ear.get(), [&](Event& event) {
        if (event.target() == player.get()) {
            ear->hear(event);
        }
    });
    // Even a state without any key ends in a change event. The second event comes from setLives,
    // which also cuts 9 down to 5.
    player->readExternal(parse("{}"));
    player->setLives(9);
    EXPECT_EQ(ear->count, 2);
    EXPECT_EQ(player->lives(), 5);
    EXPECT_EQ(ear->phases[0], EventPhase::Bubbling);
}

TEST(UserData, OwnKeysConvertByTheirFieldsType) {
    struct Case {
        const char* state;
        const char* key;
        double expected;
    };
    // Each field has its own rule. Lives are cut to the range 0 to 5. windowsConfig wraps as an
    // unsigned 32-bit number, so 4294967298 - 4294967296 = 2 and -1 becomes 4294967295.
    // hasOpenedLevel goes by truth, so the text "no" is true and an empty text is false. Amounts
    // take no leading digits: "12abc" gives 0.
    const Case cases[] = {
        {R"({"lives": 7})", "lives", 5},
        {R"({"lives": "3"})", "lives", 3},
        {R"({"lives": -2.7})", "lives", 0},
        {R"({"lives": null})", "lives", 0},
        {R"({"lives": "three"})", "lives", 0},
        // Amounts stop at 0 and at the ceiling instead of wrapping round.
        {R"({"cash": 4294967297})", "cash", loose::MAX_AMOUNT},
        {R"({"cash": 2147483648})", "cash", loose::MAX_AMOUNT},
        {R"({"cash": -500})", "cash", 0},
        {R"({"coin": 1e300})", "coin", loose::MAX_AMOUNT},
        {R"({"coin": "12abc"})", "coin", 0},
        {R"({"lastPurchasedSalePack": "1"})", "lastPurchasedSalePack", 1},
        {R"({"lastPurchasedSalePack": "x"})", "lastPurchasedSalePack", 0},
        {R"({"lastPurchasedSalePack": 2.9})", "lastPurchasedSalePack", 2},
        {R"({"windowsConfig": -1})", "windowsConfig", 4294967295.0},
        {R"({"windowsConfig": 4294967298})", "windowsConfig", 2},
        {R"({"hasOpenedLevel": "no"})", "hasOpenedLevel", 1},
        {R"({"hasOpenedLevel": ""})", "hasOpenedLevel", 0},
        {R"({"hasOpenedLevel": null})", "hasOpenedLevel", 0},
        {R"({"lastLifeTimer": "1500.5"})", "lastLifeTimer", 1500.5},
    };
    ModelWorld game(1);
    for (const Case& c : cases) {
        // The starting values differ from the expected ones where a read could be ignored
        // unnoticed: hasOpenedLevel begins as true, so a false afterwards can only come from the
        // state under test.
        auto user = game.addUser("u", parse(R"({"hasOpenedLevel": true, "windowsConfig": 7})"));
        user->readExternal(parse(c.state));
        Value out = Value::object();
        user->writeExternal(out);
        // Booleans are written as booleans, not numbers; they are compared here as 1 and 0.
        EXPECT_EQ(out[c.key].numberOr(out[c.key].boolOr(false) ? 1 : 0), c.expected) << c.state;
    }
}

TEST(UserData, AFreshUserWritesItsDefaultsAndNoReadOnlyKeys) {
    ModelWorld game(3);
    auto user = game.addUser("fresh");
    // Writing goes into an object that already has content: foreign keys survive, while the user's
    // own keys are replaced, so the 99 becomes 0.
    Value out = parse(R"({"other": 1, "cash": 99})");
    user->writeExternal(out);
    EXPECT_EQ(out["other"].numberOr(0), 1);
    EXPECT_EQ(out["cash"].numberOr(-1), 0);
    EXPECT_EQ(out["lives"].numberOr(-1), 0);
    EXPECT_EQ(out["windowsConfig"].numberOr(0), 4294967295.0);
    EXPECT_EQ(out["lastPurchasedSalePack"].numberOr(-1), 0);
    EXPECT_EQ(json::stringify(out["familiarObstacles"]), "[]");
    EXPECT_EQ(json::stringify(out["levels"]), "[]");
    EXPECT_EQ(json::stringify(out["settings"]), R"({"muteMusic":0,"muteSounds":0})");
    // These keys can arrive in a state but must not go back out. The id, first name, app friends
    // and currency belong to the profile, whose own writeExternal throws, so the user cannot
    // simply write it along with its other parts.
    for (const char* key : {"lastLoginTime", "dateCreated", "nonGiftedFriends", "gifts", "cross_promo_config", "id",
                            "firstName", "appFriends", "currency"}) {
        EXPECT_FALSE(out.has(key)) << key;
    }
    EXPECT_TRUE(out["CLIENT_VERSION"].isNull());
    EXPECT_TRUE(out.has("os"));
}

TEST(UserData, PartsKnowTheirUserAndMoneyAndProfileShowThrough) {
    ModelWorld game(2);
    auto user = game.addUser("ab", parse(R"({"cash": 3, "coin": 4, "firstName": "Ann", "lastName": "Lee",
                                            "icon": {"url": "pic"}, "gifts": [{"mid": "m"}]})"));
    EXPECT_EQ(user->levels().user(), user.get());
    EXPECT_EQ(user->boosters().user(), user.get());
    EXPECT_EQ(user->settings().user(), user.get());
    EXPECT_EQ(user->gifts().getById("m")->user(), user.get());
    // This world has no booster catalogue, yet the lookup still gives a booster that knows its
    // user.
    EXPECT_EQ(user->boosters().getBoosterByIdent("11").user(), user.get());
    EXPECT_EQ(user->getMoneyDataByType("cash")->value(), 3);
    EXPECT_EQ(user->getMoneyDataByType("coin")->value(), 4);
    // Without a "name" in the state, the first and last names are joined.
    EXPECT_EQ(user->name(), "Ann Lee");
    EXPECT_EQ(user->icon(), "pic");
    EXPECT_EQ(json::stringify(user->currencyObject()), R"({"usd_exchange":1})");
    EXPECT_FALSE(user->isVirtual());
    EXPECT_TRUE(game.addUser("1")->isVirtual());
    EXPECT_FALSE(game.addUser("")->isVirtual());
}

TEST(UserData, ObstaclesAppendThroughTheUserAndBadListsAreKept) {
    ModelWorld game(1);
    auto player = game.addPlayer("p", parse(R"({"familiarObstacles": ["cactus"]})"));
    player->addFamiliarObstacle("cloud");
    EXPECT_EQ(json::stringify(player->familiarObstacles()), R"(["cactus","cloud"])");
    LogCapture log;
    // Neither the number nor the null replaces its list: the two obstacles stay, the locations
    // remain an array, and two warnings are logged.
    player->readExternal(parse(R"({"familiarObstacles": 3, "familiarLocations": null})"));
    EXPECT_EQ(player->familiarObstacles().size(), 2u);
    EXPECT_TRUE(player->familiarLocations().isArray());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(UserData, MarkingFriendsTakesOneOccurrenceAndTellsTheFriend) {
    ModelWorld game(1);
    auto friendUser = game.addUser("f");
    auto player = game.addPlayer("p", parse(R"({"nonGiftedFriends": ["f", "g", "f"], "nonAppFriends": ["f"]})"));
    auto gifted = make<Counter>();
    gifted->listen(*friendUser, UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST);
    auto invited = make<Counter>();
    invited->listen(*friendUser, UserDataEvent::REMOVE_FROM_NON_INVITED_LIST);
    auto onWorld = make<Counter>();
    onWorld->listen(*game.world, UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST);

    // One call takes out one occurrence: ["f", "g", "f"] becomes ["g", "f"], and "x", which is not
    // in the list, is passed over.
    player->markAsGifted({"f", "x"});
    EXPECT_EQ(*player->nonGiftedFriendsIDs(), (std::vector<std::string>{"g", "f"}));
    player->markAsGifted({"f"});
    // The second "f" went with the call before, so this one finds nothing and raises nothing.
    // Three calls give two events.
    player->markAsGifted({"f"});
    EXPECT_EQ(*player->nonGiftedFriendsIDs(), (std::vector<std::string>{"g"}));
    EXPECT_EQ(gifted->count, 2);
    // The event is raised on the friend and does not bubble, so a listener on the world does not
    // hear it.
    EXPECT_EQ(onWorld->count, 0);
    player->markAsInvited({"f"});
    EXPECT_TRUE(player->nonAppFriendsIDs()->empty());
    EXPECT_EQ(invited->count, 1);

    auto stranger = game.addUser("s");
    // This user was given no list of friends to gift, so there is nothing to take "f" out of, and
    // the friend hears nothing.
    stranger->markAsGifted({"f"});
    stranger->dispatchUserEvent("somethingElse");
    EXPECT_EQ(gifted->count, 2);
}

TEST(UserData, RelevanceByAbsenceThenAge) {
    struct Case {
        double lastSeenDaysAgo;
        double joinedDaysAgo;
        int relevance;
    };
    // Absence is judged first: 20, 30 and 40 days away give 3, and 5 days give 2. Where absence
    // gives nothing, the account's age decides: 5 days old gives 1, while 3, 365 and 400 days give
    // 0. The friend 14 days away gets 1 from its age, so the band that gives 2 ends before 14.
    const Case cases[] = {{20, 400, 3}, {30, 400, 3}, {40, 400, 3}, {5, 400, 2}, {0, 5, 1},
                          {0, 365, 0},  {14, 5, 1},   {3, 400, 0},  {0, 3, 0}};
    ModelWorld game(1);
    auto player = game.addPlayer("p", parse(R"({"appFriends": ["f"]})"));
    for (const Case& c : cases) {
        auto friendUser = game.addUser("f", Value::object({{"lastLoginTime", kNow - c.lastSeenDaysAgo * kDay},
                                                           {"dateCreated", kNow - c.joinedDaysAgo * kDay}}));
        EXPECT_EQ(player->relevanceOf(*friendUser, kNow), c.relevance)
            << c.lastSeenDaysAgo << " days away, " << c.joinedDaysAgo << " days old";
    }
    // A friend without any dates ranks like one long away. "g" has no dates either but is not
    // among the player's app friends, so it gets 0.
    EXPECT_EQ(player->relevanceOf(*game.addUser("f"), kNow), 3);
    EXPECT_EQ(player->relevanceOf(*game.addUser("g"), kNow), 0);
}

TEST(UserData, FriendsByRelevanceComeMostRelevantFirst) {
    ModelWorld game(1);
    auto clock = std::make_shared<FixedClock>();
    GameServices::setServerClock(clock);
    // The accounts are 400 days old so that age adds nothing and absence alone ranks them: a gets
    // 0, b 3, c 2 and d 3. The returned reference is dropped because the world keeps the user.
    const auto away = [&](const std::string& id, double days) {
        game.addUser(id, Value::object({{"lastLoginTime", kNow - days * kDay}, {"dateCreated", kNow - 400 * kDay}}));
    };
    away("a", 0);
    away("b", 20);
    away("c", 5);
    away("d", 20);
    auto player = game.addPlayer("p", parse(R"({"appFriends": ["a", "b", "c", "d"],
        "nonGiftedFriends": ["a", "b", "ghost", "c"], "nonAppFriends": ["d", "a"]})"));
    auto ids = [](const std::vector<UserData*>& users) {
        std::vector<std::string> result;
        for (const UserData* user : users) {
            result.push_back(*user->id());
        }
        return result;
    };
    // The candidates are the friends not yet gifted. "ghost" has no user in the world and is
    // skipped, and d is missing because it is not in that list. The argument only caps the result,
    // so 50 returns all three.
    EXPECT_EQ(ids(player->getFriendsByRelevance(50)), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(ids(player->getFriendsByRelevance(2)), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(player->getFriendsByRelevance(0).empty());

    // The setting is global to the process and has to be put back, or later tests would run with
    // it. At 1 it lets d in, though d is not among the friends not yet gifted.
    const auto saved = ApplicationProperties::ENVIRONMENT_CONFIG;
    ApplicationProperties::ENVIRONMENT_CONFIG = 1;
    // Equal relevance comes as the heap yields it: the later of the two first.
    EXPECT_EQ(ids(player->getFriendsByRelevance(8)), (std::vector<std::string>{"d", "b", "c", "a"}));
    ApplicationProperties::ENVIRONMENT_CONFIG = saved;
}

TEST(UserData, TheSalePackNeedsTheFlagTheWindowAndFourOpenLevels) {
    ModelWorld game(10);
    auto clock = std::make_shared<FixedClock>();
    auto flags = std::make_shared<SalePack>();
    GameServices::setServerClock(clock);
    GameServices::setPurchaseFlags(flags);
    // Three passed levels open a fourth, which is just enough for the offer.
    auto player = game.addPlayer("p", parse(R"({"levels": [{"ident": "1", "starsNum": 1}, {"ident": "2", "starsNum": 1},
                                                            {"ident": "3", "starsNum": 1}]})"));
    // Both ends of the sale window belong to it. The timeout is in seconds and goes negative after
    // the end: one millisecond late gives -0.001.
    clock->now = UserData::SALE_END;
    EXPECT_TRUE(player->hasSalePack());
    EXPECT_EQ(player->saleTimeout(), 0);
    clock->now = UserData::SALE_END + 1;
    EXPECT_FALSE(player->hasSalePack());
    EXPECT_EQ(player->saleTimeout(), -0.001);
    clock->now = UserData::SALE_START;
    EXPECT_TRUE(player->hasSalePack());

    // Turning the pack off is stored as a purchase in lastPurchasedSalePack, which ends the offer
    // even inside the window; turning it on again brings the offer back.
    player->setHasSalePack(false);
    EXPECT_EQ(player->lastPurchasedSalePack(), 1);
    EXPECT_FALSE(player->hasSalePack());
    player->setHasSalePack(true);
    EXPECT_TRUE(player->hasSalePack());
    flags->on = false;
    EXPECT_FALSE(player->hasSalePack());
    flags->on = true;
    // Only level 3 is in this state, and it loses its star. Levels 1 and 2 stay passed, so three
    // levels are open, one too few.
    player->readExternal(parse(R"({"levels": [{"ident": "3", "starsNum": 0}]})"));
    EXPECT_EQ(player->levels().amount(), 3);
    EXPECT_FALSE(player->hasSalePack());
}

TEST(UserData, ANestedReadFromAChangeListenerRaisesItsOwnChangeFirst) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    std::vector<double> timers;
    auto controller = make<Counter>();
    player->addEventListener(DataBaseEvent::CHANGE, controller.get(), [&](Event& event) {
        if (event.target() != player.get()) {
            return;
        }
        // The timer is noted before the nested read. Noted after it, the outer call would already
        // see 1234 and the order of the two changes would be lost.
        timers.push_back(player->lastLifeTimer());
        // The nested read raises a change at once and enters this listener again. By then the
        // timer is 1234, so the condition fails and the recursion ends after one round.
        if (player->lives() < UserData::MAXIMUM_LIVES && player->lastLifeTimer() == 0) {
            player->readExternal(parse(R"({"lastLifeTimer": 1234})"));
        }
    });
    player->setLives(3);
    EXPECT_EQ(timers, (std::vector<double>{0, 1234}));
}

} // namespace
} // namespace tovik
