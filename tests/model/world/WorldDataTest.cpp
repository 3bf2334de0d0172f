/*
 * Tests WorldData as the root of the model: the fixed order of its own children, its index of
 * users by id, and the link a user gets to its world. The tests add, remove and re-add users,
 * showing that the link follows membership while the index keeps what it once recorded.
 */
#include <gtest/gtest.h>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/catalogues/PrototypeCatalogue.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/mail/DailyBonusData.h"
#include "model/promo/PromoPrototypesCollectionData.h"
#include "model/settings/GameSettings.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::ModelWorld;

TEST(WorldData, HoldsItsSevenPartsInOrder) {
    auto world = make<WorldData>();
    // An ASSERT, so that the lookups by position below run only when all seven children exist.
    ASSERT_EQ(world->numChildren(), 7);
    EXPECT_EQ(world->getChildAt(0).get(), &world->levelPrototypes());
    EXPECT_EQ(world->getChildAt(1).get(), &world->boosterPrototypes());
    EXPECT_EQ(world->getChildAt(2).get(), &world->collectionPrototypes());
    EXPECT_EQ(world->getChildAt(3).get(), &world->comixPrototypes());
    EXPECT_EQ(world->getChildAt(4).get(), &world->promoPrototypes());
    EXPECT_EQ(world->getChildAt(5).get(), &world->gameSettings());
    EXPECT_EQ(world->getChildAt(6).get(), &world->dailyBonus());
    EXPECT_EQ(world->god(), nullptr);
    auto root = make<DataBase>();
    root->addChild(world);
    auto user = make<UserData>(false);
    world->addChild(user);
    EXPECT_EQ(user->toString(), "[DataBase].[WorldData].[UserData]");
}

TEST(WorldData, IndexesUsersByTheIdTheyHadWhenAddedAndNeverForgets) {
    ModelWorld game(1);
    auto first = game.addUser("42");
    auto second = game.addUser("42");
    // When two users share an id, the later one takes over the index entry, but the first stays a
    // child and stays linked.
    EXPECT_EQ(game.world->getUserById("42"), second.get());
    EXPECT_EQ(first->worldData(), game.world.get());
    EXPECT_EQ(first->parent(), game.world.get());

    game.world->removeChild(second.get());
    EXPECT_EQ(second->worldData(), nullptr);
    // Removal clears the user's link to the world, yet the index still finds the user.
    EXPECT_EQ(game.world->getUserById("42"), second.get());

    auto player = game.addPlayer("a");
    // Reading a new id does not touch the index, so "b" is unknown until the player is added
    // again. After that both "a" and "b" lead to the same player.
    player->readExternal(testing::parse(R"({"id": "b"})"));
    EXPECT_EQ(game.world->getUserById("b"), nullptr);
    game.world->removeChild(player.get());
    EXPECT_EQ(game.world->god(), player.get());
    game.world->addChild(player);
    EXPECT_EQ(game.world->getUserById("a"), player.get());
    EXPECT_EQ(game.world->getUserById("b"), player.get());
    EXPECT_EQ(UserData::current(), player.get());

    auto nameless = make<UserData>(false);
    game.world->addChild(nameless);
    // A user without an id is added as a child but gets no index entry.
    EXPECT_EQ(game.world->getUserById(""), nullptr);
}

TEST(WorldData, LinksBeforeOtherListenersHearTheAddition) {
    ModelWorld game(1);
    auto user = make<UserData>(false);
    WorldData* seen = nullptr;
    auto ear = make<Counter>();
    // The listener reads the link during the event itself, so the world must have set it before
    // this listener is called.
    game.world->addEventListener(DataBaseEvent::ADDED, ear.get(), [&](Event&) { seen = user->worldData(); });
    game.world->addChild(user);
    EXPECT_EQ(seen, game.world.get());
}

} // namespace
} // namespace tovik
