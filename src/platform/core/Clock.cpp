/*
 * Gives the game one replaceable clock, held in a function-local static that the first use fills.
 * Wall time and run time are read from different chrono clocks, so a changed wall clock leaves run
 * time alone.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace tovik {
namespace {
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Clock& Clock::shared() {
    return *installed();
}
// The clock must not be null, as shared() dereferences it. The replaced one dies here unless
// someone else owns it, so a reference from shared() must not be kept across this call.
void Clock::install(std::shared_ptr<Clock> clock) {
    installed() = std::move(clock);
}

SystemClock::SystemClock() : startSteady_(steadyMs()) {}

std::int64_t SystemClock::unixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::runMs() const {
    return steadyMs() - startSteady_;
}

void ManualClock::advance(std::int64_t ms) {
    if (ms <= 0) {
        return;
    }
    unix_ += ms;
    run_ += ms;
}

} // namespace tovik
