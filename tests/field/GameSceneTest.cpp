#include "FieldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

const std::vector<std::string> kRow11(11, "1");
const std::vector<std::string> kRow10(10, "2");

TEST(GameScene, SetUpKeepsItsFrameTimings) {
    FieldFixture f(levelText({kRow11, kRow10}, 10, 100, {"1", "2"}));
    EXPECT_FALSE(f.scene->visible());
    f.frames(69);
    EXPECT_FALSE(f.scene->isRunning());
    f.frames(1); // step 3 on frame 70
    EXPECT_TRUE(f.scene->isRunning());
    EXPECT_EQ(f.count(GameSceneEvent::GAME_READY), 0);
    f.frames(1); // no scroll: ready and armed on frame 71
    EXPECT_EQ(f.count(GameSceneEvent::GAME_READY), 1);
    EXPECT_EQ(f.count(GameSceneEvent::CREATING_COMPLETE), 1);
    ASSERT_EQ(f.scene->cannon().numBubbles(), 2u);
    EXPECT_EQ(f.scene->cannon().first()->data().type(), "1");
    EXPECT_EQ(f.scene->cannon().alternate()->data().type(), "2");
    EXPECT_FALSE(f.scene->cannonBlocked());
    EXPECT_EQ(f.scene->cannonPoint(), (Point{320, 760}));
}

TEST(GameScene, IntroScrollLastsByTheDistance) {
    // Ten rows: the deepest centre is at 497, 29 below the line of 468, so the grid goes up over 8.7 frames.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 10; ++r) {
        rows.push_back(r % 2 ? kRow10 : kRow11);
    }
    FieldFixture f(levelText(rows, 10));
    f.frames(71);
    EXPECT_EQ(f.count(GameSceneEvent::GAME_READY), 1);
    EXPECT_TRUE(f.scene->cannonBlocked());
    EXPECT_FLOAT_EQ(f.scene->grid().ceilingY(), -29);
    f.frames(7); // the scroll began on frame 70 and ends on its ninth frame, 79
    EXPECT_TRUE(f.scene->cannonBlocked());
    f.frames(1);
    EXPECT_FALSE(f.scene->cannonBlocked());
    EXPECT_FLOAT_EQ(f.scene->grid().layerY(), -29);
}

TEST(GameScene, AShotPopsAGroupOfThreeAndReArmsOnce) {
    // Two reds at the left of the top row; a red fired straight at the third cell completes the group.
    std::vector<std::string> top{"0", "0", "-", "1", "1", "1", "1", "1", "1", "1", "1"};
    FieldFixture f(levelText({top}, 10, 100, {"0", "1"}));
    f.frames(71);
    f.aimAt({29 + 58 * 2, 0});
    const auto armings = f.scene->shot().armings();
    f.scene->fireCannonZoneClick();
    EXPECT_TRUE(f.scene->cannonBlocked());
    EXPECT_EQ(f.scene->cannonBallsCounter(), 9);
    ASSERT_TRUE(f.untilArmed());
    EXPECT_EQ(f.scene->shot().armings(), armings + 1);
    EXPECT_FALSE(f.scene->grid().bodyAt({29, 29}));
    EXPECT_FALSE(f.scene->grid().bodyAt({87, 29}));
    // Three pops at combo 1.
    EXPECT_EQ(f.scene->points(), 45);
    EXPECT_EQ(f.scene->matcher().combo(), 1);
}

TEST(GameScene, ReleaseWithoutAnUpwardAimFiresNothing) {
    FieldFixture f(levelText({kRow11}, 10));
    f.frames(71);
    EXPECT_FLOAT_EQ(f.scene->shot().direction().y, -1); // the aim starts straight up
    f.aimAt({600, 760});                                // level with the cannon
    f.scene->fireCannonZoneClick();
    EXPECT_EQ(f.count(GameSceneEvent::FIRE), 0);
    f.aimAt({1000, 740}); // upwards by under two degrees: it would bounce between the walls for minutes
    f.scene->fireCannonZoneClick();
    EXPECT_EQ(f.count(GameSceneEvent::FIRE), 0);
    f.aimAt({300, 900}); // downwards
    f.scene->fireCannonZoneClick();
    EXPECT_EQ(f.count(GameSceneEvent::FIRE), 0);
    EXPECT_FALSE(f.scene->cannonBlocked());
}

TEST(GameScene, TheEndFollowsTheFirstStar) {
    struct Case {
        int points;
        const char* status;
    };
    for (auto [points, status] : {Case{99, "bad_no_stars"}, Case{100, "bad_no_stars"}, Case{101, "good"}}) {
        FieldFixture f(levelText({kRow11}, 0, 100));
        f.frames(71);
        f.scene->state().setPoints(points);
        f.scene->baskets().fireAllBalls(); // no shots left: the level is judged at once
        ASSERT_TRUE(f.scene->gameOverStatus);
        EXPECT_EQ(*f.scene->gameOverStatus, status) << points;
        EXPECT_EQ(f.scene->state().lightedStarsNumber() > 0, std::string(status) == "good") << points;
        f.frames(299);
        EXPECT_EQ(f.count(GameSceneEvent::CLOSE), 0);
        f.scene->gameOver("bad_quit");
        f.frames(1);
        EXPECT_EQ(f.count(GameSceneEvent::CLOSE), 1);
        EXPECT_EQ(*f.scene->gameOverStatus, status);
    }
}

TEST(GameScene, RandomBubblesWithNoColourOnTheFieldDrawFromTheLevel) {
    FieldFixture f(levelText({{"3", "-", "rand"}}, 5));
    f.frames(31);
    auto* bubble = f.scene->bubbleOf(*f.scene->grid().bodyAt({145, 29}));
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->data().type(), "3");
    BubbleFactory::AVAILABLE_TYPES.clear();
    EXPECT_EQ(BubbleFactory::getBallFromXML(BallSpec("rand"))->data().type(), "3");
    f.scene->superAvBallTypes().clear();
    EXPECT_EQ(BubbleFactory::getBallFromXML(BallSpec("rand"))->data().type(), "0");
}

TEST(GameScene, ScalesToItsContainersHeight) {
    FieldFixture f(levelText({kRow11}, 10));
    f.scene->scaleToContainer(640, 460);
    EXPECT_FLOAT_EQ(f.scene->MAIN_GAME_LAYER->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(f.scene->USER_CONTROLS_LAYER->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(f.scene->x(), 160);
    f.scene->scaleToContainer(640, 0); // no container: nothing changes
    EXPECT_FLOAT_EQ(f.scene->MAIN_GAME_LAYER->scaleX(), 0.5f);
}

TEST(GameScene, DisposeTwiceLeavesNothing) {
    FieldFixture f(levelText({kRow11}, 10));
    f.frames(40);
    f.scene->dispose();
    f.scene->dispose();
    EXPECT_EQ(GameScene::current(), nullptr);
    EXPECT_TRUE(f.scene->timeline().empty());
    EXPECT_TRUE(f.scene->physics().space().bodies().empty());
    EXPECT_TRUE(BubbleFactory::AVAILABLE_TYPES.empty());
    f.frames(400);
    EXPECT_TRUE(f.events.empty() || f.count(GameSceneEvent::CLOSE) == 0);
}

} // namespace
} // namespace tovik
