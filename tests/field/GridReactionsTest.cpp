/*
 * Checks how special bubbles react to an explosion, a landing shot or a fall. The levels are small
 * and laid out so that one event reaches the wanted neighbours, with honeycombs as filler that
 * makes no group with the shots. A KindsScope comes before the field in each test, because the
 * bubbles get their own classes only while the kinds are registered.
 */
#include "KindsFixture.h"
#include "field/bubbles/AddingBubblesBubble.h"
#include "field/bubbles/BombBubble.h"
#include "field/bubbles/FragileBubble.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::bubbleAt;
using testing::FieldFixture;
using testing::KindsScope;

constexpr const char* hc = R"(type="honeycomb")";
// With the chance at 100, the tests can count on the bonus being there.
constexpr const char* bonus = R"(type="present" colorType="1" counter="5" chanceOfAppearance="100")";

// An empty cell gives false, so ask before the listed bubbles leave the grid.
bool listed(GameScene& scene, int row, int column) {
    auto* body = scene.grid().bodyAt(BubbleGrid::cellAt(row, column));
    const auto& bombs = scene.bombDestroyList();
    return body && std::any_of(bombs.begin(), bombs.end(), [&](const auto& b) { return b.get() == body; });
}

void fireUp(FieldFixture& f) {
    f.aimAt({320, 0});
    f.scene->fireCannonZoneClick();
    // Exactly one FIRE is expected in the whole game, so this helper suits only a field's first
    // shot.
    ASSERT_EQ(f.count(GameSceneEvent::FIRE), 1);
    ASSERT_TRUE(f.untilArmed());
}

TEST(GridReactions, ExplodingCactusTakesColoursBonusAndMorphThawsTheFrozenAndChainsToCacti) {
    KindsScope kinds;
    FieldFixture f(ballsLevel(
        {{R"(type="0")", R"(type="cactus")", R"(type="cactus")", R"(type="cloud")"},
         {R"(type="1" freeze="true")", bonus, R"(type="morph" colorType1="2" colorType2="3")", R"(type="flower")"},
         {R"(type="honeycomb")", R"(type="hive" counter="3")"}}));
    f.frames(71);
    auto* first = bubbleAt<BombBubble>(*f.scene, 0, 1);
    ASSERT_NE(first, nullptr);
    // The morph at row 1, column 2 touches the second cactus and not the first. The checks below
    // run without advancing a frame, so the listed bubbles are still in their cells.
    first->explode();
    EXPECT_TRUE(first->_isExploded);
    EXPECT_TRUE(bubbleAt<BombBubble>(*f.scene, 0, 2)->_isExploded) << "the neighbouring cactus goes off too";
    struct Case {
        int row, column;
        bool taken;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, true}, Case{0, 2, true}, Case{1, 1, true}, Case{1, 2, true},
                          Case{1, 0, false}, Case{0, 3, false}, Case{1, 3, false}}) {
        EXPECT_EQ(listed(*f.scene, c.row, c.column), c.taken) << c.row << "," << c.column;
    }
    EXPECT_FALSE(bubbleAt(*f.scene, 1, 0)->data().isFreeze()) << "the frozen one is only thawed";
}

TEST(GridReactions, AShotBesideACactusBlowsItUpWithoutAGroupAndTheBonusAddsItsShots) {
    KindsScope kinds;
    FieldFixture f(
        ballsLevel({{hc, hc, hc, R"(type="cloud")", R"(type="0")", R"(type="cactus")", bonus, hc, hc, hc, hc}}, 10,
                   R"(<ball type="4"/><ball type="4"/>)"));
    f.frames(71);
    // Column 5 is centred at x 319, so a shot straight up at 320 ends beneath the cactus. Its
    // colour, 4, occurs nowhere else on this field.
    fireUp(f);
    for (int column : {4, 5, 6}) {
        EXPECT_EQ(bubbleAt(*f.scene, 0, column), nullptr) << column;
    }
    EXPECT_EQ(bubbleAt(*f.scene, 0, 3)->data().type(), "cloud");
    // Eleven bubbles and the shot make 12; the cactus, its two neighbours and the shot go, which
    // leaves 8.
    EXPECT_EQ(f.scene->grid().size(), 8u) << "the shot went with the cactus";
    // One of ten shots is spent, then the bonus gives its 5.
    EXPECT_EQ(f.scene->cannonBallsCounter(), 9 + 5);
}

TEST(GridReactions, AShotBesideFlowersFrightensTheFirstOnlyAndMakesNoGroup) {
    KindsScope kinds;
    const char* flower = R"(type="flower")";
    FieldFixture f(ballsLevel({{hc, hc, hc, hc, flower, flower, flower, hc, hc, hc, hc}}, 10,
                              R"(<ball type="4"/><ball type="4"/>)"));
    f.frames(71);
    f.aimAt({320, 0});
    f.scene->fireCannonZoneClick();
    // A fixed wait, as fireUp() would insist on the cannon being armed again.
    f.frames(120);
    EXPECT_EQ(f.count(GameSceneEvent::GAME_OVER_BUBBLE_FRAG), 1);
    int frightened = 0;
    for (int column : {4, 5, 6}) {
        frightened += bubbleAt<FragileBubble>(*f.scene, 0, column)->gameOvers();
    }
    // The sum over the three flowers shows that just one was frightened, and just once.
    EXPECT_EQ(frightened, 1);
    EXPECT_EQ(f.scene->grid().size(), 12u) << "the shot stays";
}

TEST(GridReactions, BonusBallThatFallsAddsNothingAndShowsItsLabel) {
    KindsScope kinds;
    FieldFixture f(ballsLevel({{R"(type="0")", "-", hc, hc, hc, hc, hc, hc, hc, hc, hc}, {bonus}}));
    f.frames(71);
    auto* ball = bubbleAt<AddingBubblesBubble>(*f.scene, 1, 0);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->labelText(), "+5");
    EXPECT_FLOAT_EQ(ball->labelOffset(), -11);
    EXPECT_EQ(ball->textureName(), "bubbles/ball_1_morph");
    EXPECT_EQ(ball->matchColour(), "1");
    auto* top = f.scene->grid().bodyAt(BubbleGrid::cellAt(0, 0));
    // The bonus hangs only from this bubble, since the cell to its right is empty, so it falls
    // too. The count below stays at 10 where an exploded bonus would make it 15.
    f.scene->strewBalls({std::static_pointer_cast<PhysicsBody>(top->shared_from_this())});
    f.frames(300);
    EXPECT_TRUE(f.scene->liveObjects().empty());
    EXPECT_EQ(f.scene->cannonBallsCounter(), 10);
}

} // namespace
} // namespace tovik
