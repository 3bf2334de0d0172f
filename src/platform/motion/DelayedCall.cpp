#include "platform/motion/DelayedCall.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {
// A frame-counted call never comes within the frame it was made in.
double firstDue(Duration delay) {
    return delay.unit == TimeUnit::Frames ? std::max(delay.amount, 1.0) : delay.amount;
}
} // namespace

DelayedCall::DelayedCall(const Object* owner, Duration delay, std::function<void()> callback, int repeatCount)
    : Motion(owner), delay_{sanitizedSpan(delay.amount), delay.unit}, callback_(std::move(callback)),
      repeatCount_(std::max(0, repeatCount)), time_(delay.unit), due_(firstDue(delay_)) {}

void DelayedCall::setRepeatCount(int count) {
    repeatCount_ = std::max(0, count);
    if (repeatCount_ != 0 && calls_ >= repeatCount_) {
        finish();
    }
}

void DelayedCall::step(double seconds) {
    time_.advance(seconds);
    if (!time_.reached(due_)) {
        return;
    }
    ++calls_;
    if (repeatCount_ != 0 && calls_ >= repeatCount_) {
        finish();
    } else {
        const double now = time_.value();
        const double period = delay_.amount;
        double next = due_ + period;
        if (period > 0.0 && time_.reached(next)) {
            // This advance overran further repeats: they are dropped, and the next keeps the cadence.
            next = due_ + period * (std::floor((now - due_) / period) + 1.0);
            if (time_.reached(next)) {
                next += period;
            }
        }
        const double leastGap = delay_.unit == TimeUnit::Frames ? 1.0 : 0.0;
        due_ = std::max(next, now + leastGap);
    }
    // Taken first: the callback may cancel this call, which lets go of it.
    const std::function<void()> callback = callback_;
    call("delayed call", [&] {
        if (callback) {
            callback();
        }
    });
}

} // namespace tovik
