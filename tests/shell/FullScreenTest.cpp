/*
 * Toggles the full screen on a bare device and checks the display state after each tap together
 * with the value reported to the tracker.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Device.h"
#include "shell/dialog/DialogServices.h"
#include "shell/panels/FullScreen.h"

namespace tovik::testing {
namespace {

TEST(FullScreen, EachTapSwitchesBetweenTheWindowAndTheFullScreenAndReportsWhichWay) {
    Device device(Device::Facts{}, nullptr);
    std::vector<double> reported;
    DialogServices::setTracker([&](const DialogAnalytics& event) {
        EXPECT_EQ(event.name, "fullScreenButtonClick");
        EXPECT_EQ(event.st2, "Settings");
        // An event without a value is recorded as -1, which fails the comparison at the end and
        // does not pass for a 0.
        reported.push_back(event.value.value_or(-1));
    });
    FullScreen::toggle();
    EXPECT_TRUE(reported.empty()) << "without a device nothing switches";

    FullScreen::setDevice(&device);
    FullScreen::toggle();
    EXPECT_EQ(device.displayState(), DisplayState::FullScreenInteractive);
    FullScreen::toggle();
    EXPECT_EQ(device.displayState(), DisplayState::Normal);
    // The plain full screen counts as full too.
    device.setDisplayState(DisplayState::FullScreen);
    FullScreen::toggle();
    EXPECT_EQ(device.displayState(), DisplayState::Normal);
    // Entering reports 1 and leaving reports 0; the third toggle started from the plain full
    // screen and so counts as leaving.
    EXPECT_EQ(reported, (std::vector<double>{1, 0, 0}));

    // Both the device and the list captured by the tracker are locals, so the global references to
    // them are dropped before the test returns.
    FullScreen::setDevice(nullptr);
    DialogServices::reset();
}

} // namespace
} // namespace tovik::testing
