#include "field/heroes/RevavIveVezira.h"
#include "HeroAnimations.h"
#include "assets/anim/AnimClipWithIdle.h"
#include "field/Cannon.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/animation/MovieClip.h"
#include "platform/motion/AnimationClock.h"

#include <gtest/gtest.h>

namespace tovik::testing {
namespace {

/// The heroes over a real cannon queue, with every sequence that either of them starts written down.
class Heroes : public ::testing::Test {
protected:
    Heroes() {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        cannon = make<Cannon>();
        heroes = make<RevavIveVezira>(rabbitAnimation(), bearAnimation());
        heroes->bind(*cannon);
        heroes->tovik().addEventListener(AnimClip::EVENT_SEQUENCE_START, heroes.get(),
                                         [this](Event& e) { started.push_back("rabbit:" + e.data().textOr("?")); });
        heroes->zabble().addEventListener(AnimClip::EVENT_SEQUENCE_START, heroes.get(),
                                          [this](Event& e) { started.push_back("bear:" + e.data().textOr("?")); });
    }
    ~Heroes() override {
        heroes->dispose();
        AnimationClock::shared().clear();
    }

    static Ref<Bubble> bubble(const char* type) { return make<Bubble>(std::make_unique<BubbleData>(type)); }
    /// Frames of the heroes' own rate.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            AnimationClock::shared().advanceTime(1.0 / 30);
        }
    }
    /// The part of either hero that really draws the bubble, or "" when neither does.
    [[nodiscard]] std::string partOf(const Ref<Bubble>& ball) const {
        auto* holder = ball->parent();
        if (holder == nullptr) {
            return "";
        }
        for (AnimClip* clip : {static_cast<AnimClip*>(&heroes->tovik()), static_cast<AnimClip*>(&heroes->zabble())}) {
            if (holder->parent() == &clip->inner() && clip->inner().replacement(holder->name()) == ball.get()) {
                return holder->name();
            }
        }
        return "elsewhere";
    }
    /// Whether the sequence was started since the last look, which forgets what was seen.
    bool sawStart(const std::string& what) {
        const bool seen = std::find(started.begin(), started.end(), what) != started.end();
        started.clear();
        return seen;
    }
    void arm(std::initializer_list<Ref<Bubble>> balls) {
        for (const auto& ball : balls) {
            cannon->enqueue(ball);
        }
        started.clear();
    }

    Ref<Cannon> cannon;
    Ref<RevavIveVezira> heroes;
    std::vector<std::string> started;
    Ref<Bubble> a = bubble("0"), b = bubble("1"), c = bubble("2"), d = bubble("3");
};

TEST_F(Heroes, TheFirstArmingGivesEachHeroHisBubbleWithJoy) {
    EXPECT_EQ(heroes->tovik().fps(), 30);
    EXPECT_EQ(heroes->zabble().fps(), 30);
    EXPECT_FALSE(heroes->tovik().isPlaying());
    EXPECT_FALSE(heroes->zabble().isPlaying());
    EXPECT_EQ(heroes->numChildren(), 2);
    EXPECT_EQ(heroes->childAt(1), &heroes->zabble()) << "the bear is drawn over the rabbit";

    cannon->enqueue(a);
    EXPECT_EQ(started, std::vector<std::string>{"bear:Happy"});
    EXPECT_EQ(partOf(a), "31");
    started.clear();
    cannon->enqueue(b);
    EXPECT_EQ(started, std::vector<std::string>{"rabbit:Happy"});
    EXPECT_EQ(partOf(b), "38");
    started.clear();
    // A third push finds both hands full.
    cannon->enqueue(c);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(partOf(c), "");
}

TEST_F(Heroes, AShotIsThrownPassedOnAndTheNextOneFetched) {
    arm({a, b});
    cannon->shift();
    EXPECT_TRUE(sawStart("bear:ball_liftoff"));
    EXPECT_EQ(partOf(a), "") << "the fired bubble leaves the bear";
    EXPECT_EQ(partOf(b), "38");
    // The re-arming push comes while the rabbit still holds the next bubble: nothing changes yet.
    cannon->enqueue(c);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(partOf(c), "");

    started.clear();
    frames(2);
    EXPECT_EQ(started, (std::vector<std::string>{"bear:new_ball", "rabbit:pass_p1"}));
    frames(2);
    EXPECT_EQ(partOf(b), "31") << "at the end of the pass the bubble is the bear's";
    frames(3);
    EXPECT_TRUE(sawStart("rabbit:fetch_p1"));
    EXPECT_EQ(partOf(c), "");
    frames(2);
    EXPECT_EQ(partOf(c), "38");
    EXPECT_EQ(partOf(b), "31");
}

TEST_F(Heroes, APushAfterThePassFindsTheRabbitsHandsEmpty) {
    arm({a, b});
    cannon->shift();
    frames(4); // the throw and the first half of the pass
    ASSERT_EQ(partOf(b), "31");
    started.clear();
    cannon->enqueue(c);
    EXPECT_EQ(started, std::vector<std::string>{"rabbit:Happy"});
    EXPECT_EQ(partOf(c), "38");
}

TEST_F(Heroes, TheLastBubbleIsThrownWithoutAPassAndTheNextPushIsGreeted) {
    arm({a});
    cannon->shift();
    frames(10);
    EXPECT_EQ(started, (std::vector<std::string>{"rabbit:Idle_1", "bear:Idle_2", "bear:ball_liftoff"}));
    started.clear();
    cannon->enqueue(d);
    EXPECT_EQ(started, std::vector<std::string>{"bear:Happy"});
    EXPECT_EQ(partOf(d), "31");
}

TEST_F(Heroes, ASwapThrowsTheBubblesOverAndTheBearRestsWithHisNewOne) {
    arm({a, b});
    cannon->swap(); // the queue is now b, a
    EXPECT_EQ(started,
              (std::vector<std::string>{"rabbit:Idle_1", "bear:Idle_2", "bear:change_the_ball", "rabbit:swap_p1"}));
    EXPECT_EQ(partOf(a), "31") << "each still holds what he held before";
    EXPECT_EQ(partOf(b), "38");
    frames(3);
    EXPECT_TRUE(sawStart("rabbit:swap_p2"));
    EXPECT_EQ(partOf(b), "32");
    EXPECT_EQ(partOf(a), "31");
    frames(3);
    EXPECT_TRUE(sawStart("rabbit:swap_p3"));
    EXPECT_EQ(partOf(a), "38");
    EXPECT_EQ(partOf(b), "32");
    frames(3);
    EXPECT_EQ(partOf(b), "32") << "the bubble rests where it arrived";
    EXPECT_EQ(partOf(a), "38");
    EXPECT_FALSE(heroes->zabble().isPlaying());
    EXPECT_EQ(heroes->zabble().sequence(), "Idle_1");
    EXPECT_EQ(heroes->zabble().inner().currentFrame(), 1);
}

// A replace shows the replacer where the replaced bubble was, and leaves it nowhere: after a swap the old bubble
// used to stay in the part where it arrived, drawn beside its replacer.
TEST_F(Heroes, AReplaceShowsExactlyTheQueuedBubbles) {
    arm({a, b});
    cannon->swap();
    frames(9);
    ASSERT_EQ(partOf(b), "32");
    cannon->replace(b, c); // the bear's bubble
    EXPECT_EQ(partOf(b), "");
    EXPECT_EQ(partOf(c), "31");
    EXPECT_EQ(partOf(a), "38");
    cannon->replace(a, d); // the rabbit's
    EXPECT_EQ(partOf(a), "");
    EXPECT_EQ(partOf(d), "38");
    EXPECT_EQ(partOf(c), "31");

    // A shot after that throws the replacer, and nothing of the old bubbles comes back.
    cannon->shift();
    frames(20);
    EXPECT_EQ(partOf(d), "31");
    EXPECT_EQ(partOf(b), "");
    EXPECT_EQ(partOf(c), "");
}

TEST_F(Heroes, AReplaceDuringThePassAndOfABubbleNobodyHolds) {
    auto e = bubble("4");
    arm({a, b, c});
    cannon->shift(); // b goes to the bear, c waits unshown until the fetch
    cannon->replace(c, d);
    EXPECT_EQ(partOf(d), "");
    cannon->replace(b, e); // the rabbit holds the next one during the pass
    EXPECT_EQ(partOf(e), "38");
    EXPECT_EQ(partOf(b), "");
    frames(20);
    EXPECT_EQ(partOf(e), "31");
    EXPECT_EQ(partOf(d), "38");
}

TEST_F(Heroes, ASwapDuringTheShotsReactionDropsWhatIsLeftOfIt) {
    arm({a, b, c});
    cannon->shift(); // b, c
    frames(1);
    cannon->swap(); // c, b
    frames(30);
    EXPECT_EQ(std::count(started.begin(), started.end(), "rabbit:pass_p1"), 0);
    EXPECT_EQ(std::count(started.begin(), started.end(), "rabbit:fetch_p1"), 0);
    EXPECT_EQ(partOf(c), "32");
    EXPECT_EQ(partOf(b), "38");
}

TEST_F(Heroes, IdleStandsBothStillOnTheirPoseWithTheirBubbles) {
    arm({a, b});
    cannon->shift();
    frames(4);
    heroes->idle();
    EXPECT_FALSE(heroes->tovik().isPlaying());
    EXPECT_FALSE(heroes->zabble().isPlaying());
    EXPECT_EQ(heroes->tovik().sequence(), "Idle_1");
    EXPECT_EQ(heroes->zabble().sequence(), "Idle_2");
    EXPECT_EQ(heroes->tovik().inner().currentFrame(), 1);
    EXPECT_EQ(heroes->zabble().inner().currentFrame(), 4);
    EXPECT_FALSE(heroes->tovik().hasPendingIdle());
    EXPECT_FALSE(heroes->zabble().hasPendingIdle());
    EXPECT_EQ(partOf(b), "31");
}

TEST_F(Heroes, TheJointBoundsAreGivenInTheFieldsUnits) {
    auto layer = make<Sprite>();
    layer->setPosition(320, 760);
    layer->addChild(heroes);
    const Rect own = heroes->bounds(heroes.get());
    const Rect field = static_cast<const ICharacter&>(*heroes).bounds();
    EXPECT_FLOAT_EQ(field.x, own.x + 320);
    EXPECT_FLOAT_EQ(field.y, own.y + 760);
    EXPECT_FLOAT_EQ(field.width, own.width);
    // The rabbit's body from -80 and the bear's to +80 across, both from 120 above their feet.
    EXPECT_FLOAT_EQ(own.x, -80);
    EXPECT_FLOAT_EQ(own.width, 160);
    EXPECT_FLOAT_EQ(own.y, -120);
    layer->dispose();
}

} // namespace
} // namespace tovik::testing
