/*
 * Derives the steps due from the whole time since a base, less those already counted, so that
 * rounding does not add up.
 */
#include "platform/device/FrameLoop.h"

namespace tovik {

FrameLoop::FrameLoop(const Clock& clock) : clock_(clock), baseMs_(clock.runMs()) {}

int FrameLoop::runDue(const std::function<void()>& step) {
    const std::int64_t elapsed = clock_.runMs() - baseMs_ + kLeewayMs;
    // At 48 ms after the base, 50 * 60 / 1000 gives 3 steps in all.
    const std::int64_t due = elapsed * kStepsPerSecond / 1000 - stepsSinceBase_;
    int ran = 0;
    for (; ran < due && ran < kMostCatchUp; ++ran) {
        ++stepsSinceBase_;
        step();
    }
    if (due > kMostCatchUp) {
        restart();
    } else if (stepsSinceBase_ >= kStepsPerSecond * 3600) {
        // Rebase now and then, keeping the phase, so that the counters stay small.
        baseMs_ += stepsSinceBase_ / kStepsPerSecond * 1000;
        // Only whole seconds move into the base; the steps left over keep their place.
        stepsSinceBase_ %= kStepsPerSecond;
    }
    return ran;
}

void FrameLoop::restart() {
    baseMs_ = clock_.runMs();
    stepsSinceBase_ = 0;
}

std::int64_t FrameLoop::msUntilNextStep() const {
    // Rounded up to whole milliseconds: the first step gives 1059 / 60 = 17, less the leeway 15.
    const std::int64_t nextAt = baseMs_ + ((stepsSinceBase_ + 1) * 1000 + kStepsPerSecond - 1) / kStepsPerSecond;
    const std::int64_t wait = nextAt - kLeewayMs - clock_.runMs();
    return wait > 0 ? wait : 0;
}

} // namespace tovik
