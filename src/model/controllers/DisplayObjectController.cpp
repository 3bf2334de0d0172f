/*
 * Turns a container's stage events into alternating construct() and destruct() calls, with one
 * flag recording which comes next. Listening starts in created(), and a container already on the
 * stage goes through a delayed check instead of an event.
 */
#include "model/controllers/DisplayObjectController.h"

#include "platform/display/DisplayEvents.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {

DisplayObjectController::DisplayObjectController(IBaseController* baseController,
                                                 std::shared_ptr<DisplayObjectContainer> container)
    : AbstractController(baseController), container_(std::move(container)) {}

void DisplayObjectController::created() {
    AbstractController::created();
    if (!container_) {
        return;
    }
    container_->addEventListener(display_events::ADDED_TO_STAGE, this, &DisplayObjectController::onAddedToStage);
    container_->addEventListener(display_events::REMOVED_FROM_STAGE, this,
                                 &DisplayObjectController::onRemovedFromStage);
    if (container_->isOnStage()) {
        // Not at once: the subclass that made us may still be setting itself up.
        check_ = AnimationClock::shared().delayCall(this, Duration::frames(1), [this] { checkOnStage(); });
    }
}

void DisplayObjectController::checkOnStage() {
    check_.reset();
    // Within that frame the container may have left, or left and come back; in the second case
    // onAddedToStage() has already constructed, and the flag prevents a second time.
    if (!constructed_ && container_ && container_->isOnStage()) {
        constructed_ = true;
        construct();
    }
}

void DisplayObjectController::onAddedToStage() {
    if (!constructed_) {
        // Raised before the call, so that a nested event cannot construct twice.
        constructed_ = true;
        construct();
    }
}

void DisplayObjectController::onRemovedFromStage() {
    if (constructed_) {
        constructed_ = false;
        destruct();
    }
}

void DisplayObjectController::dispose() {
    // The delayed call captures a bare `this`, so it must not outlive the controller.
    if (check_) {
        check_->cancel();
        check_.reset();
    }
    if (container_) {
        container_->removeEventListener(display_events::ADDED_TO_STAGE, this, &DisplayObjectController::onAddedToStage);
        container_->removeEventListener(display_events::REMOVED_FROM_STAGE, this,
                                        &DisplayObjectController::onRemovedFromStage);
    }
    AbstractController::dispose();
}

} // namespace tovik
