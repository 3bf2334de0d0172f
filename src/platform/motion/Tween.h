#pragma once

#include <functional>
#include <vector>

#include "platform/motion/Duration.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Motion.h"
#include "platform/motion/Property.h"

namespace tovik {

/// Moves numbers from their values at the start (or from given start values) to end values over a duration, in
/// seconds or in frames. Its timeline: the start delay, then `repeatCount` runs (0: without end) with the repeat
/// delay between them; with `reverse` every second run goes back from the end to the start. The delays count in the
/// unit of the duration.
///
/// Start values are read when the first run begins, after the delay. Between runs the values rest where the run
/// left them; the next run starts again from its own beginning. `onStart` comes as the first run begins, `onUpdate`
/// after every step, `onRepeat` when a run ends and another follows, and `onComplete` after the last run, once the
/// tween has left its clock: so `onComplete` may `reset` the tween and add it again. A tween that has ended runs again
/// only after `reset`.
class Tween final : public Motion {
public:
    using Callback = std::function<void()>;

    /// The tween's target, by which `cancelTweensOf` finds it, starts as its owner.
    Tween(const Object* owner, Duration duration, Ease ease = Ease::Linear);

    /// Drives `property` to `end` from its value when the tween begins, or from `start`.
    Tween& animate(Property property, double end);
    Tween& fromTo(Property property, double start, double end);

    Tween& setEase(Ease ease);
    Tween& setEase(EaseFunction ease);
    Tween& setDelay(double delay);
    /// How many runs in all; 0 repeats without end.
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double delay);
    Tween& setReverse(bool reverse);
    /// Writes every value rounded to the nearest whole number (halves upwards).
    Tween& setRoundToInt(bool round);
    Tween& setTarget(const void* target);

    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onRepeat(Callback callback);
    Tween& onComplete(Callback callback);

    [[nodiscard]] Duration duration() const { return duration_; }
    [[nodiscard]] EaseFunction ease() const { return ease_; }
    [[nodiscard]] double delay() const { return delay_; }
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    [[nodiscard]] double repeatDelay() const { return repeatDelay_; }
    [[nodiscard]] bool reverse() const { return reverse_; }
    [[nodiscard]] bool roundToInt() const { return round_; }
    [[nodiscard]] const void* target() const { return target_; }
    /// The eased fraction of the change shown by the last step (0 before the first).
    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] int runsCompleted() const { return runs_; }
    [[nodiscard]] bool isComplete() const { return hasEnded() && !wasCancelled(); }

    /// Makes the tween new for another use: no properties, no callbacks, no delays, one run; owner and target stay.
    /// A tween that is still on its clock begins again with the next advance; an ended one must be added again.
    void reset(Duration duration, Ease ease = Ease::Linear);

protected:
    void step(double seconds) override;

private:
    struct Channel {
        Property property;
        double start = 0.0;
        double end = 0.0;
        bool givenStart = false;
    };

    void begin();
    void show(double ratio);
    void run(const char* where, const Callback& callback);
    /// Whether a callback has reset or ended the tween, or killed its owner, so that the step must stop.
    [[nodiscard]] bool interrupted(unsigned generation);

    Duration duration_;
    EaseFunction ease_;
    double delay_ = 0.0;
    double repeatDelay_ = 0.0;
    int repeatCount_ = 1;
    bool reverse_ = false;
    bool round_ = false;
    const void* target_;
    std::vector<Channel> channels_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onRepeat_;
    Callback onComplete_;

    ElapsedTime time_;
    int runs_ = 0;
    bool started_ = false;
    double progress_ = 0.0;
};

} // namespace tovik
