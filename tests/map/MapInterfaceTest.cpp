/*
 * Checks the minutes and seconds that lifeTimer writes for a time in milliseconds.
 */
#include <gtest/gtest.h>

#include "map/MapInterfaceController.h"

namespace tovik::testing {
namespace {

TEST(MapInterfaceTimer, MinutesWithoutALeadingZeroAndSecondsInTwoDigits) {
    // Part seconds are dropped, so 59'999 gives "0:59", and a negative time counts as zero.
    const std::pair<double, const char*> cases[] = {
        {1'800'000, "30:00"}, {61'000, "1:01"}, {605'000, "10:05"}, {59'999, "0:59"}, {999, "0:00"}, {-5, "0:00"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(MapInterfaceController::lifeTimer(ms), text) << ms;
    }
}

} // namespace
} // namespace tovik::testing
