#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/OwnerLink.h"

namespace tovik {

class TimerService;

/// A millisecond timer: once started, it fires every `delay` milliseconds of real time, `repeatCount` times in all
/// (0: until stopped), raising "timer" each time and "timerComplete" after the last. It counts on the service's
/// clock, so it runs on while the game is paused, and fires between frames when the service is polled.
///
/// A timer belongs to an owner: once the owner has died or been disposed of, it stops without firing again. Listeners
/// and callbacks run with the timer and its owner kept alive; an exception ends only the call that threw it.
class Timer final : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    /// Made by `TimerService::timer`. Throws a `RangeError` for a delay that is negative or not a finite number.
    Timer(TimerService& service, const Object* owner, double delayMs, int repeatCount);

    [[nodiscard]] double delay() const { return delay_; }
    /// A running timer counts the new delay from now.
    void setDelay(double delayMs);
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    /// A count that the timer has already reached stops it.
    void setRepeatCount(int count);
    /// How often it has fired since it was made or last reset.
    [[nodiscard]] int currentCount() const { return count_; }
    [[nodiscard]] bool running() const { return running_; }

    /// Starts counting a delay from now; a running timer goes on unchanged, and a completed one counts anew from 0.
    void start();
    /// Stops without changing the count.
    void stop();
    /// Stops and sets the count back to 0.
    void reset();

    /// Calls under the timer's owner, besides the events' listeners.
    Timer& onTimer(std::function<void()> callback);
    Timer& onComplete(std::function<void()> callback);

    [[nodiscard]] const Object* owner() const { return owner_.address(); }
    /// When it fires next, in milliseconds of the service's clock; meaningful while it runs.
    [[nodiscard]] double dueMs() const { return due_; }

    void dispose() override;

private:
    friend class TimerService;
    void fire(std::int64_t now);
    void halt();

    std::weak_ptr<TimerService> service_;
    OwnerLink owner_;
    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    bool listed_ = false; // on the service's list of running timers
    double due_ = 0.0;
    std::uint64_t order_ = 0; // ties of the same due time fire in the order they were set
    std::function<void()> onTimer_;
    std::function<void()> onComplete_;
};

} // namespace tovik
