#include <gtest/gtest.h>

#include "model/levels/UserLevelCollection.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::ModelWorld;
using testing::parse;

std::vector<int> numbers(const std::vector<UserLevelData*>& records) {
    std::vector<int> result;
    for (const UserLevelData* record : records) {
        result.push_back(record->proto().number());
    }
    return result;
}

std::vector<std::string> ids(const std::vector<UserData*>& users) {
    std::vector<std::string> result;
    for (const UserData* user : users) {
        result.push_back(*user->id());
    }
    return result;
}

TEST(LevelProgress, PassesOpenTheNextLevelAndKeepTheBestResult) {
    ModelWorld game(10);
    auto player = game.addPlayer("p", parse(R"({"levels": [{"ident": "1", "points": 0, "starsNum": 0}]})"));
    UserLevelCollection& levels = player->levels();
    EXPECT_EQ(numbers(levels.unlocked()), (std::vector<int>{1}));
    EXPECT_EQ(levels.last()->proto().number(), 1);
    EXPECT_EQ(levels.starsNum(), 0);

    UserLevelData& first = *levels.getLevelByIdent("1");
    first.writePass(500, 2);
    EXPECT_EQ(first.points(), 500);
    EXPECT_EQ(first.attempts(), 0);
    EXPECT_EQ(numbers(levels.unlocked()), (std::vector<int>{1, 2}));
    EXPECT_EQ(levels.last()->starsNum(), 0);
    EXPECT_EQ(player->stars(), 2);

    first.writePass(300, 3);
    EXPECT_EQ(first.points(), 500);
    EXPECT_EQ(first.starsNum(), 3);
    first.writePass(900, 1);
    EXPECT_EQ(first.points(), 900);
    EXPECT_EQ(first.starsNum(), 3);

    UserLevelData& second = *levels.last();
    second.writeLose();
    second.writeLose();
    EXPECT_EQ(second.attempts(), 2);
    second.writePass(10, 1);
    EXPECT_EQ(second.attempts(), 0);
    EXPECT_EQ(second.inSessionPlayCount(), 3);
    EXPECT_EQ(levels.amount(), 3);
}

TEST(LevelProgress, EveryReadRaisesOneChangeThatStaysOnTheRecord) {
    ModelWorld game(3);
    auto player = game.addPlayer();
    auto onRecord = make<Counter>();
    auto onUser = make<Counter>();
    UserLevelData& first = *player->levels().getLevelByIdent("1");
    onRecord->listen(first, DataBaseEvent::CHANGE);
    onUser->listen(*player, DataBaseEvent::CHANGE);
    first.writePass(1, 1);
    first.writeLose();
    first.readExternal(parse("{}"));
    EXPECT_EQ(onRecord->count, 3);
    EXPECT_EQ(onUser->count, 0);
    EXPECT_THROW(first.readExternal(parse(R"({"ident": "2", "points": 9})")), ArgumentError);
    EXPECT_EQ(first.points(), 1);
    EXPECT_EQ(onRecord->count, 3);
}

TEST(LevelProgress, ServerEntriesReplaceLocalValuesAndUnknownLevelsAreDropped) {
    ModelWorld game(10);
    auto player = game.addPlayer();
    UserLevelData& third = *player->levels().getLevelByIdent("3");
    third.writePass(500, 2);
    third.writeLose();
    player->readExternal(parse(R"({"levels": [{"ident": "3", "points": 100, "starsNum": 1},
                                              {"ident": "99", "points": 5, "starsNum": 3}]})"));
    EXPECT_EQ(third.points(), 100);
    EXPECT_EQ(third.starsNum(), 1);
    EXPECT_EQ(third.attempts(), 1);
    EXPECT_EQ(player->levels().getLevelByIdent("99"), nullptr);
    // The pass of level 3 counts the two before it as passed.
    EXPECT_EQ(player->levels().numChildren(), 3);
}

TEST(LevelProgress, OnlyTheRunFromLevelOneIsOpenAndWritten) {
    ModelWorld game(12);
    auto player = game.addPlayer("p", parse(R"({"levels": [
        {"ident": "1", "points": 10, "starsNum": 1}, {"ident": "2", "points": 10, "starsNum": 2},
        {"ident": "3", "points": 0, "starsNum": 0}, {"ident": "5", "points": 0, "starsNum": 0}]})"));
    EXPECT_EQ(numbers(player->levels().unlocked()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(player->levels().getLevelByIdent("5")->isUnlocked());
    Value out = Value::object();
    player->writeExternal(out);
    EXPECT_EQ(json::stringify(out["levels"]), R"([{"ident":"1","points":10,"starsNum":1,"attempts":0},)"
                                              R"({"ident":"2","points":10,"starsNum":2,"attempts":0},)"
                                              R"({"ident":"3","points":0,"starsNum":0,"attempts":0}])");

    // A passed level beyond a gap was reached through the levels of the gap: none of it is lost.
    auto beyond = game.addUser("beyond", parse(R"({"levels": [{"ident": "1", "starsNum": 1},
        {"ident": "10", "points": 70, "starsNum": 3}]})"));
    EXPECT_EQ(numbers(beyond->levels().unlocked()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    auto fresh = game.addUser("nobody");
    Value empty = Value::object();
    fresh->levels().writeExternal(empty);
    EXPECT_EQ(json::stringify(empty), R"({"levels":[]})");
}

TEST(LevelProgress, TheCrownGoesToTheBestAmongTheAppFriends) {
    ModelWorld game(5);
    auto passedWith = [&](const std::string& id, int points) {
        return game.addUser(id,
                            Value::object({{"levels", Value(Value::Array{Value::object(
                                                          {{"ident", "1"}, {"points", points}, {"starsNum", 1}})})}}));
    };
    auto a = passedWith("a", 900), b = passedWith("b", 700), c = passedWith("c", 750);
    auto stuck = game.addUser("stuck", parse(R"({"levels": [{"ident": "1", "points": 0, "starsNum": 0}]})"));
    auto player = game.addPlayer("p", parse(R"({"appFriends": ["a", "b", "ghost", "stuck"]})"));
    UserLevelData& mine = *player->levels().getLevelByIdent("1");
    EXPECT_FALSE(mine.isCrowned());
    mine.writePass(800, 1);
    EXPECT_FALSE(mine.isCrowned());
    EXPECT_EQ(ids(mine.getFriendsPassThisLevel()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ids(mine.getFriendsStuckOnThisLevel()), (std::vector<std::string>{"stuck"}));

    player->readExternal(parse(R"({"appFriends": ["c", "b"]})"));
    EXPECT_TRUE(mine.isCrowned());
    EXPECT_EQ(ids(mine.getFriendsPassThisLevel()), (std::vector<std::string>{"c", "b"}));

    UserLevelData& loner = *a->levels().getLevelByIdent("1");
    EXPECT_TRUE(loner.getFriendsPassThisLevel().empty());
    EXPECT_TRUE(loner.getFriendsStuckOnThisLevel().empty());
    EXPECT_TRUE(loner.isCrowned());
}

} // namespace
} // namespace tovik
