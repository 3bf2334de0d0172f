/*
 * Keeps a timer's own state and leaves the polling to its service. Starting a timer, or changing
 * the delay of a running one, sets the next due time and lists it; stopping unlists it. The
 * service's poll calls fire, which counts the firing and schedules the next repeat before it
 * raises the event and runs the callback. Listing and unlisting both change order_, which is how
 * fire and the poll notice that a listener has taken the timer over.
 */
#include "platform/motion/Timer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Errors.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {
double checkedDelay(double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0.0) {
        throw RangeError(0, "A timer's delay must be a finite number of milliseconds, 0 or more.");
    }
    return delayMs;
}

// The link back is weak because the service holds its running timers by owning pointers; two
// strong links would keep both alive.
std::weak_ptr<TimerService> weakService(TimerService& service) {
    const std::shared_ptr<Object> self = service.weak_from_this().lock();
    if (!self) {
        throw std::logic_error("a timer service must be made by make<TimerService>()");
    }
    return std::static_pointer_cast<TimerService>(self);
}
} // namespace

Timer::Timer(TimerService& service, const Object* owner, double delayMs, int repeatCount)
    : service_(weakService(service)), owner_(OwnerLink::required(owner, "a timer")), delay_(checkedDelay(delayMs)),
      repeatCount_(std::max(0, repeatCount)) {}

void Timer::setDelay(double delayMs) {
    delay_ = checkedDelay(delayMs);
    if (running_) {
        const std::shared_ptr<TimerService> service = service_.lock();
        if (service) {
            due_ = static_cast<double>(service->now()) + delay_;
            service->list(*this);
        }
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = std::max(0, count);
    // Stops without raising timerComplete: a timer that has fired 5 times and is cut to 3 ends
    // here, while 0 lets it go on.
    if (running_ && repeatCount_ != 0 && count_ >= repeatCount_) {
        stop();
    }
}

void Timer::start() {
    const std::shared_ptr<TimerService> service = service_.lock();
    if (running_ || !service || service->isDisposed() || isDisposed() || !owner_.alive()) {
        return;
    }
    // Only a used-up count starts over. A timer stopped after 2 of 3 firings keeps its 2 and fires
    // once more.
    if (repeatCount_ != 0 && count_ >= repeatCount_) {
        count_ = 0;
    }
    running_ = true;
    due_ = static_cast<double>(service->now()) + delay_;
    service->list(*this);
}

void Timer::stop() {
    running_ = false;
    halt();
}

void Timer::halt() {
    if (const std::shared_ptr<TimerService> service = service_.lock()) {
        service->unlist(*this);
    }
}

void Timer::reset() {
    stop();
    count_ = 0;
}

Timer& Timer::onTimer(std::function<void()> callback) {
    onTimer_ = std::move(callback);
    return *this;
}

Timer& Timer::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Timer::fire(std::int64_t now) {
    const std::shared_ptr<const Object> owner = owner_.lock();
    if (!owner) {
        stop();
        return;
    }
    const std::shared_ptr<Object> keep = shared_from_this();
    const std::shared_ptr<TimerService> service = service_.lock();
    ++count_;
    const bool last = repeatCount_ != 0 && count_ >= repeatCount_;
    // Scheduled before any listener runs, so that a listener's stop or setDelay is not
    // overwritten. With due_ 100, delay_ 50 and a poll at 230, the repeat at 150 has passed, and
    // next becomes 100 + 50 * (2 + 1) = 250. A delay of 0 gives the poll's own time, so the timer
    // is due again at the next poll.
    if (!last && service) {
        const double at = static_cast<double>(now);
        double next = due_ + delay_;
        if (delay_ > 0.0 && next <= at) {
            // Polls came late: the repeats missed meanwhile are dropped, and the next keeps the cadence.
            next = due_ + delay_ * (std::floor((at - due_) / delay_) + 1.0);
        }
        due_ = std::max(next, at);
        service->list(*this);
    }
    // A listener that stops, restarts or retimes the timer takes it over: the order is new then.
    const std::uint64_t order = order_;
    uncaught::guard("timer", [&] { dispatchEventWith(TIMER); });
    uncaught::guard("timer", [&] {
        // A copy runs, so the callback may replace onTimer_ or dispose of the timer while it is
        // running.
        if (const std::function<void()> callback = onTimer_) {
            callback();
        }
    });
    if (!last || !running_ || order != order_ || !owner_.alive()) {
        return;
    }
    // Stopped before completion is raised, so a listener there may call start, which then counts
    // from 0.
    stop();
    uncaught::guard("timer complete", [&] { dispatchEventWith(TIMER_COMPLETE); });
    uncaught::guard("timer complete", [&] {
        if (const std::function<void()> callback = onComplete_) {
            callback();
        }
    });
}

void Timer::dispose() {
    stop();
    onTimer_ = nullptr;
    onComplete_ = nullptr;
    EventDispatcher::dispose();
}

} // namespace tovik
