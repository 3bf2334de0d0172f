/*
 * Runs tweens on an AnimationClock and checks the values they write and the callbacks they make. A
 * tween is made for an owner, given a Property and a target through animate or fromTo, and then
 * moved only by advanceTime. Durations come in seconds, which flow with each advance, or in
 * frames, which count whole steps. The later tests cover what callbacks may do to their own tween,
 * and how a tween ends with its owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MotionFixture.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

/// Something a tween moves through a getter and setter.
class Sprite : public Object {
public:
    [[nodiscard]] float x() const { return x_; }
    void setX(float x) {
        x_ = x;
        // Counts the writes, so that a test can tell a tween that stopped from one that writes the
        // same value again.
        ++writes;
    }
    // Public so that Property::of can take it as a member pointer, next to the getter and setter
    // form used for x.
    float scale = 1.0f;
    int writes = 0;

private:
    float x_ = 0.0f;
};

using TweenTest = MotionTest;

TEST_F(TweenTest, MovesFromTheValueAtItsStartToTheEndOverSeconds) {
    auto sprite = make<Sprite>();
    sprite->setX(10.0f);
    int completed = 0;
    auto tween = clock->tween(sprite.get(), Duration::seconds(1.0));
    tween->animate(Property::of(sprite.get(), &Sprite::x, &Sprite::setX), 110.0).onComplete([&] { ++completed; });
    sprite->setX(20.0f); // still before the start: this is where it starts from
    runFrames(30);
    // Halfway from 20 to 110 is 65; had the start been read when animate was called, it would be
    // 60.
    EXPECT_NEAR(sprite->x(), 65.0, 1e-4);
    runFrames(29);
    EXPECT_EQ(completed, 0);
    runFrames(1);
    // Compared exactly: the end writes the target itself, with no rounding left over from the
    // steps.
    EXPECT_EQ(sprite->x(), 110.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_FALSE(clock->contains(tween.get()));
    runFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FramesCountWholeStepsWhileSecondsFlow) {
    double inFrames = 0.0;
    double inSeconds = 0.0;
    clock->tween(owner.get(), Duration::frames(18))->animate(Property::of(inFrames), 18.0);
    clock->tween(owner.get(), Duration::seconds(18 * frameSeconds))->animate(Property::of(inSeconds), 18.0);
    clock->advanceTime(frameSeconds / 2);
    EXPECT_EQ(inFrames, 0.0) << "half a step is no frame yet";
    EXPECT_NEAR(inSeconds, 0.5, 1e-9);
    clock->advanceTime(frameSeconds / 2);
    EXPECT_EQ(inFrames, 1.0);
    EXPECT_NEAR(inSeconds, 1.0, 1e-9);
    // Three and a half steps have passed in all. The frame tween shows the 3 whole ones and the
    // seconds tween 3.5.
    clock->advanceTime(2.5 * frameSeconds);
    EXPECT_EQ(inFrames, 3.0);
    EXPECT_NEAR(inSeconds, 3.5, 1e-9);

    // A duration of a fraction of frames ends on the first whole frame past it.
    double fraction = 0.0;
    int done = 0;
    clock->tween(owner.get(), Duration::frames(37.5))->animate(Property::of(fraction), 1.0).onComplete([&] { ++done; });
    runFrames(37);
    EXPECT_NEAR(fraction, 37.0 / 37.5, 1e-12);
    EXPECT_EQ(done, 0);
    runFrames(1);
    EXPECT_EQ(fraction, 1.0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PulsesWithoutEndAfterAStartDelayAndRestsBetweenRuns) {
    auto heart = make<Sprite>();
    int starts = 0;
    int repeats = 0;
    auto pulse = clock->tween(heart.get(), Duration::seconds(1.0), Ease::EaseOutElastic);
    // A repeat count of 0 runs without end. Runs start at 0.5 s and then every 4 s, 1 s of motion
    // and 3 s of rest.
    pulse->animate(Property::of(heart.get(), &Sprite::scale), 1.2)
        .setDelay(0.5)
        .setRepeatCount(0)
        .setRepeatDelay(3.0)
        .onStart([&] { ++starts; })
        .onRepeat([&] { ++repeats; });

    runFrames(29);
    EXPECT_EQ(heart->scale, 1.0f);
    EXPECT_EQ(starts, 0);
    runFrames(7); // a tenth of the run: the elastic ease-out overshoots by half of the change
    EXPECT_EQ(starts, 1);
    // 36 frames are 0.6 s, so the run is at 0.1, where the curve gives 1.25: 1.0 + 0.2 * 1.25 =
    // 1.25.
    EXPECT_NEAR(heart->scale, 1.25, 1e-5);
    runFrames(54); // 1.5 s: the first run is over
    EXPECT_FLOAT_EQ(heart->scale, 1.2f);
    EXPECT_EQ(repeats, 1);
    runFrames(179); // resting at the end scale until 4.5 s
    EXPECT_FLOAT_EQ(heart->scale, 1.2f);
    runFrames(1); // the second run begins from the start again
    EXPECT_FLOAT_EQ(heart->scale, 1.0f);
    runFrames(1);
    EXPECT_GT(heart->scale, 1.0f);
    // onStart belongs to the tween as a whole, so the second run does not call it again.
    EXPECT_EQ(starts, 1);
    // The total is 2671 frames, about 44.5 s. The eleventh run ended at 41.5 s and the twelfth
    // would end at 45.5.
    runFrames(60 * 40);
    EXPECT_EQ(repeats, 11) << "runs end at 1.5, 5.5, 9.5 ... 41.5 s";
    EXPECT_FALSE(pulse->hasEnded());
}

TEST_F(TweenTest, ReverseRunsBackAndALongAdvanceCrossesSeveralRuns) {
    double value = 0.0;
    int repeats = 0;
    int completed = 0;
    auto yoyo = clock->tween(owner.get(), Duration::seconds(1.0));
    yoyo->fromTo(Property::of(value), 0.0, 10.0).setRepeatCount(4).setReverse(true).onRepeat([&] { ++repeats; });
    yoyo->onComplete([&] { ++completed; });
    // The first run takes 1 s and the other 0.25 s goes into the second, which runs from 10 down:
    // 10 - 2.5 = 7.5.
    clock->advanceTime(1.25);
    EXPECT_NEAR(value, 7.5, 1e-9) << "the second run goes back";
    EXPECT_EQ(repeats, 1);
    clock->advanceTime(2.0);
    EXPECT_NEAR(value, 7.5, 1e-9) << "the fourth run goes back too";
    EXPECT_EQ(repeats, 3);
    clock->advanceTime(10.0);
    // An even number of runs with reverse ends where it began, at 0 and not at 10.
    EXPECT_EQ(value, 0.0);
    // The last run reports through onComplete only, so four runs make three repeats.
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(yoyo->runsCompleted(), 4);
}

TEST_F(TweenTest, RepeatsInFramesKeepTheirCadenceWithPauses) {
    double value = 0.0;
    int fired = 0;
    clock->tween(owner.get(), Duration::frames(3))
        ->fromTo(Property::of(value), 0.0, 3.0)
        .setDelay(2.0)
        .setRepeatCount(3)
        .setRepeatDelay(1.5)
        .onRepeat([&] { ++fired; })
        .onComplete([&] { ++fired; });
    // Runs: frames 2 to 5, 6.5 to 9.5 and 11 to 14; each ends on the first whole frame at or past its end.
    EXPECT_EQ(framesWhere(fired, 20), (std::vector<int>{5, 10, 14}));
    EXPECT_EQ(value, 3.0);
}

TEST_F(TweenTest, RoundsToWholeNumbersHalfUp) {
    double value = 0.0;
    std::vector<double> seen;
    clock->tween(owner.get(), Duration::frames(4))
        ->fromTo(Property::of(value), 0.0, 2.0)
        .setRoundToInt(true)
        .onUpdate([&] { seen.push_back(value); });
    // The value is already written when onUpdate runs, so seen holds the rounded numbers. Rounding
    // halves to even would turn the first 0.5 into 0.
    runFrames(4);
    EXPECT_EQ(seen, (std::vector<double>{1.0, 1.0, 2.0, 2.0})); // 0.5, 1, 1.5, 2
}

TEST_F(TweenTest, ItsOwnOnCompleteMayRemoveCancelOrRestartIt) {
    double value = 0.0;
    int completed = 0;
    auto tween = clock->tween(owner.get(), Duration::frames(2));
    tween->animate(Property::of(value), 2.0).onComplete([&] {
        ++completed;
        // Taking the tween out while the clock is still stepping its members must not make the
        // clock skip the next one; other, advanced in the same frames, proves that it was not.
        clock->remove(tween.get());
        tween->cancel();
    });
    double other = 0.0;
    clock->tween(owner.get(), Duration::frames(4))->animate(Property::of(other), 4.0);
    runFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(other, 3.0) << "the tween beside it went on";
    EXPECT_TRUE(tween->isComplete());

    // Reset and added again from inside onComplete, the same tween runs a second time, back down.
    Ref<Tween> again = make<Tween>(owner.get(), Duration::frames(2));
    int runs = 0;
    std::function<void()> rerun = [&] {
        // The guard limits this to one restart; the second completion only raises runs to 2. The
        // target and the callback are given again after reset.
        if (++runs == 1) {
            again->reset(Duration::frames(2));
            again->animate(Property::of(value), 0.0).onComplete(rerun);
            clock->add(again);
        }
    };
    again->animate(Property::of(value), 4.0).onComplete(rerun);
    clock->add(again);
    runFrames(2);
    EXPECT_EQ(value, 4.0);
    // The add made inside onComplete has to outlast the removal of a tween that has finished its
    // run.
    EXPECT_TRUE(clock->contains(again.get()));
    runFrames(2);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(clock->contains(again.get()));
}

TEST_F(TweenTest, EndsSilentlyWhenItsOwnerDiesOrIsDisposed) {
    auto sprite = make<Sprite>();
    int calls = 0;
    auto tween = clock->tween(sprite.get(), Duration::frames(10));
    tween->animate(Property::of(sprite.get(), &Sprite::x, &Sprite::setX), 10.0).onComplete([&] { ++calls; });
    runFrames(2);
    EXPECT_EQ(sprite->writes, 2);
    // The test held the only reference. The tween does not keep its owner alive and must not call
    // the getter or setter once it is gone.
    sprite.reset();
    runFrames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(tween->wasCancelled());
    EXPECT_EQ(clock->size(), 0u);

    auto disposed = make<Sprite>();
    clock->tween(disposed.get(), Duration::frames(10))
        ->animate(Property::of(disposed.get(), &Sprite::x, &Sprite::setX), 10.0)
        .onUpdate([&] { ++calls; });
    runFrames(1);
    // Here the object still exists, since disposed holds it, but disposing it is enough: writes
    // stays at 1.
    disposed->dispose();
    runFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(disposed->writes, 1);

    // An owner that dies from inside an update ends a tween at once, even within one long advance.
    auto doomed = make<Owner>();
    double value = 0.0;
    // The one-frame run repeats without end, so ten frames leave room for many updates. The owner
    // goes in the first, and calls rises only from 1 to 2.
    clock->tween(doomed.get(), Duration::frames(1))->animate(Property::of(value), 1.0).setRepeatCount(0).onUpdate([&] {
        ++calls;
        doomed.reset();
    });
    clock->advanceTime(10 * frameSeconds);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, AThrowingCallbackEndsThatCallOnly) {
    ExpectUncaught expected;
    double value = 0.0;
    int completed = 0;
    clock->tween(owner.get(), Duration::frames(3))
        ->animate(Property::of(value), 3.0)
        .onUpdate([] { throw std::runtime_error("update"); })
        .onComplete([&] { ++completed; });
    runFrames(3);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(completed, 1);
    // Each of the three updates throws and is reported by itself; the value still reaches 3 and
    // onComplete is still called.
    EXPECT_EQ(uncaughtReports().size(), 3u);
}

TEST_F(TweenTest, NeedsAnOwnerMadeByMake) {
    // An object on the stack is not held by a Ref, so a tween could not tell when it goes; the
    // constructor refuses it.
    Owner onStack;
    EXPECT_THROW(Tween(nullptr, Duration::seconds(1)), std::invalid_argument);
    EXPECT_THROW(Tween(&onStack, Duration::seconds(1)), std::logic_error);
}

} // namespace
} // namespace tovik::testing
