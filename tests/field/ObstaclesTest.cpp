/*
 * Drives obstacle bubbles by hand instead of by shots: markHit() wakes one and a tick() stands for
 * a turn. The tests lay out a few cells, step 71 frames and then fetch bubbles by row and column.
 * A bubble's data changes within the tick while pictures, fades and flights need further frames,
 * so the two are checked at separate moments. The texture source is static in Bubble, so a test
 * that sets it also has to clear it.
 */
#include "KindsFixture.h"
#include "field/bubbles/BlackHoleBubble.h"
#include "field/bubbles/GameOverBubble.h"
#include "field/bubbles/IceBubble.h"
#include "field/bubbles/MorphBubble.h"
#include "field/bubbles/SpawnerBubble.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::bubbleAt;
using testing::FieldFixture;
using testing::KindsScope;

constexpr const char* c0 = R"(type="0")";
constexpr const char* c1 = R"(type="1")";
constexpr const char* c2 = R"(type="2")";
// A hive or bumblebee has a full count of 3, a game_over bubble one of 5; they go back to these
// when they fall asleep or are reverted.
constexpr const char* hive = R"(type="hive" counter="3")";
constexpr const char* bee = R"(type="bumblebee" counter="3")";
constexpr const char* over = R"(type="game_over" counter="5")";
constexpr const char* cloud = R"(type="cloud")";

TEST(Obstacles, AWokenHiveCountsDownAndFillsOnlyTheFreeCellsInsideTheGrid) {
    // Declared before the fixture and so destroyed after it; the other tests that build a field
    // keep this order.
    KindsScope kinds;
    // In the ceiling row beside a colour: right, lower left and lower right are free, the cells above do not exist.
    FieldFixture f(ballsLevel({{c0, c1, hive, "-", c2}, {"-"}}));
    f.frames(71);
    auto* spawner = bubbleAt<SpawnerBubble>(*f.scene, 0, 2);
    ASSERT_NE(spawner, nullptr);
    const auto before = f.scene->grid().size();
    spawner->tick();
    EXPECT_EQ(spawner->counter(), 3) << "asleep until woken";
    spawner->markHit();
    std::vector<int> states;
    // Three turns only run the count down and leave the grid alone; the fourth, below, does the
    // filling.
    for (int i = 0; i < 3; ++i) {
        spawner->tick();
        states.push_back(spawner->state());
    }
    EXPECT_EQ(states, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(f.scene->grid().size(), before);
    spawner->tick();
    // Three free neighbours give three new bubbles. The hive then returns to state 1 with its
    // switch off, so it needs another hit before it counts again.
    EXPECT_EQ(f.scene->grid().size(), before + 3);
    EXPECT_EQ(spawner->state(), 1);
    EXPECT_FALSE(spawner->spawnerData()._switch);
    auto* added = bubbleAt(*f.scene, 0, 3);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->isSimpleType());
    EXPECT_TRUE(BubbleFactory::isAvailable(added->data().type()));
    // The new bubble stands in the grid at once but is still invisible; it fades in over the next
    // frames.
    EXPECT_EQ(added->alpha(), 0);
    f.frames(30);
    EXPECT_EQ(added->alpha(), 1);
    EXPECT_EQ(bubbleAt(*f.scene, 0, 1)->data().type(), "1") << "taken cells are left alone";
}

TEST(Obstacles, SurroundedHiveAndBumblebeeSleepAgainAtTheFullCount) {
    KindsScope kinds;
    // A cell in an odd row touches columns c and c + 1 of the rows above and below, so the hive at
    // row 1, column 1 has all six neighbours taken.
    FieldFixture f(ballsLevel({{c0, c0, c0, c0, c0}, {c1, hive, c1, bee, c1}, {c2, c2, c2, c2, c2}}));
    f.frames(71);
    auto* spawner = bubbleAt<SpawnerBubble>(*f.scene, 1, 1);
    auto* bumble = bubbleAt<BlackHoleBubble>(*f.scene, 1, 3);
    ASSERT_TRUE(spawner && bumble);
    // The casts give both pointers one type, which the braced list needs.
    for (ClipBubble* b : {static_cast<ClipBubble*>(spawner), static_cast<ClipBubble*>(bumble)}) {
        b->markHit();
        b->tick();
    }
    EXPECT_EQ(spawner->counter(), 3);
    EXPECT_EQ(bumble->counter(), 3);
    EXPECT_FALSE(spawner->spawnerData()._switch);
    EXPECT_FALSE(bumble->beeData()._switch);
}

TEST(Obstacles, BadCountsAreRefusedWhenTheBubbleIsMade) {
    KindsScope kinds;
    for (const char* type : {"hive", "bumblebee"}) {
        // The count of 4 is one above the full 3. The factory itself must throw, before any field
        // holds the bubble.
        BallSpec ball(type);
        ball.set("counter", "4");
        try {
            (void)BubbleFactory::getBallFromXML(ball);
            ADD_FAILURE() << type;
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Bad count 4") << type;
        }
    }
}

TEST(Obstacles, BumblebeeTurnsItselfAndItsColourNeighboursIntoHoneycomb) {
    KindsScope kinds;
    // The bumblebee at row 0, column 2 touches a colour on its left, a cloud on its right, a
    // colour at the lower left and a morph at the lower right. Only the two colours may change.
    FieldFixture f(
        ballsLevel({{c0, c1, bee, cloud, c2}, {"-", R"(type="1")", R"(type="morph" colorType1="2" colorType2="4")"}}));
    f.frames(71);
    auto* bumble = bubbleAt<BlackHoleBubble>(*f.scene, 0, 2);
    ASSERT_NE(bumble, nullptr);
    auto keep = bumble->shared_from_this(); // it leaves the field at its fourth turn
    // Ice does not protect a colour: this neighbour must both change its type and lose its freeze.
    bubbleAt(*f.scene, 1, 1)->data().setIsFreeze(true);
    bumble->markHit();
    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        bumble->tick();
        states.push_back(bumble->state());
    }
    EXPECT_EQ(states, (std::vector<int>{3, 4, 5, 1}));
    // The cell is looked up afresh, because the bumblebee has left and another bubble stands in
    // its place.
    EXPECT_EQ(bubbleAt(*f.scene, 0, 2)->data().type(), "honeycomb");
    EXPECT_EQ(bubbleAt(*f.scene, 0, 1)->data().type(), "honeycomb");
    auto* thawed = bubbleAt(*f.scene, 1, 1);
    EXPECT_EQ(thawed->data().type(), "honeycomb");
    EXPECT_FALSE(thawed->data().isFreeze());
    EXPECT_EQ(bubbleAt(*f.scene, 0, 3)->data().type(), "cloud");
    EXPECT_EQ(bubbleAt(*f.scene, 1, 2)->data().type(), "morph");
    EXPECT_EQ(bubbleAt(*f.scene, 0, 0)->data().type(), "0") << "only neighbours change";
}

TEST(Obstacles, GameOverCounterLosesAtItsFifthWokenTurnAndRevertsAfterARevive) {
    KindsScope kinds;
    FieldFixture f(ballsLevel({{c0, over, c1}}));
    int lost = 0;
    f.scene->addEventListener(GameSceneEvent::GAME_OVER_BUBBLE_TIMEOUT, f.scene.get(), [&](Event& event) {
        ++lost;
        EXPECT_TRUE(dynamic_cast<GameOverBubble*>(static_cast<GameSceneEvent&>(event).object.get()));
    });
    f.frames(71);
    auto* counter = bubbleAt<GameOverBubble>(*f.scene, 0, 1);
    ASSERT_NE(counter, nullptr);
    counter->markHit();
    // A count of 5 survives four turns; the next one sends the event.
    for (int i = 0; i < 4; ++i) {
        counter->tick();
    }
    EXPECT_EQ(lost, 0);
    counter->tick();
    EXPECT_EQ(lost, 1);
    // The lost counter grows to four times its size during these frames, and revert() later brings
    // it back at once.
    f.frames(60);
    EXPECT_FLOAT_EQ(counter->scaleX(), 4);
    counter->tick();
    EXPECT_EQ(lost, 1) << "waits for the revive";
    counter->revert();
    EXPECT_FLOAT_EQ(counter->scaleX(), 1);
    EXPECT_EQ(counter->counter(), 5);
    // After the revert it sleeps again, so a turn without a new hit leaves the count at 5.
    counter->tick();
    EXPECT_EQ(counter->counter(), 5) << "must be woken again";
}

TEST(Obstacles, CloudFreezesOneColourNeighbourATurnAndShowsTheIceWhenTheSnowflakeArrives) {
    KindsScope kinds;
    // Around the cloud at row 0, column 2 lie a hive on the left, a colour on the right and two
    // colours below. With the lower left already frozen, two neighbours remain, one for each of
    // the next two turns.
    FieldFixture f(ballsLevel({{c0, hive, cloud, c1}, {"-", R"(type="2")", R"(type="3")"}}));
    f.frames(71);
    auto* ice = bubbleAt<IceBubble>(*f.scene, 0, 2);
    ASSERT_NE(ice, nullptr);
    bubbleAt(*f.scene, 1, 1)->data().setIsFreeze(true); // lower left, already frozen
    ice->markHit();
    ice->tick();
    auto* right = bubbleAt(*f.scene, 0, 3);
    // The freeze is set in the data within the tick, while the ice is drawn only when the
    // snowflake lands.
    EXPECT_TRUE(right->data().isFreeze()) << "stops matching at once";
    EXPECT_FALSE(right->showsFreezeIcon());
    EXPECT_FALSE(bubbleAt(*f.scene, 1, 2)->data().isFreeze()) << "one a turn";
    // Half of the 60-frame flight, so the next tick finds the snowflake still in the air.
    f.frames(30);
    ice->tick(); // a second freeze completes the first flight at once
    EXPECT_TRUE(right->showsFreezeIcon());
    auto* lowerRight = bubbleAt(*f.scene, 1, 2);
    EXPECT_TRUE(lowerRight->data().isFreeze());
    // The second flight started at the last tick: after 59 frames there is no ice, at the 60th it
    // shows.
    f.frames(59);
    EXPECT_FALSE(lowerRight->showsFreezeIcon());
    f.frames(1);
    EXPECT_TRUE(lowerRight->showsFreezeIcon());
    ice->tick(); // nothing left: the hive is no colour, the rest is frozen
    EXPECT_FALSE(bubbleAt(*f.scene, 0, 1)->data().isFreeze());
    ice->strew();
    EXPECT_EQ(ice->snowflake(), nullptr);
}

TEST(Obstacles, MorphBallSwapsWhileAttachedAndKeepsItsColoursOnceItFalls) {
    KindsScope kinds;
    FieldFixture f(ballsLevel({{c0, R"(type="morph" colorType1="3" colorType2="5")"}}));
    f.frames(71);
    auto* morph = bubbleAt<MorphBubble>(*f.scene, 0, 1);
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->textureName(), "bubbles/ball_3_morph");
    // The icon carries the tint of the colour that comes next, here 5, while the ball shows 3.
    // After the swap the two change places.
    EXPECT_EQ(morph->iconTint(), 0xFF6600u);
    // Both colours of the morph count as available although the field has no plain ball of either.
    EXPECT_TRUE(BubbleFactory::isAvailable("3") && BubbleFactory::isAvailable("5"));
    morph->tick();
    EXPECT_EQ(morph->matchColour(), "5");
    EXPECT_EQ(morph->textureName(), "bubbles/ball_3_morph") << "the picture follows later";
    f.frames(30);
    EXPECT_EQ(morph->textureName(), "bubbles/ball_5_morph");
    EXPECT_EQ(morph->iconTint(), 0xFFFD67u);
    // Once strewn it no longer swaps, so the next tick leaves the colour at 5.
    morph->strew();
    morph->tick();
    EXPECT_EQ(morph->matchColour(), "5");
}

/// The images below a view that show a picture, and the colours they are tinted with.
void tintsOf(const DisplayObjectContainer& view, const std::shared_ptr<Texture>& picture,
             std::vector<std::uint32_t>& tints) {
    for (int i = 0; i < view.numChildren(); ++i) {
        const auto* child = view.childAt(i);
        // Pictures are matched by pointer, not by content. A matching image is not searched
        // further; any other container is descended into, in child order.
        if (const auto* image = dynamic_cast<const Image*>(child); image && image->texture() == picture) {
            tints.push_back(image->color());
        } else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child)) {
            tintsOf(*inner, picture, tints);
        }
    }
}

TEST(Obstacles, TheMorphIconShowsTheNextColourAndItsOldTintFadesAway) {
    KindsScope kinds;
    const auto icon = Texture::fromPixels(PixelImage{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)});
    // Answers for the icon alone, so other pictures stay empty and cannot be mistaken for it.
    Bubble::setTextureSource([&](const std::string& name) { return name == "bubbles/morph_color_s" ? icon : nullptr; });
    FieldFixture f(ballsLevel({{c0, R"(type="morph" colorType1="3" colorType2="5")"}}));
    f.frames(71);
    auto* morph = bubbleAt<MorphBubble>(*f.scene, 0, 1);
    ASSERT_NE(morph, nullptr);
    auto tints = [&] {
        std::vector<std::uint32_t> found;
        tintsOf(*morph, icon, found);
        return found;
    };
    EXPECT_EQ(tints(), (std::vector<std::uint32_t>{0xFF6600}));
    morph->tick();
    EXPECT_EQ(tints(), (std::vector<std::uint32_t>{0xFF6600, 0xFF6600})) << "the old icon turns over the new one";
    f.frames(30);
    const auto both = tints();
    // Midway the old and the new icon are both there. Only the new tint is checked, as the other
    // is still on its way out.
    EXPECT_EQ(both.size(), 2u);
    EXPECT_EQ(std::count(both.begin(), both.end(), 0xFFFD67u), 1) << "the icon shows the next colour";
    f.frames(30);
    EXPECT_EQ(tints(), (std::vector<std::uint32_t>{0xFFFD67}));
    // The source holds a reference to a local of this test, so it must be gone before the test
    // returns.
    Bubble::setTextureSource({});
}

TEST(Obstacles, TheClipsFollowTheCounts) {
    KindsScope kinds;
    testing::ClipsScope clips(
        {{"Bubbles_Hive",
          {"Hive_1", "Hive_1-2", "Hive_2", "Hive_2-3", "Hive_3", "Hive_3-4", "Hive_4", "Hive_bloom", "Close_door"}},
         {"Bubbles_Bumblebee",
          {"Bee_1_Idle", "Bee_3_Idle", "Transformation_3-4", "Bee_4_Idle", "Transformation_4-5", "Bee_5_Idle", "Magic",
           "Bee_Happy_Idle"}},
         {"Bubbles_Flower", {"idle", "fall_1", "fall_2", "fall_3", "fall_4", "fall_5"}}});
    FieldFixture f(ballsLevel({{c0, hive, c1, bee, c2, over}}));
    f.frames(71);
    auto* spawner = bubbleAt<SpawnerBubble>(*f.scene, 0, 1);
    auto* bumble = bubbleAt<BlackHoleBubble>(*f.scene, 0, 3);
    auto* counter = bubbleAt<GameOverBubble>(*f.scene, 0, 5);
    ASSERT_TRUE(spawner && bumble && counter);
    ASSERT_NE(spawner->look().clip(), nullptr);
    // The expected scale is 1.14 / 2 * 1.13, about 0.644.
    EXPECT_FLOAT_EQ(spawner->look().clip()->scaleX(), 1.14f / 2 * 1.13f);
    using Queue = std::vector<std::string>;
    EXPECT_EQ(spawner->look().clip()->queue(), Queue{"Hive_1"});
    spawner->markHit();
    bumble->markHit();
    counter->markHit();
    spawner->tick();
    bumble->tick();
    counter->tick();
    // A change of state queues the passage between the two states first and the resting clip after
    // it.
    EXPECT_EQ(spawner->look().clip()->queue(), (Queue{"Hive_1-2", "Hive_2"}));
    EXPECT_EQ(bumble->look().clip()->queue(), Queue{"Bee_3_Idle"}) << "there is no state 2";
    EXPECT_EQ(counter->look().clip()->queue(), Queue{"fall_1"});
    // The hive's second turn; two more follow below, since a count of 3 fills on the fourth.
    spawner->tick();
    bumble->tick();
    EXPECT_EQ(bumble->look().clip()->queue(), (Queue{"Transformation_3-4", "Bee_4_Idle"}));
    spawner->tick();
    spawner->tick(); // fills and closes
    EXPECT_EQ(spawner->look().clip()->queue(), (Queue{"Hive_bloom", "Close_door", "Hive_1"}));
}

} // namespace
} // namespace tovik
