/*
 * Translates touches over a rectangle into roll, drag, press, release and tap signals. The owner
 * feeds each touch to process() with its position in the area's coordinates. Two flags carry over
 * between calls: whether the last touch was inside, and whether a press begun inside has stayed
 * there since.
 */
#include "model/input/InteractiveZone.h"

#include <cmath>

#include "platform/display/Quad.h"
#include "platform/input/Touch.h"

namespace tovik {

InteractiveZone::InteractiveZone(Rect area, bool touchTransparent) : area_(area), touchTransparent_(touchTransparent) {}

void InteractiveZone::created() {
    Object::created();
    // process() and rollOut() use these signals without a null check, so all must exist before the
    // first touch.
    for (std::shared_ptr<BroadcasterWeak>* signal : {&ON_ROLL_OVER, &ON_ROLL_CONTINUOUS, &ON_DRAG_OVER, &ON_ROLL_OUT,
                                                     &ON_DRAG_OUT, &ON_DOWN_IN_ZONE, &ON_TAP_IN_ZONE, &ON_RELEASE}) {
        *signal = BroadcasterWeak::add(this);
    }
}

void InteractiveZone::setDebugInfo(std::uint32_t color, float alpha) {
    debugColor_ = color;
    // NaN means that the present opacity is kept and only the colour changes.
    if (!std::isnan(alpha)) {
        debugAlpha_ = alpha;
    }
    refreshDebugRect();
}

// Made on first request with the colour and opacity stored so far; the caller puts it on the
// display, and dispose() takes it off.
const std::shared_ptr<Quad>& InteractiveZone::debugRect() {
    if (!debugRect_) {
        debugRect_ = make<Quad>(area_.width, area_.height, debugColor_);
        debugRect_->setPosition(area_.x, area_.y);
        refreshDebugRect();
    }
    return debugRect_;
}

void InteractiveZone::refreshDebugRect() {
    if (debugRect_) {
        debugRect_->setColor(debugColor_);
        debugRect_->setAlpha(debugAlpha_);
    }
}

void InteractiveZone::process(const Touch& touch, Point local) {
    // Keeps the zone whole should a callback dispose of it.
    const std::shared_ptr<Object> keep = shared_from_this();
    // A touch that the device took away leaves the zone, wherever it was. The right and bottom edges are outside.
    const bool over = !touch.cancelled() && area_.contains(local);
    // Entering and leaving are signalled before the phase, so a finger landing inside gives
    // ON_ROLL_OVER, then ON_DOWN_IN_ZONE.
    if (over && !over_) {
        ON_ROLL_OVER->broadcast();
        over_ = true;
    } else if (!over && over_) {
        ON_ROLL_OUT->broadcast();
        over_ = false;
    }
    switch (touch.phase()) {
    case TouchPhase::Began:
        if (over) {
            tapStarted_ = true;
            ON_DOWN_IN_ZONE->broadcast();
        }
        break;
    case TouchPhase::Hover:
        if (over) {
            ON_ROLL_CONTINUOUS->broadcast();
        }
        break;
    case TouchPhase::Moved:
        if (over) {
            ON_DRAG_OVER->broadcast();
        } else if (tapStarted_) {
            ON_DRAG_OUT->broadcast();
        }
        break;
    case TouchPhase::Ended:
        if (over) {
            ON_RELEASE->broadcast();
            if (tapStarted_) {
                ON_TAP_IN_ZONE->broadcast();
            }
        }
        break;
    case TouchPhase::Stationary:
        break;
    }
    // Must follow the switch, as ON_DRAG_OUT still needs the flag. Press inside, drag out, return
    // and release: ON_DRAG_OUT comes once, then ON_RELEASE without ON_TAP_IN_ZONE.
    if (!over) {
        tapStarted_ = false;
    }
}

void InteractiveZone::rollOut() {
    if (over_) {
        const std::shared_ptr<Object> keep = shared_from_this();
        ON_ROLL_OUT->broadcast();
        over_ = false;
    }
}

void InteractiveZone::dispose() {
    BroadcasterWeak::remove(this);
    if (debugRect_) {
        debugRect_->removeFromParent();
        debugRect_->dispose();
        debugRect_.reset();
    }
    Object::dispose();
}

} // namespace tovik
