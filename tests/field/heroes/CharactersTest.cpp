/*
 * Checks that the characters beside the cannon draw the bubbles that are in its queue, in the
 * right animation part, while the queue is filled, shot from, swapped and replaced. A character
 * bound to a cannon follows the queue's changes by itself, so the tests change only the cannon,
 * step the shared animation clock and ask which part draws a bubble. The remaining tests cover the
 * choice of characters by skin and the heroes inside a running scene.
 */
#include "HeroAnimations.h"
#include "assets/anim/AnimClipWithIdle.h"
#include "assets/anim/AnimManager.h"
#include "field/FieldFixture.h"
#include "field/heroes/CharacterFactory.h"
#include "field/heroes/OctopusPaul.h"
#include "field/heroes/RevavIveVezira.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Errors.h"
#include "platform/motion/AnimationClock.h"

#include <gtest/gtest.h>

namespace tovik::testing {
namespace {

Ref<Bubble> ball(const char* type) {
    return make<Bubble>(std::make_unique<BubbleData>(type));
}

/// The part of the clip that really draws the bubble, or "".
std::string partOf(const AnimClip& clip, const Ref<Bubble>& bubble) {
    auto* holder = bubble->parent();
    // A parent alone is not enough: the holder must belong to this clip, and the clip must still
    // name this very bubble as the replacement for that part.
    if (holder == nullptr || holder->parent() != &clip.inner() ||
        clip.inner().replacement(holder->name()) != bubble.get()) {
        return "";
    }
    return holder->name();
}

class Characters : public ::testing::Test {
protected:
    Characters() {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
    }
    ~Characters() override {
        // The clock and the animation manager are shared by the whole process, so what one test
        // leaves in them would reach the next.
        AnimationClock::shared().clear();
        AnimManager::resetInstance();
        ApplicationProperties::resetSkinProperties();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The test animations run at 30 frames a second, so one step here is one animation
            // frame.
            AnimationClock::shared().advanceTime(1.0 / 30);
        }
    }
};

TEST_F(Characters, TheSingleCharacterHoldsBothBubblesThroughShotAndSwap) {
    auto animation = heroAnimation(
        "zabble", {{"ball_up", 3}, {"new_ball", 3}, {"waiting_p1", 3}, {"waiting_p2", 3}, {"change_the_ball", 3}},
        {"79", "63"}, {0, -60});
    auto cannon = make<Cannon>();
    auto octopus = make<OctopusPaul>(animation);
    octopus->bind(*cannon);
    auto a = ball("0"), b = ball("1"), c = ball("2"), d = ball("3");
    cannon->enqueue(a);
    cannon->enqueue(b);
    // The sequences are three frames long, so 20 frames outlast several of them in a row.
    frames(20);
    EXPECT_EQ(partOf(octopus->clip(), a), "79");
    EXPECT_EQ(partOf(octopus->clip(), b), "63");

    cannon->shift();
    // The fired bubble goes at once, but the next one changes parts only when the animation has
    // run.
    EXPECT_EQ(partOf(octopus->clip(), a), "");
    EXPECT_EQ(partOf(octopus->clip(), b), "63");
    cannon->enqueue(c);
    frames(20);
    EXPECT_EQ(partOf(octopus->clip(), b), "79");
    EXPECT_EQ(partOf(octopus->clip(), c), "63");

    cannon->swap(); // c, b
    EXPECT_EQ(partOf(octopus->clip(), b), "79") << "the bubbles as they were, until the swap ends";
    frames(10);
    EXPECT_EQ(partOf(octopus->clip(), c), "79");
    EXPECT_EQ(partOf(octopus->clip(), b), "63");

    cannon->replace(c, d);
    // A replace needs no frames: the new bubble takes over the part of the old one immediately.
    EXPECT_EQ(partOf(octopus->clip(), d), "79");
    EXPECT_EQ(partOf(octopus->clip(), c), "");
    octopus->dispose();
}

TEST_F(Characters, TheSkinPicksTheHeroesAndTheyNeedTheirAnimations) {
    // Neither animation is decoded yet: a clear error, not a crash.
    try {
        (void)createCharacters();
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not catch it.
        FAIL() << "heroes were made without their animations";
    } catch (const RuntimeError& error) {
        EXPECT_STREQ(error.what(), "The hero animation \"tovik\" is not decoded");
    }
    ApplicationProperties::setSkinSource([] { return std::string("scene.character=Octopus\n"); });
    ApplicationProperties::resetSkinProperties();
    try {
        (void)createCharacters();
        FAIL() << "a character was made without its animation";
    } catch (const RuntimeError& error) {
        EXPECT_STREQ(error.what(), "The hero animation \"zabble\" is not decoded");
    }
}

TEST_F(Characters, OnTheFieldTheHeroesStandAtTheCannonAndHoldItsBubbles) {
    auto heroes = make<RevavIveVezira>(rabbitAnimation(), bearAnimation());
    Random random(5);
    GameSceneServices services;
    services.random = &random;
    services.character = heroes;
    auto scene = make<GameScene>(
        LevelFile::parse(levelText({std::vector<std::string>(11, "1"), std::vector<std::string>(10, "2")}, 5),
                         "heroes.xml"),
        services);
    scene->handler_addedToStage();
    ASSERT_EQ(scene->CHARS_LAYER->numChildren(), 1);
    EXPECT_EQ(scene->CHARS_LAYER->childAt(0), heroes.get());
    // The bound of 600 steps, ten seconds of scene time, ends the wait if the cannon is never
    // armed; the assertion after it then fails.
    for (int i = 0; i < 600 && scene->cannon().numBubbles() < 2; ++i) {
        scene->advanceTime(1.0 / 60);
    }
    ASSERT_EQ(scene->cannon().numBubbles(), 2u);
    // The queue's first bubble is in the bear's part and the waiting one in the rabbit's.
    EXPECT_EQ(partOf(heroes->zabble(), scene->cannon().first()), "31");
    EXPECT_EQ(partOf(heroes->tovik(), scene->cannon().alternate()), "38");

    // The swap zone lies around the cannon, in the field's units.
    const Rect zone = static_cast<ICharacter&>(*heroes).bounds();
    EXPECT_TRUE(zone.contains({320, 700})) << zone.x << " " << zone.y << " " << zone.width << " " << zone.height;
    // Narrower than the 640 of the field, so the zone leaves room beside it.
    EXPECT_LT(zone.width, 640);
    scene->dispose();
}

} // namespace
} // namespace tovik::testing
