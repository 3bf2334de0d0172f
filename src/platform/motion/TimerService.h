#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/motion/Timer.h"

namespace tovik {

/// Runs the millisecond timers. The main loop polls it once per frame, also while the game is paused; each poll fires
/// the timers that are due, earliest first and, at the same time, in the order they were set. A timer fires at most
/// once per poll, and never in the poll during which it was started. When polls come late (a long frame, a paused
/// window) the repeats that were missed are dropped rather than fired in a burst: the timer fires once, and its next
/// time keeps the cadence of its delay.
///
/// It must be made by `make<TimerService>()`. Disposing of it stops every timer.
class TimerService : public Object {
public:
    /// Counts on `clock`, or on the shared clock at every reading when none is given.
    explicit TimerService(std::shared_ptr<const Clock> clock = nullptr);

    /// The service that the main loop polls.
    [[nodiscard]] static TimerService& shared();

    /// Milliseconds since the start, from the clock.
    [[nodiscard]] std::int64_t now() const;

    /// A stopped timer; see `Timer`.
    Ref<Timer> timer(const Object* owner, double delayMs, int repeatCount = 0);
    /// Calls `callback` once, `delayMs` from now; the returned timer cancels it with `stop`.
    Ref<Timer> setTimeout(const Object* owner, double delayMs, std::function<void()> callback);

    /// Fires the timers that are due.
    void poll();

    /// Stops every timer of `owner`.
    void stopOwnedBy(const Object* owner);
    [[nodiscard]] std::size_t runningCount() const { return running_.size(); }

    void dispose() override;

private:
    friend class Timer;
    void list(Timer& timer);
    void unlist(Timer& timer);

    std::shared_ptr<const Clock> clock_;
    std::vector<Ref<Timer>> running_; // a running timer lives on here until it stops, held or not
    std::uint64_t nextOrder_ = 0;
    bool polling_ = false;
};

} // namespace tovik
