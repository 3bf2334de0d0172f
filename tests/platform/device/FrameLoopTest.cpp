#include <gtest/gtest.h>

#include "platform/device/FrameLoop.h"

namespace tovik {
namespace {

/// Moves a clock by one refresh of a display at `hz`, so that whole seconds come out exact.
struct Refresh {
    ManualClock& clock;
    int hz = 60;
    std::int64_t count = 0;
    void next() {
        const std::int64_t before = count * 1000 / hz;
        ++count;
        clock.advance(count * 1000 / hz - before);
    }
};

TEST(FrameLoop, SixtyStepsASecondOnAnyDisplay) {
    for (int hz : {50, 60, 75, 144}) {
        ManualClock clock;
        FrameLoop loop(clock);
        Refresh refresh{clock, hz};
        int steps = 0;
        int most = 0;
        for (int i = 0; i < hz * 10; ++i) {
            refresh.next();
            const int ran = loop.runDue([&] { ++steps; });
            most = std::max(most, ran);
        }
        EXPECT_EQ(steps, 600) << hz << " Hz";
        EXPECT_LE(most, hz >= 60 ? 1 : 2) << hz << " Hz";
    }
}

TEST(FrameLoop, StallCatchesUpAFewStepsThenDropsTime) {
    ManualClock clock;
    FrameLoop loop(clock);
    int steps = 0;
    clock.advance(1000);
    EXPECT_EQ(loop.runDue([&] { ++steps; }), FrameLoop::kMostCatchUp);
    // Back to the normal pace at once, with the dropped time forgotten.
    EXPECT_EQ(loop.msUntilNextStep(), 15);
    clock.advance(15);
    EXPECT_EQ(loop.runDue([&] { ++steps; }), 1);
    EXPECT_EQ(loop.runDue([&] { ++steps; }), 0);

    clock.advance(5000);
    loop.restart();
    EXPECT_EQ(loop.runDue([&] { ++steps; }), 0) << "a restart forgets the paused time";
}

} // namespace
} // namespace tovik
