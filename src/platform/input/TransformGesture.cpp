/*
 * Turns the tracked touches into steps of offset, scale and rotation, measured from a base that is
 * taken again before each Changed report. A move must first pass the slop; the call that does so
 * raises Began with nothing moved, then Changed with the whole way. A finger added or lifted
 * during a drag just renews the base.
 */
#include "platform/input/TransformGesture.h"

#include <cmath>
#include <numbers>

namespace tovik {

TransformGesture::TransformGesture(DisplayObject& target, const Object* owner) : Gesture(target, owner) {}

float TransformGesture::spread() const {
    const auto& touches = tracked();
    return touches.size() < 2 ? 0 : (touches[1].current - touches[0].current).length();
}

float TransformGesture::angle() const {
    const auto& touches = tracked();
    if (touches.size() < 2) {
        return 0;
    }
    const Point d = touches[1].current - touches[0].current;
    return std::atan2(d.y, d.x);
}

void TransformGesture::rebase() {
    base_ = centroid();
    baseSpread_ = spread();
    baseAngle_ = angle();
}

void TransformGesture::touchBegan(const Tracked&) {
    // Measured anew from the present touches: before the drag the slop counts from here, during it nothing jumps.
    rebase();
}

void TransformGesture::touchMoved(const Tracked& touch) {
    const Point middle = centroid();
    if (state() == GestureState::Possible) {
        const float moved = (middle - base_).length() * deviceScale();
        const float pinched = std::fabs(spread() - baseSpread_) * deviceScale();
        // Either distance is enough: with a slop of 10 and a device scale of 2, a middle 6 units
        // from the base counts as 12 and begins the drag. Below the slop the base stays, so slow
        // moves add up.
        if (moved < slop_ && pinched < slop_) {
            return;
        }
        offset_ = {};
        scale_ = 1;
        rotation_ = 0;
        lastMoveOffset_ = {};
        lastMoveMs_ = 0;
        setState(GestureState::Began);
        if (state() != GestureState::Began) {
            return; // a listener cancelled it
        }
        // The first change carries the whole way from the base, so that the view does not lag the finger.
    }
    offset_ = (middle - base_) * deviceScale();
    const float nowSpread = spread();
    // The spread is 0 with fewer than two touches, which must not be divided by. From 100 to 150
    // the factor is 1.5.
    scale_ = baseSpread_ > 0 && nowSpread > 0 ? nowSpread / baseSpread_ : 1;
    rotation_ = 0;
    if (baseSpread_ > 0 && nowSpread > 0) {
        constexpr float pi = std::numbers::pi_v<float>;
        rotation_ = angle() - baseAngle_;
        // Takes the turn the short way round: from 3.1 to -3.1 the difference is -6.2, which
        // becomes about 0.08.
        rotation_ = rotation_ > pi ? rotation_ - 2 * pi : rotation_ < -pi ? rotation_ + 2 * pi : rotation_;
    }
    rebase();
    // A pure pinch or turn leaves the last movement as it was.
    if (offset_.x != 0 || offset_.y != 0) {
        lastMoveOffset_ = offset_;
        lastMoveMs_ = touch.time;
    }
    setState(GestureState::Changed);
}

void TransformGesture::touchEnded(const Tracked&) {
    if (!tracked().empty()) {
        if (isActive()) {
            rebase();
        }
        return;
    }
    offset_ = {};
    scale_ = 1;
    rotation_ = 0;
    setState(isActive() ? GestureState::Ended : GestureState::Failed);
}

void TransformGesture::resetState() {
    offset_ = {};
    scale_ = 1;
    rotation_ = 0;
}

} // namespace tovik
