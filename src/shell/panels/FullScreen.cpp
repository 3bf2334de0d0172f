/*
 * Flips a registered device between window and full screen; the pointer sits in one function-local
 * static that the setter writes and `toggle` reads.
 */
#include "shell/panels/FullScreen.h"

#include "platform/device/Device.h"
#include "shell/dialog/DialogServices.h"

namespace tovik {
namespace {

Device*& device() {
    static Device* shown = nullptr;
    return shown;
}

} // namespace

void FullScreen::setDevice(Device* device) {
    tovik::device() = device;
}

void FullScreen::toggle() {
    Device* shown = device();
    if (shown == nullptr) {
        return;
    }
    // Both full-screen states count as full.
    const bool full = shown->displayState() != DisplayState::Normal;
    // `full` was read before this change, so leaving full screen tracks 0 and entering it tracks
    // 1.
    shown->setDisplayState(full ? DisplayState::Normal : DisplayState::FullScreenInteractive);
    DialogServices::track(
        {"fullScreenButtonClick", DialogServices::unlockedLevels(), full ? 0.0 : 1.0, "Interface", "Settings", ""});
}

} // namespace tovik
