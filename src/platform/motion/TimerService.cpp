/*
 * Holds the running timers and fires the due ones from poll. Timers enter and leave through list
 * and unlist, possibly from a listener in the middle of a poll, so the loops that stop or fire
 * timers walk copies of the list. The order number given at each listing breaks ties and also
 * shows when a collected firing has gone stale.
 */
#include "platform/motion/TimerService.h"

#include <algorithm>

namespace tovik {

TimerService::TimerService(std::shared_ptr<const Clock> clock) : clock_(std::move(clock)) {}

TimerService& TimerService::shared() {
    static const Ref<TimerService> service = make<TimerService>();
    return *service;
}

std::int64_t TimerService::now() const {
    return clock_ ? clock_->runMs() : Clock::shared().runMs();
}

Ref<Timer> TimerService::timer(const Object* owner, double delayMs, int repeatCount) {
    return make<Timer>(*this, owner, delayMs, repeatCount);
}

// A repeat count of 1 makes the first firing the last, after which the timer stops itself and the
// service lets go of it.
Ref<Timer> TimerService::setTimeout(const Object* owner, double delayMs, std::function<void()> callback) {
    Ref<Timer> timeout = timer(owner, delayMs, 1);
    timeout->onTimer(std::move(callback));
    timeout->start();
    return timeout;
}

void TimerService::list(Timer& timer) {
    if (isDisposed()) {
        timer.running_ = false;
        return;
    }
    // A timer that is already listed takes a new number but no second entry, which is enough to
    // outdate a firing collected earlier.
    timer.order_ = ++nextOrder_;
    if (!timer.listed_) {
        timer.listed_ = true;
        running_.push_back(std::static_pointer_cast<Timer>(timer.shared_from_this()));
    }
}

void TimerService::unlist(Timer& timer) {
    if (!timer.listed_) {
        return;
    }
    timer.listed_ = false;
    ++timer.order_; // a pending firing in this poll no longer matches
    const auto found =
        std::find_if(running_.begin(), running_.end(), [&](const Ref<Timer>& t) { return t.get() == &timer; });
    if (found != running_.end()) {
        // Released after the erase: the timer's end may reach this service.
        const Ref<Timer> released = *found;
        running_.erase(found);
    }
}

void TimerService::poll() {
    // A listener that calls poll again returns here, so rounds of firing do not nest; the guard
    // object below clears the flag on leaving.
    if (isDisposed() || polling_) {
        return;
    }
    const std::shared_ptr<Object> keep = shared_from_this();
    struct Polling {
        bool& flag;
        explicit Polling(bool& f) : flag(f) { flag = true; }
        ~Polling() { flag = false; }
        Polling(const Polling&) = delete;
        Polling& operator=(const Polling&) = delete;
    } polling(polling_);
    struct Due {
        Ref<Timer> timer;
        double at;
        std::uint64_t order;
    };
    // One reading serves the whole poll: time spent in listeners makes no further timer due until
    // the next one.
    const std::int64_t now = this->now();
    std::vector<Due> due;
    const std::vector<Ref<Timer>> running = running_;
    for (const Ref<Timer>& timer : running) {
        if (!timer->owner_.alive()) {
            timer->stop();
        } else if (timer->due_ <= static_cast<double>(now)) {
            due.push_back({timer, timer->due_, timer->order_});
        }
    }
    // Timers due at 40 with orders 7 and 3, and one due at 30 with order 9, fire as 9, 3, 7.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (const Due& entry : due) {
        // One fired earlier in this poll may have stopped or retimed this one.
        if (entry.timer->running_ && entry.timer->order_ == entry.order && !isDisposed()) {
            entry.timer->fire(now);
        }
    }
}

void TimerService::stopOwnedBy(const Object* owner) {
    const std::vector<Ref<Timer>> running = running_;
    for (const Ref<Timer>& timer : running) {
        if (timer->owner() == owner) {
            timer->stop();
        }
    }
}

void TimerService::dispose() {
    // Disposal comes before the stops, so that from here on neither start nor list takes a timer.
    Object::dispose();
    const std::vector<Ref<Timer>> running = running_;
    for (const Ref<Timer>& timer : running) {
        timer->stop();
    }
}

} // namespace tovik
