/*
 * Drives a TimerService by hand: a ManualClock supplies the time, and poll() runs whatever has
 * come due. Moving the clock alone fires nothing, so frameAfter does both steps in order. Timers
 * made with timer() need start(), while those from setTimeout are already running. The tests
 * record callbacks, events and clock readings to pin down order, cadence, counts and the ways a
 * timer ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/motion/TimerService.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

class Owner : public Object {};

/// Listens to a timer's events by method, as the game's objects do.
class Listener : public Object {
public:
    std::vector<std::string> heard;
    void onTimer(Event& e) { heard.push_back(e.type()); }
};

class TimerTest : public ::testing::Test {
protected:
    // Declared before service, since members are initialised in that order and the service is
    // built from this clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Ref<TimerService> service = make<TimerService>(clock);
    Ref<Owner> owner = make<Owner>();

    /// Moves the clock on and polls, as one frame of the main loop does.
    void frameAfter(std::int64_t ms) {
        // The clock moves first so that the poll sees the new time; the other way round, each
        // timer would fire one frame late.
        clock->advance(ms);
        service->poll();
    }
};

TEST_F(TimerTest, FiresDueTimersEarliestFirstAndTiesInTheOrderTheyWereSet) {
    std::string order;
    auto timeout = [&](double ms, char name) {
        service->setTimeout(owner.get(), ms, [&order, name] { order += name; });
    };
    timeout(30, 'c');
    timeout(10, 'a');
    timeout(20, 'b');
    timeout(10, 'A');
    frameAfter(9);
    EXPECT_EQ(order, "");
    // At 109 ms all four are due in a single poll. They still run by due time, not in the order
    // they were set, and 'a' precedes 'A' because it was set first.
    frameAfter(100);
    EXPECT_EQ(order, "aAbc");
    EXPECT_EQ(service->runningCount(), 0u);
}

TEST_F(TimerTest, RepeatsCountAndCompleteWithEventsAndCallbacks) {
    auto listener = make<Listener>();
    auto timer = service->timer(owner.get(), 1000, 3);
    timer->addEventListener(Timer::TIMER, listener.get(), &Listener::onTimer);
    timer->addEventListener(Timer::TIMER_COMPLETE, listener.get(), &Listener::onTimer);
    std::vector<int> counts;
    bool runningAtEnd = true;
    // The count is read inside the handler and is already raised there: the first call sees 1, not
    // 0. Likewise running() is already false when onComplete runs.
    timer->onTimer([&] { counts.push_back(timer->currentCount()); }).onComplete([&] {
        runningAtEnd = timer->running();
    });
    timer->start();
    EXPECT_TRUE(timer->running());
    // 250 polls of 16 ms cover 4000 ms, a whole period beyond the third call, so a fourth would
    // show. The calls come at 1008, 2000 and 3008 ms, the first polls at or past each second.
    for (int frame = 0; frame < 250; ++frame) {
        frameAfter(16);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"timer", "timer", "timer", "timerComplete"}));
    EXPECT_FALSE(runningAtEnd);
    EXPECT_FALSE(timer->running());

    // Started again once complete, it counts anew.
    timer->start();
    // A count of 1 rather than 4 shows that start() on a completed timer clears the old count.
    frameAfter(1000);
    EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(TimerTest, KeepsItsCadenceWhenPolledLateAndDropsWhatItMissed) {
    std::vector<std::int64_t> at;
    auto timer = service->timer(owner.get(), 1000);
    timer->onTimer([&] { at.push_back(clock->runMs()); });
    timer->start();
    frameAfter(1010); // a little late: the next stays on the whole second
    frameAfter(985);  // 1995
    frameAfter(10);   // 2005
    // At 5505 the calls due at 3000, 4000 and 5000 shrink to one, and the next is due at 6000.
    // Counting from the late call instead would put it at 6505.
    frameAfter(3500); // paused for a while: one call, not three
    frameAfter(16);   // 5521
    frameAfter(480);  // 6001
    EXPECT_EQ(at, (std::vector<std::int64_t>{1010, 2005, 5505, 6001}));
    EXPECT_EQ(timer->currentCount(), 4);
}

TEST_F(TimerTest, NeverFiresInThePollThatStartedIt) {
    int fired = 0;
    Ref<Timer> inner;
    // The inner timeout of 0 is due as soon as it is made, yet it has to wait for the next poll.
    // Otherwise a handler that keeps setting zero timeouts could hold one poll forever.
    service->setTimeout(owner.get(), 5, [&] { inner = service->setTimeout(owner.get(), 0, [&] { ++fired; }); });
    frameAfter(16);
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->running());
    // Polled without moving the clock: the inner timer needs a new poll, not a later time.
    service->poll();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, StopResetAndANewDelayFromItsOwnHandler) {
    std::vector<std::int64_t> at;
    auto idle = service->timer(owner.get(), 1000);
    // As an idle check does: the first after a second, later ones at a new delay set by the handler.
    idle->onTimer([&] {
        at.push_back(clock->runMs());
        // Set from the handler, the new delay counts from this call: 1000 + 3000 gives 4000, then
        // 7000 and 10000.
        idle->setDelay(3000);
    });
    idle->start();
    for (int i = 0; i < 500; ++i) {
        frameAfter(20);
    }
    EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 4000, 7000, 10000}));

    idle->stop();
    EXPECT_FALSE(idle->running());
    // stop() keeps the count; reset() below is what clears it.
    EXPECT_EQ(idle->currentCount(), 4);
    frameAfter(10000);
    EXPECT_EQ(at.size(), 4u);
    idle->reset();
    EXPECT_EQ(idle->currentCount(), 0);

    // A new delay while running counts from now.
    auto timer = service->timer(owner.get(), 100, 1);
    int fired = 0;
    timer->onTimer([&] { ++fired; });
    timer->start();
    frameAfter(90);
    // At 90 ms this moves the due time to 140. The poll at 130 must stay silent, though it is past
    // both the old due time of 100 and 50 ms from the start.
    timer->setDelay(50);
    frameAfter(40);
    EXPECT_EQ(fired, 0);
    frameAfter(10);
    EXPECT_EQ(fired, 1);

    // A timer stopped by one that fired before it in the same poll does not fire.
    auto later = service->setTimeout(owner.get(), 20, [&] { fired += 100; });
    // Set second but due first, at 10 ms against 20, so it stops the other while both are due in
    // the same poll.
    service->setTimeout(owner.get(), 10, [&] { later->stop(); });
    frameAfter(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, StopsWithItsOwnerAndWithTheService) {
    int fired = 0;
    auto doomed = make<Owner>();
    auto disposed = make<Owner>();
    auto kept = make<Owner>();
    service->timer(doomed.get(), 10)->onTimer([&] { ++fired; }).start();
    service->setTimeout(disposed.get(), 10, [&] { ++fired; });
    auto byOwner = service->setTimeout(kept.get(), 10, [&] { ++fired; });
    // Three ways to end by owner: its last reference goes, it is disposed while still referenced,
    // or the service is told to stop what it owns.
    doomed.reset();
    disposed->dispose();
    service->stopOwnedBy(kept.get());
    frameAfter(50);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(service->runningCount(), 0u);
    EXPECT_FALSE(byOwner->running());

    auto timer = service->setTimeout(owner.get(), 10, [&] { ++fired; });
    service->dispose();
    EXPECT_FALSE(timer->running());
    // Starting a timer of a disposed service is allowed but has no effect, and the poll that
    // follows is harmless too.
    timer->start();
    frameAfter(50);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, AThrowingHandlerDoesNotStopTheOthers) {
    ExpectUncaught expected;
    std::vector<std::int64_t> fired;
    // Set first with the same delay, so its throw comes before the other handler's turn in each
    // poll.
    auto broken = service->timer(owner.get(), 10);
    broken->onTimer([] { throw std::runtime_error("broken timer"); });
    broken->start();
    service->timer(owner.get(), 10)->onTimer([&] { fired.push_back(clock->runMs()); }).start();
    frameAfter(10);
    frameAfter(10);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{10, 20}));
    EXPECT_TRUE(broken->running());
    // One report per poll: the exception is caught around the single call and the broken timer
    // keeps running.
    ASSERT_EQ(uncaughtReports().size(), 2u);
    EXPECT_NE(uncaughtReports()[0].find("broken timer"), std::string::npos);
}

TEST_F(TimerTest, RefusesADelayThatIsNoTime) {
    for (const double delay : {-1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(service->timer(owner.get(), delay), RangeError) << delay;
    }
    auto timer = service->timer(owner.get(), 10);
    EXPECT_THROW(timer->setDelay(-5), RangeError);
    // The refused value must leave the old delay in place.
    EXPECT_EQ(timer->delay(), 10.0);
    EXPECT_THROW(service->timer(nullptr, 10), std::invalid_argument);
}

TEST_F(TimerTest, CountsOnTheSharedClockWhenGivenNone) {
    auto manual = std::make_shared<ManualClock>();
    Clock::install(manual);
    auto shared = make<TimerService>();
    int fired = 0;
    shared->setTimeout(owner.get(), 100, [&] { ++fired; });
    manual->advance(100);
    shared->poll();
    // The shared clock is global to the process, so a SystemClock goes back before the check;
    // later tests would otherwise find time standing still.
    Clock::install(std::make_shared<SystemClock>());
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace tovik::testing
