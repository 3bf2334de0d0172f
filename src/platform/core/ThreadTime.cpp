/*
 * Reads the calling thread's processor clock as milliseconds, keeping the fraction from the
 * nanoseconds.
 */
#include "platform/core/ThreadTime.h"

#include <time.h>

namespace tovik {

double ThreadTime::nowMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace tovik
