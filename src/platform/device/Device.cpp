/*
 * Holds the facts given at the start and turns changes of network, attention and closing into
 * events on the device itself. Cursor and display state are remembered here and passed on to the
 * window when there is one.
 */
#include "platform/device/Device.h"

#include "platform/core/Errors.h"
#include "platform/device/DeviceEvents.h"

namespace tovik {

Device::Device(Facts facts, Window* window) : facts_(std::move(facts)), window_(window) {
    if (facts_.options.fullscreen) {
        displayState_ = DisplayState::FullScreenInteractive;
    }
}

float Device::screenDpi() const {
    return window_ != nullptr ? window_->dpi() : 96.0F;
}

PixelSize Device::screenResolution() const {
    return window_ != nullptr ? window_->displaySize() : PixelSize{};
}

void Device::setNetworkType(NetworkType type) {
    // Setting the type already held raises nothing. The new type is stored before the event goes
    // out, so a listener that reads `networkType()` sees the value that the event carries.
    if (type == facts_.network) {
        return;
    }
    facts_.network = type;
    uncaught::guard(device_events::NETWORK_CHANGE,
                    [&] { dispatchEventWith(device_events::NETWORK_CHANGE, false, Value(networkTypeName(type))); });
}

void Device::setCursor(Cursor cursor) {
    cursor_ = cursor;
    if (window_ != nullptr) {
        window_->setCursor(cursor);
    }
}

DisplayState Device::displayState() const {
    // A window out of full screen overrides what was last set; a full-screen one cannot tell the
    // two full-screen states apart, so the stored state answers. Without a window the stored state
    // always stands.
    if (window_ != nullptr && !window_->fullscreen()) {
        return DisplayState::Normal;
    }
    return displayState_;
}

void Device::setDisplayState(DisplayState state) {
    displayState_ = state;
    if (window_ != nullptr) {
        window_->setFullscreen(state != DisplayState::Normal);
    }
}

void Device::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    const char* type = active ? device_events::ACTIVATE : device_events::DEACTIVATE;
    uncaught::guard(type, [&] { dispatchEventWith(type); });
}

bool Device::requestExit() {
    Event event(device_events::EXITING, false, true);
    // A listener that throws has not refused, unless it prevented the exit before it threw.
    uncaught::guard(device_events::EXITING, [&] { dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

} // namespace tovik
