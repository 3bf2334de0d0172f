/*
 * Turns elapsed time into property values. Each advance reaches step, which finds the current run
 * on the timeline, has show write the eased values, and calls the callbacks between these stages.
 * A callback may reset, cancel or orphan the tween, so step remembers the generation it began with
 * and checks it through interrupted before it goes on. The number of completed runs serves both to
 * place the next run in time and to choose its direction.
 */
#include "platform/motion/Tween.h"

#include <cmath>

namespace tovik {

Tween::Tween(const Object* owner, Duration duration, Ease ease)
    : Motion(owner), duration_{sanitizedSpan(duration.amount), duration.unit}, ease_(easeFunction(ease)),
      target_(owner), time_(duration.unit) {}

Tween& Tween::animate(Property property, double end) {
    channels_.push_back({std::move(property), 0.0, end, false});
    return *this;
}

Tween& Tween::fromTo(Property property, double start, double end) {
    channels_.push_back({std::move(property), start, end, true});
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = easeFunction(ease);
    return *this;
}
Tween& Tween::setEase(EaseFunction ease) {
    // show calls ease_ without a check, so a null function becomes the linear curve.
    ease_ = ease != nullptr ? ease : &easing::linear;
    return *this;
}
Tween& Tween::setDelay(double delay) {
    delay_ = sanitizedSpan(delay);
    return *this;
}
Tween& Tween::setRepeatCount(int count) {
    // A negative count means a single run; only 0 repeats without end.
    repeatCount_ = count < 0 ? 1 : count;
    return *this;
}
Tween& Tween::setRepeatDelay(double delay) {
    repeatDelay_ = sanitizedSpan(delay);
    return *this;
}
Tween& Tween::setReverse(bool reverse) {
    reverse_ = reverse;
    return *this;
}
Tween& Tween::setRoundToInt(bool round) {
    round_ = round;
    return *this;
}
Tween& Tween::setTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::onRepeat(Callback callback) {
    onRepeat_ = std::move(callback);
    return *this;
}
Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::reset(Duration duration, Ease ease) {
    duration_ = {sanitizedSpan(duration.amount), duration.unit};
    ease_ = easeFunction(ease);
    delay_ = 0.0;
    repeatDelay_ = 0.0;
    repeatCount_ = 1;
    reverse_ = false;
    round_ = false;
    channels_.clear();
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onRepeat_ = nullptr;
    onComplete_ = nullptr;
    time_.restart(duration.unit);
    runs_ = 0;
    started_ = false;
    progress_ = 0.0;
    // Changes the generation, so a step whose callback called reset returns instead of carrying on
    // with the cleared state.
    revive();
}

bool Tween::interrupted(unsigned generation) {
    if (generation != this->generation()) {
        return true;
    }
    // The owner can go without the generation changing; cancelling here takes the tween off its
    // clock now rather than at the next advance.
    if (!ownerAlive()) {
        cancel();
        return true;
    }
    return false;
}

void Tween::begin() {
    started_ = true;
    for (Channel& channel : channels_) {
        if (!channel.givenStart) {
            // Read only now, so changes made to the property during the delay count. If the getter
            // throws, the channel keeps its initial start of 0.
            uncaught::guard("tween start value", [&] { channel.start = channel.property.get(); });
        }
    }
}

void Tween::show(double ratio) {
    // runs_ counts completed runs, so it is odd during the second, fourth and so on. There a ratio
    // of 0.25 becomes 0.75 before easing, which plays the same curve backwards.
    if (reverse_ && runs_ % 2 == 1) {
        ratio = 1.0 - ratio;
    }
    // Every curve ends on 0 and 1; taking those exactly lands the values on their ends.
    const bool atStart = ratio <= 0.0;
    const bool atEnd = ratio >= 1.0;
    progress_ = atStart ? 0.0 : atEnd ? 1.0 : ease_(ratio);
    for (Channel& channel : channels_) {
        double value = atStart ? channel.start
                       : atEnd ? channel.end
                               : channel.start + (channel.end - channel.start) * progress_;
        if (round_) {
            // 2.5 becomes 3 and -2.5 becomes -2.
            value = std::floor(value + 0.5);
        }
        uncaught::guard("tween step", [&] { channel.property.set(value); });
    }
}

void Tween::run(const char* where, const Callback& callback) {
    if (!callback) {
        return;
    }
    // A copy runs: the callback may replace itself or reset the tween.
    const Callback copy = callback;
    call(where, copy);
}

void Tween::step(double seconds) {
    time_.advance(seconds);
    const unsigned generation = this->generation();
    const double length = duration_.amount;
    // With a delay of 0.5, a length of 1 and a repeat delay of 0.25, the third run begins at 0.5 +
    // 2 * 1.25 = 3.
    const double cycle = length + repeatDelay_;
    // One long advance can pass through several runs: with length 1, no delays and 3 runs, an
    // advance of 2.5 shows the end twice and then the middle of the third, with onRepeat called in
    // between.
    for (;;) {
        // Runs begin a whole cycle apart from the end of the delay, so repeats do not drift.
        const double runBegins = delay_ + runs_ * cycle;
        if (!time_.reached(runBegins)) {
            return;
        }
        if (!started_) {
            begin();
            run("tween onStart", onStart_);
            if (interrupted(generation)) {
                return;
            }
        }
        const double into = time_.value() - runBegins;
        // The end is decided by reached, as the beginning is, and not by the division, which a
        // length of 0 must not get to.
        const double ratio = length <= 0.0 || time_.reached(runBegins + length) ? 1.0 : std::max(0.0, into / length);
        show(ratio);
        run("tween onUpdate", onUpdate_);
        if (interrupted(generation) || ratio < 1.0) {
            return;
        }
        ++runs_;
        if (repeatCount_ != 0 && runs_ >= repeatCount_) {
            finish();
            run("tween onComplete", onComplete_);
            return;
        }
        run("tween onRepeat", onRepeat_);
        if (interrupted(generation) || cycle <= 0.0) {
            // Runs of no length come once per advance, not without end.
            return;
        }
    }
}

} // namespace tovik
