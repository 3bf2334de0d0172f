/*
 * Spreads the touches of one display object over a stack of zones kept in a single vector, bottom
 * zone first. A touch is converted once into the zones' coordinates and then walked from the last
 * zone to the first, until an opaque zone has the pointer over it; the zones after that are merely
 * rolled out. The debug view is built from the same vector. After `destroy` the vector is empty
 * and the detector gone, so listening cannot be switched on again.
 */
#include "model/input/InteractiveZoneController.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"

namespace tovik {

InteractiveZoneController::InteractiveZoneController(std::shared_ptr<DisplayObject> touchDetector,
                                                     std::shared_ptr<DisplayObject> touchSpace)
    : detector_(std::move(touchDetector)), touchSpace_(std::move(touchSpace)) {}

void InteractiveZoneController::created() {
    EventDispatcher::created();
    setActive(true);
}

void InteractiveZoneController::setActive(bool active) {
    // The comparison keeps the listener from being registered twice.
    if (!detector_ || active == listening_) {
        return;
    }
    if (active) {
        detector_->addEventListener(input_events::TOUCH, this, &InteractiveZoneController::onTouch);
    } else {
        detector_->removeEventListener(input_events::TOUCH, this, &InteractiveZoneController::onTouch);
    }
    listening_ = active;
}

void InteractiveZoneController::addZone(std::shared_ptr<InteractiveZone> zone) {
    if (!zone) {
        return;
    }
    zones_.push_back(std::move(zone));
    if (view_) {
        rebuildView();
    }
}

const std::shared_ptr<Sprite>& InteractiveZoneController::view() {
    if (!view_ || static_cast<std::size_t>(view_->numChildren()) != zones_.size()) {
        rebuildView();
    }
    return view_;
}

void InteractiveZoneController::rebuildView() {
    if (!view_) {
        view_ = make<Sprite>();
        view_->setTouchable(false); // it shows the zones and must not take their touches
    }
    view_->removeChildren();
    for (const auto& zone : zones_) {
        view_->addChild(zone->debugRect());
    }
}

void InteractiveZoneController::switchDebugVisibility() {
    const std::shared_ptr<Sprite>& debug = view();
    // Alpha itself is the switch: a view at 0.7 goes to 0, and the next call brings it to 1, not
    // back to 0.7.
    debug->setAlpha(debug->alpha() > 0 ? 0.0f : 1.0f);
}

void InteractiveZoneController::onTouch(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    if (touches == nullptr || !detector_) {
        return;
    }
    const Touch* found = touches->touch(*detector_);
    if (found == nullptr) {
        return;
    }
    const Touch touch = *found;
    const DisplayObject* space = touchSpace_ ? touchSpace_.get()
                                 : view_     ? static_cast<DisplayObject*>(view_.get())
                                             : detector_.get();
    const Point local = space->globalToLocal(touch.global());

    // A callback may add zones or destroy the controller: walk the zones as they were.
    const std::vector<std::shared_ptr<InteractiveZone>> zones = zones_;
    // Holds the controller until return, even if a callback drops the last other reference to it.
    const std::shared_ptr<Object> keep = shared_from_this();
    bool taken = false;
    for (auto it = zones.rbegin(); it != zones.rend(); ++it) {
        InteractiveZone& zone = **it;
        if (taken) {
            zone.rollOut();
            continue;
        }
        zone.process(touch, local);
        // Read after `process`, which brings `isMouseOver` up to date. With A, B and C added in
        // that order, C transparent and the point inside all three, C and B process the touch and
        // A is rolled out.
        taken = zone.isMouseOver() && !zone.touchTransparent();
    }
}

void InteractiveZoneController::destroy() {
    for (const auto& zone : zones_) {
        zone->dispose();
    }
    zones_.clear();
    // Must come before the detector is reset: without a detector `setActive` returns early and the
    // listener would stay registered.
    setActive(false);
    detector_.reset();
    touchSpace_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
        view_.reset();
    }
}

void InteractiveZoneController::dispose() {
    destroy();
    EventDispatcher::dispose();
}

} // namespace tovik
