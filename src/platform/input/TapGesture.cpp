/*
 * Counts the touches that go down and fails as soon as one strays, comes too late or is one too
 * many; otherwise the last release decides.
 */
#include "platform/input/TapGesture.h"

namespace tovik {

TapGesture::TapGesture(DisplayObject& target, const Object* owner) : Gesture(target, owner) {}

bool TapGesture::strayed(const Tracked& touch) const {
    // Stage units become device pixels here: at a scale of 2, a stray of 8 units is 16 pixels and
    // exceeds the default 15.
    return (touch.current - touch.start).length() * deviceScale() > maxDistance_;
}

void TapGesture::touchBegan(const Tracked& touch) {
    if (touchesSeen_ == 0) {
        firstDownMs_ = touch.startTime;
    }
    ++touchesSeen_;
    if (touchesSeen_ > touchesRequired_) {
        setState(GestureState::Failed);
    }
}

void TapGesture::touchMoved(const Tracked& touch) {
    // Time runs from the first finger down, even for later fingers.
    if (strayed(touch) || touch.time - firstDownMs_ > maxDurationMs_) {
        setState(GestureState::Failed);
    }
}

void TapGesture::touchEnded(const Tracked& touch) {
    if (strayed(touch) || touch.time - firstDownMs_ > maxDurationMs_) {
        setState(GestureState::Failed);
        return;
    }
    if (tracked().empty()) {
        // Fewer fingers than required also fail.
        setState(touchesSeen_ == touchesRequired_ ? GestureState::Recognized : GestureState::Failed);
    }
}

void TapGesture::resetState() {
    touchesSeen_ = 0;
    firstDownMs_ = 0;
}

} // namespace tovik
