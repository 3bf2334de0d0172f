#pragma once

namespace tovik {

class Device;

/// The switch between a window and the full screen that the panels' full-screen buttons work. The launcher gives it
/// the device; without one the switch does nothing.
class FullScreen {
public:
    FullScreen() = delete;

    /// Not owned; none takes the switch away.
    static void setDevice(Device* device);
    /// Leaves the full screen when the game fills it, else enters it, and reports "fullScreenButtonClick" with 1 on
    /// entering and 0 on leaving.
    static void toggle();
};

} // namespace tovik
