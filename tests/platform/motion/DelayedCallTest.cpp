/*
 * Puts calls on an AnimationClock with delayCall, steps the clock and compares the frames or times
 * at which the callbacks ran. The clock and owner come fresh from the fixture for each test, and
 * no callback runs until advanceTime does. framesWhere turns a growing counter into frame numbers,
 * while runFrames only moves time on.
 */
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

using DelayedCallTest = MotionTest;

TEST_F(DelayedCallTest, FrameCountedCallsComeOnWholeFramesAndNeverWithinTheirOwn) {
    struct Case {
        double delay;
        int frame;
    };
    // The due frame is the delay rounded up, and at least 1: 2.5 gives frame 3, 29.99 gives 30,
    // and 0 still waits for the next advance.
    const Case cases[] = {{0.0, 1}, {0.5, 1}, {1.0, 1}, {2.5, 3}, {29.99, 30}, {30.0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        clock->clear();
        int fired = 0;
        clock->delayCall(owner.get(), Duration::frames(c.delay), [&] { ++fired; });
        EXPECT_EQ(framesWhere(fired, 40), (std::vector<int>{c.frame}));
    }
}

TEST_F(DelayedCallTest, AChainOfWaitsCountsFromTheFrameEachWasMadeIn) {
    // Each step schedules the next from inside its own call, as a set-up sequence does.
    std::vector<int> stepFrames;
    int frame = 0;
    int fired = 0;
    std::function<void(int)> chain = [&](int index) {
        const double waits[] = {30, 30, 10, 0};
        if (index >= 4) {
            return;
        }
        // index is copied because chain's parameter is gone when the call runs; the other captures
        // are locals of the test and outlive the loop below. The last wait, 0 made in frame 70,
        // lands in frame 71.
        clock->delayCall(owner.get(), Duration::frames(waits[index]), [&, index] {
            stepFrames.push_back(frame);
            ++fired;
            chain(index + 1);
        });
    };
    chain(0);
    for (frame = 1; frame <= 80; ++frame) {
        clock->advanceTime(frameSeconds);
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{30, 60, 70, 71}));
}

TEST_F(DelayedCallTest, SecondsAddUpAcrossFramesAndRepeatsKeepTheirCadence) {
    int fired = 0;
    clock->delayCall(
        owner.get(), Duration::seconds(0.5), [&] { ++fired; }, 3);
    EXPECT_EQ(framesWhere(fired, 120), (std::vector<int>{30, 60, 90}));

    int endless = 0;
    // A repeat count of 0 sets no limit, so 95 frames at one call per 10 give 9.
    auto call = clock->delayCall(
        owner.get(), Duration::frames(10), [&] { ++endless; }, 0);
    runFrames(95);
    EXPECT_EQ(endless, 9);
    EXPECT_EQ(call->callCount(), 9);
    call->cancel();
    runFrames(20);
    EXPECT_EQ(endless, 9);
    EXPECT_FALSE(clock->contains(call.get()));
}

TEST_F(DelayedCallTest, AnOverrunAdvanceCallsOnceAndDropsTheRepeatsItSkipped) {
    std::vector<double> at;
    clock->delayCall(
        owner.get(), Duration::seconds(1.0), [&] { at.push_back(clock->elapsedTime()); }, 0);
    // Due at 1, 2 and 3 s, the call runs once, at 3.5. The next keeps to the whole second: 3.9 is
    // too early, 4.1 is past 4.
    clock->advanceTime(3.5);
    clock->advanceTime(0.4);
    clock->advanceTime(0.2);
    EXPECT_EQ(at, (std::vector<double>{3.5, 4.1}));

    // Frame-counted calls every half frame come once a frame.
    int fired = 0;
    clock->delayCall(
        owner.get(), Duration::frames(0.5), [&] { ++fired; }, 0);
    EXPECT_EQ(framesWhere(fired, 3), (std::vector<int>{1, 2, 3}));
}

TEST_F(DelayedCallTest, CancelledByHandleFromInsideItselfOrWithItsOwner) {
    int fired = 0;
    // Declared ahead of the call so that the lambda can refer to it; it is filled before the first
    // advance, hence before the callback reads it.
    Ref<DelayedCall> selfCancelling;
    selfCancelling = clock->delayCall(
        owner.get(), Duration::frames(1),
        [&] {
            ++fired;
            selfCancelling->cancel();
        },
        0);
    auto doomed = make<Owner>();
    clock->delayCall(doomed.get(), Duration::frames(2), [&] { fired += 100; });
    auto disposed = make<Owner>();
    clock->delayCall(disposed.get(), Duration::frames(2), [&] { fired += 100; });
    runFrames(1);
    doomed.reset();
    disposed->dispose();
    runFrames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(selfCancelling->wasCancelled());
    EXPECT_EQ(clock->size(), 0u);
}

TEST_F(DelayedCallTest, RepeatCountMayBeLoweredOrRaisedWhileItRuns) {
    int fired = 0;
    auto call = clock->delayCall(
        owner.get(), Duration::frames(1), [&] { ++fired; }, 5);
    runFrames(2);
    // Two calls are already made, so lowering the count to 2 ends it here, without another
    // advance.
    call->setRepeatCount(2);
    EXPECT_TRUE(call->hasEnded());
    runFrames(3);
    EXPECT_EQ(fired, 2);

    auto more = clock->delayCall(owner.get(), Duration::frames(1), [&] { ++fired; });
    more->setRepeatCount(3);
    runFrames(5);
    EXPECT_EQ(fired, 5);
}

} // namespace
} // namespace tovik::testing
