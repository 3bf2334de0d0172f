#include "FieldFixture.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

const std::vector<std::string> kTwoRedsLeft{"0", "0", "-", "1", "1", "1", "1", "1", "1", "1", "1"};

TEST(Shot, LastShotIsJudgedOnlyOnceItIsOver) {
    // The first shot pops the reds and cuts two bubbles loose; they are still falling when the last shot flies.
    std::vector<std::string> second(10, "-");
    second[0] = "3";
    std::vector<std::string> third(11, "-");
    third[0] = "3";
    // The rest of the ceiling alternates, so that the last shot pops nothing.
    std::vector<std::string> top{"0", "0", "-", "4", "5", "4", "5", "4", "5", "4", "5"};
    FieldFixture f(levelText({top, second, third}, 2, 100, {"0", "3"}));
    int zeroWhileOpen = 0;
    f.scene->addEventListener(GameSceneEvent::BUBBLES_ZERO, f.scene.get(), [&](Event&) {
        if (f.scene->shot().unresolved() || !f.scene->liveObjects().empty()) {
            ++zeroWhileOpen;
        }
    });
    f.frames(71);
    f.aimAt({145, 29});
    f.scene->fireCannonZoneClick();
    ASSERT_TRUE(f.untilArmed());
    ASSERT_FALSE(f.scene->liveObjects().empty());
    // Off the walls, so that the shot flies longer than the loose bubbles fall.
    f.aimAt({0, 600});
    f.scene->fireCannonZoneClick();
    EXPECT_EQ(f.count(GameSceneEvent::FIRE), 2);
    f.frames(600);
    EXPECT_TRUE(f.scene->liveObjects().empty());
    EXPECT_EQ(zeroWhileOpen, 0);
    EXPECT_EQ(f.count(GameSceneEvent::BUBBLES_ZERO), 1);
    EXPECT_FALSE(f.scene->gameOverStatus);
}

TEST(Shot, TheGoalDropsTheGridThrowsTheLeftoverShotsAndWins) {
    std::vector<std::string> top{"0", "0", "-", "-", "-", "-", "-", "1", "1", "1", "1"};
    FieldFixture f(levelText({top}, 4, 100, {"0"}));
    f.frames(71);
    f.aimAt({145, 29});
    f.scene->fireCannonZoneClick();
    for (int i = 0; i < 1500 && !f.scene->gameOverStatus; ++i) {
        f.frames(1);
    }
    EXPECT_EQ(f.count(GameSceneEvent::END_GAME_SOON), 1);
    ASSERT_TRUE(f.scene->gameOverStatus);
    EXPECT_EQ(*f.scene->gameOverStatus, "good");
    EXPECT_TRUE(f.scene->baskets().fireAllStarted());
    EXPECT_EQ(f.scene->cannonBallsCounter(), 0);
    // Three pops and seven bodies in the baskets: the four left in the ceiling and three thrown shots.
    EXPECT_GE(f.scene->points(), 45 + 7 * 200);
    EXPECT_EQ(f.scene->grid().size(), 0u);
    f.frames(300);
    EXPECT_EQ(f.count(GameSceneEvent::CLOSE), 1);
}

TEST(Shot, ASettleBesideAFlowerStopsTheChain) {
    std::vector<std::string> top{"0", "0", "-", "flower", "1", "1", "1", "1", "1", "1", "1"};
    FieldFixture f(levelText({top}, 5, 100, {"0"}));
    f.frames(71);
    f.aimAt({145, 29});
    f.scene->fireCannonZoneClick();
    f.frames(200);
    EXPECT_EQ(f.count(GameSceneEvent::GAME_OVER_BUBBLE_FRAG), 1);
    EXPECT_TRUE(f.scene->grid().bodyAt({29, 29})); // placed, not matched
    EXPECT_TRUE(f.scene->cannonBlocked());
    f.scene->continueCheckEnd(); // the revive goes on without a match
    f.frames(2);
    EXPECT_FALSE(f.scene->cannonBlocked());
    EXPECT_TRUE(f.scene->grid().bodyAt({29, 29}));
}

TEST(Shot, TakenOrOffGridPicksFallBackToTheNearestFreeCellThatHolds) {
    FieldFixture f(levelText({kTwoRedsLeft, {"2", "2"}}, 5));
    f.frames(71);
    auto& shot = f.scene->shot();
    // (29, 29) is taken: the nearest free cell beside a bubble or in the ceiling row.
    EXPECT_EQ(shot.resolveCell({29, 29}, {40, 60}), (Cell{29, 133}));
    EXPECT_EQ(shot.resolveCell({638, 133}, {600, 90}), (Cell{580, 81}));
    EXPECT_EQ(shot.resolveCell({145, 29}, {145, 29}), (Cell{145, 29})); // free: kept
}

TEST(Shot, TwoContactsInOneStepPlaceOneBubble) {
    FieldFixture f(levelText({kTwoRedsLeft}, 5, 100, {"2"}));
    f.frames(71);
    f.scene->fireCannonZoneClick();
    ASSERT_TRUE(f.scene->shot().inFlight());
    const auto before = f.scene->grid().size();
    auto touched = f.scene->grid().bodyAt({377, 29})->shared_from_this();
    Interaction contact;
    contact.kind = InteractionKind::Collision;
    contact.first.body = std::static_pointer_cast<PhysicsBody>(touched);
    contact.contacts.push_back({{377, 55}, {0, 1}});
    f.scene->shot().handler_collision(contact);
    f.scene->shot().handler_collision(contact);
    EXPECT_EQ(f.scene->grid().size(), before + 1);
    EXPECT_FALSE(f.scene->shot().inFlight());
}

TEST(Shot, TightAtFiveShotsLeftFromAShotOnly) {
    FieldFixture f(levelText({kTwoRedsLeft}, 6));
    f.frames(71);
    f.scene->setCannonBallsCounter(5);
    EXPECT_EQ(f.count(GameSceneEvent::BUBBLES_TIGHT), 0);
    f.scene->setCannonBallsCounter(6);
    f.scene->fireCannonZoneClick();
    EXPECT_EQ(f.count(GameSceneEvent::BUBBLES_TIGHT), 1);
}

} // namespace
} // namespace tovik

namespace tovik {
namespace {

TEST(Shot, ReArmingTopsUpAndReplacesColoursThatLeftTheField) {
    // The start balls bring yellows that are not on the field: the first queue takes them as they are, a re-arm
    // replaces every queued bubble whose colour is not on the field.
    std::vector<std::string> top{"0", "0", "-", "1", "1", "1", "1", "1", "1", "1", "1"};
    testing::FieldFixture f(testing::levelText({top}, 5, 100, {"0", "3", "3"}));
    f.frames(71);
    auto& cannon = f.scene->cannon();
    ASSERT_EQ(cannon.numBubbles(), 2u);
    EXPECT_EQ(cannon.alternate()->data().type(), "3");
    f.aimAt({145, 29});
    f.scene->fireCannonZoneClick(); // pops the reds: blue is the only colour left
    ASSERT_TRUE(f.untilArmed());
    ASSERT_EQ(cannon.numBubbles(), 2u);
    EXPECT_EQ(cannon.first()->data().type(), "1");
    EXPECT_EQ(cannon.alternate()->data().type(), "1");
    EXPECT_EQ(f.scene->spinner().colorKey(), "1");

    // With one shot left an empty queue takes one bubble.
    testing::FieldFixture g(testing::levelText({top}, 1, 100, {"0"}));
    g.frames(71);
    EXPECT_EQ(g.scene->cannon().numBubbles(), 1u);
}

} // namespace
} // namespace tovik
