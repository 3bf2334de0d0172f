#pragma once

#include <functional>

#include "platform/motion/Duration.h"
#include "platform/motion/Motion.h"

namespace tovik {

/// A call made once a delay has passed on the animation clock, counted in seconds or in frames, and made
/// `repeatCount` times in all (0: until cancelled), a delay apart. It is the handle by which the caller cancels it.
///
/// A frame-counted call comes on a whole frame: a delay of 0 or of half a frame means the next frame, 2.5 frames the
/// third. A call is made at most once per advance of its clock; a repeat that an advance has overrun entirely is
/// dropped rather than made late, and the next one keeps the cadence of the delay.
class DelayedCall final : public Motion {
public:
    DelayedCall(const Object* owner, Duration delay, std::function<void()> callback, int repeatCount = 1);

    [[nodiscard]] Duration delay() const { return delay_; }
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    /// How many calls in all; a count already reached ends the delayed call.
    void setRepeatCount(int count);
    /// The calls made so far.
    [[nodiscard]] int callCount() const { return calls_; }

protected:
    void step(double seconds) override;

private:
    Duration delay_;
    std::function<void()> callback_;
    int repeatCount_;
    int calls_ = 0;
    ElapsedTime time_;
    double due_;
};

} // namespace tovik
