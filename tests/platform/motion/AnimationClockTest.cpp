/*
 * Exercises the clock that passes elapsed time on to its members: plain tickers, delayed calls,
 * tweens and other clocks. Tests put members on the fixture's clock, advance it directly or by
 * whole frames, and then look at the steps each ticker recorded, the values tweens wrote and the
 * number of calls made. Much of it concerns membership that changes at awkward moments: during an
 * advance, after a member's death or disposal, or when a motion moves between clocks.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "MotionFixture.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

using AnimationClockTest = MotionTest;

TEST_F(AnimationClockTest, AdvancesMembersInTheOrderTheyJoinedOnceEach) {
    std::string order;
    auto a = make<Ticker>();
    auto b = make<Ticker>();
    a->onAdvance = [&] { order += "a"; };
    b->onAdvance = [&] { order += "b"; };
    clock->add(b);
    clock->add(a);
    // Adding a present member again neither doubles it nor moves it, hence the order "ba" and a
    // size of 2.
    clock->add(b);
    clock->advanceTime(0.25);
    EXPECT_EQ(order, "ba");
    EXPECT_EQ(a->steps, (std::vector<double>{0.25}));
    EXPECT_EQ(clock->size(), 2u);
    EXPECT_DOUBLE_EQ(clock->elapsedTime(), 0.25);

    // Negative and NaN steps are ignored without an error, so no member sees time run backwards or
    // a value that would spoil its sums.
    clock->advanceTime(-1.0);
    clock->advanceTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(order, "ba");
}

TEST_F(AnimationClockTest, ChangesDuringAnAdvanceTakeEffectSafely) {
    auto first = make<Ticker>();
    auto second = make<Ticker>();
    auto third = make<Ticker>();
    auto late = make<Ticker>();
    clock->add(first);
    clock->add(second);
    clock->add(third);
    // The first takes the third off and brings a newcomer; the second leaves from inside its own step.
    first->onAdvance = [&] {
        clock->remove(third.get());
        clock->add(late);
    };
    second->onAdvance = [&] { clock->remove(second.get()); };
    clock->advanceTime(0.1);
    EXPECT_EQ(first->steps.size(), 1u);
    EXPECT_EQ(second->steps.size(), 1u);
    EXPECT_TRUE(third->steps.empty());
    EXPECT_TRUE(late->steps.empty()) << "a member that joins during an advance waits for the next";
    EXPECT_FALSE(clock->contains(second.get()));

    // Without this the first would go on removing and adding in the next advance. The clock is
    // then left with two members, the first and the late one.
    first->onAdvance = nullptr;
    clock->advanceTime(0.1);
    EXPECT_EQ(late->steps.size(), 1u);
    EXPECT_EQ(second->steps.size(), 1u);
    EXPECT_EQ(clock->size(), 2u);
}

TEST_F(AnimationClockTest, DoesNotKeepPlainMembersAliveAndSkipsDisposedOnes) {
    auto kept = make<Ticker>();
    auto dropped = make<Ticker>();
    auto disposed = make<Ticker>();
    clock->add(kept);
    clock->add(dropped);
    clock->add(disposed);
    dropped.reset();
    disposed->dispose();
    // Three joined and two were lost, yet the count is 2 here and reaches 1 only after the next
    // advance, so size may still include a member that will not be stepped.
    EXPECT_EQ(clock->size(), 2u);
    clock->advanceTime(0.1);
    EXPECT_EQ(kept->steps.size(), 1u);
    EXPECT_TRUE(disposed->steps.empty());
    EXPECT_EQ(clock->size(), 1u);

    // A member that died between advances does not bar one made later at the same address.
    alignas(Ticker) unsigned char place[sizeof(Ticker)];
    // The deleter runs the destructor but frees nothing, so both tickers are built in the same
    // storage and share one address. A clock that recognised members by address alone would take
    // the newcomer for the dead one.
    const auto inPlace = [&] { return std::shared_ptr<Ticker>(new (place) Ticker, [](Ticker* t) { t->~Ticker(); }); };
    auto gone = inPlace();
    clock->add(gone);
    gone.reset();
    auto newcomer = inPlace();
    EXPECT_FALSE(clock->contains(newcomer.get()));
    clock->add(newcomer);
    clock->advanceTime(0.1);
    EXPECT_EQ(newcomer->steps.size(), 1u);
}

TEST_F(AnimationClockTest, NestedClocksAdvanceTheirOwnMembers) {
    auto inner = make<AnimationClock>();
    auto ticker = make<Ticker>();
    inner->add(ticker);
    clock->add(inner);
    int calls = 0;
    // The inner clock is never advanced directly; its delay runs down only because the outer clock
    // passes each frame on to it.
    inner->delayCall(owner.get(), Duration::frames(2), [&] { ++calls; });
    runFrames(2);
    EXPECT_EQ(ticker->steps.size(), 2u);
    EXPECT_EQ(calls, 1);

    // A clock that is paused by taking it off stops everything on it, and its motions go on where they were.
    clock->remove(inner.get());
    auto tween = inner->tween(owner.get(), Duration::frames(4));
    double value = 0.0;
    tween->animate(Property::of(value), 4.0);
    // These three frames do not reach the inner clock, so the tween has used none of its four. Two
    // frames after the clock returns it is halfway: 4.0 * 2 / 4 = 2.0.
    runFrames(3);
    EXPECT_EQ(value, 0.0);
    clock->add(inner);
    runFrames(2);
    EXPECT_EQ(value, 2.0);
    // A clock that held itself would advance itself without end, so adding it throws.
    EXPECT_THROW(clock->add(clock), std::invalid_argument);
}

TEST_F(AnimationClockTest, AThrowingMemberEndsOnlyItsOwnStep) {
    ExpectUncaught expected;
    auto thrower = make<Ticker>();
    auto after = make<Ticker>();
    thrower->onAdvance = [] { throw std::runtime_error("broken clip"); };
    clock->add(thrower);
    clock->add(after);
    int calls = 0;
    clock->delayCall(owner.get(), Duration::frames(1), [] { throw std::runtime_error("broken call"); });
    clock->delayCall(owner.get(), Duration::frames(1), [&] { ++calls; });
    runFrames(2);
    EXPECT_EQ(after->steps.size(), 2u);
    EXPECT_EQ(thrower->steps.size(), 2u) << "a member that threw stays on the clock";
    EXPECT_EQ(calls, 1);
    // The ticker throws in both frames and the delayed call once, which makes three. The ticker
    // joined first, so its report comes first.
    ASSERT_EQ(uncaughtReports().size(), 3u);
    EXPECT_NE(uncaughtReports()[0].find("broken clip"), std::string::npos);
}

TEST_F(AnimationClockTest, DisposingCancelsEverythingOnIt) {
    int calls = 0;
    double value = 0.0;
    auto call = clock->delayCall(owner.get(), Duration::frames(1), [&] { ++calls; });
    auto tween = clock->tween(owner.get(), Duration::frames(2));
    tween->animate(Property::of(value), 1.0).onComplete([&] { ++calls; });
    auto ticker = make<Ticker>();
    clock->add(ticker);
    clock->dispose();
    // Disposing a second time must do no harm.
    clock->dispose();
    EXPECT_TRUE(call->wasCancelled());
    EXPECT_TRUE(tween->wasCancelled());
    EXPECT_EQ(clock->size(), 0u);

    // A disposed clock accepts new members and calls without throwing but never runs them. That
    // calls stays at 0 also shows that cancelling a tween does not fire its onComplete.
    clock->add(ticker);
    clock->delayCall(owner.get(), Duration::frames(1), [&] { ++calls; });
    runFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(ticker->steps.empty());
}

TEST_F(AnimationClockTest, CancelsByOwnerAndByTarget) {
    auto other = make<Owner>();
    int mine = 0;
    int theirs = 0;
    double x = 0.0;
    double y = 0.0;
    clock->delayCall(owner.get(), Duration::frames(1), [&] { ++mine; });
    clock->tween(owner.get(), Duration::frames(1))->animate(Property::of(x), 1.0);
    clock->delayCall(other.get(), Duration::frames(1), [&] { ++theirs; });
    // Only this tween names a target. The tween of x has none and goes by its owner, while the
    // other owner's delayed call matches neither cancellation and still runs.
    clock->tween(other.get(), Duration::frames(1))->animate(Property::of(y), 1.0).setTarget(&y);

    clock->cancelTweensOf(&y);
    clock->cancelOwnedBy(owner.get());
    runFrames(1);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(y, 0.0);
    // The surviving call left the clock by itself once it had run.
    EXPECT_EQ(clock->size(), 0u);
}

TEST_F(AnimationClockTest, AMotionBelongsToOneClock) {
    auto other = make<AnimationClock>();
    int calls = 0;
    auto call = clock->delayCall(owner.get(), Duration::frames(1), [&] { ++calls; });
    // Adding a motion to a second clock takes it off the first, so it cannot be advanced twice in
    // a frame.
    other->add(call);
    EXPECT_FALSE(clock->contains(call.get()));
    runFrames(1);
    EXPECT_EQ(calls, 0);
    other->advanceTime(frameSeconds);
    EXPECT_EQ(calls, 1);
    // Ended, it does not run again by being added.
    clock->add(call);
    EXPECT_FALSE(clock->contains(call.get()));
}

} // namespace
} // namespace tovik::testing
