/*
 * Tests how the result of a social sync is merged into the model, and how the context passes
 * server answers to its callers. The merge tests put a player into a `ModelWorld`, feed `complete`
 * a `FacebookSyncData` that starts from `result()`, and then look at the users, friend lists,
 * levels and number of saves. The listener test uses `FakeServer` to raise answers and failures by
 * identifier.
 */
#include <gtest/gtest.h>

#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/support/ModelWorld.h"
#include "online/support/FakeServer.h"
#include "online/sync/FacebookSyncControllerContext.h"
#include "online/sync/FacebookSyncData.h"
#include "platform/core/Json.h"

namespace tovik {
namespace {

using testing::FakeServer;

// Adds nothing to `Object`; it gives the listeners an owner to be registered under.
struct Owner : Object {};

Value profile(const std::string& id, const std::string& name) {
    return Value::object({{"id", id}, {"firstName", name}, {"installed", true}});
}

// A full sync result that tests copy and then spoil or change in one place. It holds deliberate
// overlaps: the player, 100, appears among their own app friends, 201 has both a server state and
// a profile with different names, and 202 has already been gifted.
FacebookSyncData result() {
    FacebookSyncData data;
    data.facebookToken = "a";
    data.serverToken = "s";
    data.godServerState =
        Value::object({{"id", "100"},
                       {"levels", Value::Array{Value::object({{"ident", "1"}, {"points", 3000}, {"starsNum", 1}}),
                                               Value::object({{"ident", "999"}, {"points", 1}})}}});
    data.godSocialState = profile("100", "Sam");
    data.appFriendsSocialState = Value::Array{profile("201", "Mira"), profile("100", "Sam"), profile("202", "Oskar")};
    data.appFriendsServerState = Value::Array{Value::object({{"id", "201"}, {"lives", 3}, {"firstName", "Old"}})};
    data.invitableFriendsSocialState = Value::Array{profile("301", "Tomas")};
    data.giftedFriendsId = Value::Array{"202"};
    return data;
}

class SyncContextTest : public ::testing::Test {
protected:
    testing::ModelWorld world;
    Ref<FakeServer> server = make<FakeServer>();
    int saves = 0;
    // Built from `server` and counting into `saves`, so both are declared before it.
    FacebookSyncControllerContext context{server, [this] { ++saves; }};
    Ref<Owner> owner = make<Owner>();
};

// The device starts with 5000 points and 3 stars on level 1 against the server's 3000 and 1, so a
// merge that simply took the server's levels would show up as a loss.
TEST_F(SyncContextTest, TheMergeMakesFriendsRebuildsTheListsTakesTheServersLevelsAndSaves) {
    auto player = world.addPlayer(
        "device",
        Value::object({{"levels", Value::Array{Value::object({{"ident", "1"}, {"points", 5000}, {"starsNum", 3}})}}}));
    // Added before the merge, so that friend 201 is already known and the test can tell an updated
    // record from a replaced one.
    auto mira = world.addUser("201");

    context.complete(result());

    EXPECT_EQ(world.world->getUserById("201"), mira.get()) << "a known friend keeps its record";
    EXPECT_EQ(mira->lives(), 3);
    EXPECT_EQ(mira->firstName(), "Mira") << "the profile wins over the server's state";
    EXPECT_NE(world.world->getUserById("202"), nullptr);
    EXPECT_NE(world.world->getUserById("301"), nullptr);
    // The record made as "device" is now found under the social id 100: the same object is kept
    // and takes the new id.
    EXPECT_EQ(world.world->getUserById("100"), player.get());
    // The player's own profile was in the list of app friends, and it is left out here.
    EXPECT_EQ(player->appFriendsIDs().value_or(std::vector<std::string>{}), (std::vector<std::string>{"201", "202"}));
    EXPECT_EQ(player->nonAppFriendsIDs().value_or(std::vector<std::string>{}), std::vector<std::string>{"301"});
    // App friends and invitable friends together are 201, 202 and 301; taking away the gifted 202
    // leaves these two.
    EXPECT_EQ(player->nonGiftedFriendsIDs().value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"201", "301"}));
    EXPECT_EQ(player->levels().getLevelByIdent("1")->points(), 5000) << "the device's better pass stays";
    EXPECT_EQ(saves, 1);
}

// The three levels cover the cases of a merge. Level 1 is passed only on the device and stays,
// level 2 is better on the server and rises from 900 to 2500 points, and level 3 is passed only on
// the server and comes in.
TEST_F(SyncContextTest, TheServersLevelsRaiseTheDevicesButNeverTakeAPassOrTheLevelsItOpenedAway) {
    auto player = world.addPlayer(
        "device", Value::object({{"levels", json::parse(R"([{"ident": "1", "points": 5000, "starsNum": 3},
                                                            {"ident": "2", "points": 900, "starsNum": 1},
                                                            {"ident": "3", "points": 0, "starsNum": 0, "attempts": 4}])")
                                                .value()}}));
    FacebookSyncData data = result();
    data.godServerState = Value::object({{"id", "100"},
                                         {"levels", json::parse(R"([{"ident": "1", "points": 0, "starsNum": 0},
                                    {"ident": "2", "points": 2500, "starsNum": 2, "attempts": 0},
                                    {"ident": "3", "points": 1200, "starsNum": 1}])")
                                                        .value()}});
    context.complete(data);
    const auto record = [&](const char* ident) { return player->levels().getLevelByIdent(ident); };
    EXPECT_EQ(record("1")->points(), 5000);
    EXPECT_EQ(record("1")->starsNum(), 3);
    EXPECT_EQ(record("2")->points(), 2500);
    EXPECT_EQ(record("2")->starsNum(), 2);
    EXPECT_EQ(record("3")->starsNum(), 1) << "a pass made elsewhere comes in";
    // The device had 4 attempts on this level; the pass from the server clears them, although its
    // record names no attempts.
    EXPECT_EQ(record("3")->attempts(), 0);
    Value saved = Value::object();
    // Checked in the written form, which is what a save would store: the fourth level was in
    // neither list and exists because the third is now passed.
    player->writeExternal(saved);
    EXPECT_EQ(saved["levels"].size(), 4u) << "levels 1 to 3 and the fourth they opened: " << json::stringify(saved);
}

// Two kinds of bad input are tried: a missing profile and a friend list that is an object instead
// of an array. In both the exception must come before the save callback runs, so `saves` stays 0.
TEST_F(SyncContextTest, AMergeThatCannotBeReadThrowsAndSavesNothing) {
    world.addPlayer("device");
    FacebookSyncData noProfile = result();
    noProfile.godSocialState.reset();
    EXPECT_THROW(context.complete(noProfile), std::exception);
    FacebookSyncData badList = result();
    badList.appFriendsSocialState = Value::object();
    EXPECT_THROW(context.complete(badList), std::exception);
    EXPECT_EQ(saves, 0);
}

TEST_F(SyncContextTest, EachListenerTakesOnlyItsOwnAnswerOrItsOwnFailure) {
    std::vector<std::string> heard;
    // This listener waits for "friends_1", the identifier that the fake server returns, while the
    // one for gifted friends waits for the shared event name.
    context.loadFriendsInfo({"201"}, owner.get(), [&](const Value& states) {
        heard.push_back("friends " + (states.isNull() ? std::string("null") : json::stringify(states)));
    });
    context.getGiftedFriends(owner.get(), [&](const std::optional<std::string>& text) {
        heard.push_back("gifted " + text.value_or("none"));
    });
    // An answer and a failure for another request come first, to show that neither listener takes
    // them.
    server->answer(IServerController::EVENT_SERVER_CHECK_GIFTS, "[]");
    server->answer(std::nullopt, nullptr, IServerController::EVENT_SERVER_CHECK_GIFTS);
    EXPECT_TRUE(heard.empty()) << "a mail check's answer and failure are not theirs";
    // The failure names the friends request, and its listener is still called, with a null value,
    // so the caller learns that nothing will come.
    server->answer(std::nullopt, nullptr, std::string("friends_1"));
    server->answer(IServerController::EVENT_SERVER_GET_GIFTS_FRIENDS, "[\"202\"]");
    // A second answer under the same identifier goes unheard, because the listener is finished
    // after its first.
    server->answer(IServerController::EVENT_SERVER_GET_GIFTS_FRIENDS, "[\"late\"]");
    EXPECT_EQ(heard, (std::vector<std::string>{"friends null", "gifted [\"202\"]"}));
}

} // namespace
} // namespace tovik
