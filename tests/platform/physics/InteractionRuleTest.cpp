/*
 * Checks which pairs of field objects collide, sense or ignore each other, first on the bare rule
 * and then in a running space. The table feeds pairs of sides straight to interactionKind, with no
 * bodies involved. The scene tests then build the same situations and read the outcome from the
 * listener log and from how the bodies moved. A change to the scene's filters has to agree with
 * both halves.
 */
#include "FieldScene.h"
#include "platform/physics/InteractionFilter.h"

#include <gtest/gtest.h>
#include <numbers>

namespace tovik::testing {
namespace {

using Kind = InteractionKind;

// The flags after the filter say whether the shape is a sensor and whether its body is dynamic.
constexpr InteractionSide kBallSolid{kCannonFilter, false, true};
constexpr InteractionSide kBallGhost{kGhostFilter, false, true};
constexpr InteractionSide kBallSensor{kCannonFilter, true, true};
// Marked as a sensor, yet expected to collide with walls and flies: the sensor flag alone does not
// decide the outcome, the filters do.
constexpr InteractionSide kFalling{kLiveFilter, true, true};
constexpr InteractionSide kCeiling{kCeilingFilter, false, false};
constexpr InteractionSide kWalls{kWallsFilter, false, false};
constexpr InteractionSide kGrid{kGridFilter, false, false};
constexpr InteractionSide kFly{kFlyFilter, false, false};

struct RuleCase {
    // Printed when a check fails, to tell which row it was.
    const char* pair = "";
    InteractionSide a;
    InteractionSide b;
    Kind expected{};
};

// Which of the field's pairs collide, sense or pass.
constexpr RuleCase kRuleCases[] = {
    {"solid ball, ceiling", kBallSolid, kCeiling, Kind::Collision},
    {"solid ball, walls", kBallSolid, kWalls, Kind::Collision},
    {"solid ball, grid bubble", kBallSolid, kGrid, Kind::Collision},
    {"solid ball, falling bubble", kBallSolid, kFalling, Kind::None},
    {"solid ball, fly", kBallSolid, kFly, Kind::None},
    {"ghost ball, ceiling", kBallGhost, kCeiling, Kind::Collision},
    {"ghost ball, walls", kBallGhost, kWalls, Kind::Collision},
    {"ghost ball, grid bubble", kBallGhost, kGrid, Kind::None},
    {"ghost ball, falling bubble", kBallGhost, kFalling, Kind::None},
    {"ghost ball, fly", kBallGhost, kFly, Kind::None},
    {"ball sensor, grid bubble", kBallSensor, kGrid, Kind::Sensor},
    {"ball sensor, ceiling", kBallSensor, kCeiling, Kind::Sensor},
    {"ball sensor, walls", kBallSensor, kWalls, Kind::Sensor},
    {"ball sensor, fly", kBallSensor, kFly, Kind::Sensor},
    {"ball sensor, falling bubble", kBallSensor, kFalling, Kind::None},
    {"falling bubble, walls", kFalling, kWalls, Kind::Collision},
    {"falling bubble, fly", kFalling, kFly, Kind::Collision},
    {"falling bubble, falling bubble", kFalling, kFalling, Kind::Sensor},
    {"falling bubble, ceiling", kFalling, kCeiling, Kind::None},
    {"falling bubble, grid bubble", kFalling, kGrid, Kind::None},
    {"grid bubble, ceiling (neither dynamic)", kGrid, kCeiling, Kind::None},
    {"grid bubble, fly (neither dynamic)", kGrid, kFly, Kind::None},
};

// Each row is asked in both orders, because the engine may hand over a pair either way round and
// the answer must not depend on it.
TEST(InteractionRule, FieldPairsCollideSenseOrPassBothWaysRound) {
    for (const RuleCase& c : kRuleCases) {
        EXPECT_EQ(interactionKind(c.a, c.b), c.expected) << c.pair;
        EXPECT_EQ(interactionKind(c.b, c.a), c.expected) << c.pair << ", swapped";
    }
}

TEST(InteractionRule, MasksAreTwentyFourBits) {
    // Its first number holds just the bit above 0xFFFFFF, so it shares nothing with the walls' 24
    // bits, even though its second number is full.
    const InteractionSide high{{0x1000000, 0xFFFFFFFF}, false, true};
    EXPECT_EQ(interactionKind(high, kWalls), Kind::None);
}

// The same rule as the running space applies it.
TEST(InteractionRule, SolidBallStopsAtGridBubbleButPassesFallingBubbleAndFly) {
    FieldScene scene;
    // With no gravity the falling bubble hangs at 650 in the ball's path, so a push from the ball
    // would show in its position.
    scene.space->setGravity({});
    const auto falling = scene.addFallingBubble({320, 650});
    falling->setGravityMass(0);
    const auto fly = scene.addFly({320, 550});
    const auto bubble = scene.addGridBubble({320, 400});
    scene.fire(-std::numbers::pi_v<float> / 2);
    scene.step(40);

    // The ball's sensor does sense the fly, but no listener pairs those two types, so the log
    // holds the grid bubble alone.
    ASSERT_EQ(scene.names(), (std::vector<std::string>{"sense", "settle"}));
    // It bounced straight back off the bubble and nothing else touched it on the way.
    EXPECT_GT(scene.ball->velocity().y, 900);
    EXPECT_NEAR(falling->position().y, 650, 0.01);
    EXPECT_EQ(fly->position().y, 550);
}

TEST(InteractionRule, GhostBallSensesGridBubblesAndBouncesOffTheCeiling) {
    FieldScene scene;
    scene.addGridBubble({320, 400});
    scene.addGridBubble({320, 300});
    // Just the solid circle becomes a ghost. The sensor circle keeps the cannon filter, which is
    // why the bubbles are still sensed on the way.
    scene.ballSolid()->setFilter(kGhostFilter);
    scene.fire(-std::numbers::pi_v<float> / 2);
    // At about 15.4 units a step the ball needs some 48 steps for the 738 units to the ceiling. By
    // step 60 it is back near y = 207, short of the 249 where it would sense the upper bubble
    // again.
    scene.step(60);

    EXPECT_EQ(scene.names(), (std::vector<std::string>{"sense", "sense", "sense", "settle", "wall"}));
    EXPECT_GT(scene.ball->velocity().y, 900);
}

TEST(InteractionRule, FallingBubblePassesCeilingAndGridButBouncesOffFlyAndPost) {
    FieldScene scene;
    // Starts overlapping the ceiling and a grid bubble, and falls onto a fly, then onto the left post's top.
    scene.addGridBubble({133, 20});
    const auto fly = scene.addFly({133, 500});
    const auto falling = scene.addFallingBubble({133, 5});
    // The bubble meets the fly at y = 500 - 15 - 22 = 463 after about 42 steps, so at step 50 it
    // is still on its way up.
    scene.step(50);
    ASSERT_EQ(scene.names(), (std::vector<std::string>{"fly"}));
    EXPECT_EQ(scene.heard[0].interaction.first.body, fly);
    EXPECT_EQ(scene.heard[0].interaction.second.body, falling);
    EXPECT_LT(falling->velocity().y, 0) << "bounced up off the fly";

    // Clears the way to the post, which stands at the same x of 133.
    scene.space->remove(*fly);
    float lowest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        scene.step();
        // Y points down, so the lowest place is the largest y. Resting on the post's top would put
        // the centre at 810 - 12 - 22 = 776, inside the range checked below.
        lowest = std::max(lowest, falling->position().y);
    }
    EXPECT_GT(lowest, 770) << "reached the post's top";
    EXPECT_LT(lowest, 778) << "and bounced off it";
}

TEST(InteractionRule, FallingBubblesDoNotPushEachOther) {
    FieldScene scene;
    const auto a = scene.addFallingBubble({300, 300});
    const auto b = scene.addFallingBubble({310, 300});
    // In 10 steps this carries the second bubble 32 units left, from 310 to 278, right across the
    // first one; a push would change its speed or move the other.
    b->setVelocity({-200, 0});
    scene.step(10);
    EXPECT_NEAR(a->position().x, 300, 0.01);
    EXPECT_NEAR(b->velocity().x, -200, 0.01);
}

} // namespace
} // namespace tovik::testing
