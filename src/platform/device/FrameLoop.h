#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Clock.h"

namespace tovik {

/// The game's fixed step: 60 steps to each second of the clock's run time, whatever the display's refresh rate. The
/// steps that are due are run in a batch; after a stall only a few are caught up and the rest of the time is dropped,
/// so that a slow machine plays slower instead of falling ever further behind. Step k is due 1000 k / 60 ms after the
/// start, counted exactly.
class FrameLoop {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;
    /// The most steps run for one display refresh.
    static constexpr int kMostCatchUp = 4;
    /// How early a step may run. A display at 60 Hz refreshes right at the steps' pace, and without this leeway the
    /// jitter of its refreshes around the steps' times would run none and then two steps, every so often.
    static constexpr std::int64_t kLeewayMs = 2;

    explicit FrameLoop(const Clock& clock);

    /// Runs the steps due by now, at most `kMostCatchUp`; returns how many ran.
    int runDue(const std::function<void()>& step);
    /// Starts counting afresh from now, so that the time of a pause is not caught up.
    void restart();
    /// Milliseconds until the next step is due; 0 when one is due now.
    [[nodiscard]] std::int64_t msUntilNextStep() const;

private:
    const Clock& clock_;
    std::int64_t baseMs_ = 0;
    std::int64_t stepsSinceBase_ = 0;
};

} // namespace tovik
