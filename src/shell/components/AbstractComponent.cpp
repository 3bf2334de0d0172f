/*
 * Ties a view's life to the stage. created hooks both stage events; arrival makes the controller
 * if there is none, then runs initialize and a first resize, and removal stops the resize
 * listening. hide only raises NEED_HIDE and leaves the removal to whoever listens.
 */
#include "shell/components/AbstractComponent.h"

#include "model/events/GameEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "shell/components/ComponentController.h"

namespace tovik {

AbstractComponent::AbstractComponent(ComponentRegistration info, ComponentControllerInfo args)
    : info_(std::move(info)), args_(std::move(args)) {}

void AbstractComponent::created() {
    Sprite::created();
    addEventListener(display_events::ADDED_TO_STAGE, this, &AbstractComponent::onAddedToStage);
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &AbstractComponent::onRemovedFromStage);
}

void AbstractComponent::onAddedToStage() {
    // Made before initialize, which may therefore use controller(). Later arrivals reuse it until
    // releaseController clears it.
    if (!controller_ && info_.controller) {
        controller_ = info_.controller(selfAs<AbstractComponent>(), args_);
    }
    initialize();
    initialized_ = true;
    if (Stage* shown = stage()) {
        shown->addEventListener(display_events::RESIZE, this, &AbstractComponent::resize);
    }
    resize();
}

void AbstractComponent::onRemovedFromStage() {
    preloaded = false;
    // The stage is still known while the removal is told.
    if (Stage* shown = stage()) {
        shown->removeEventListener(display_events::RESIZE, this, &AbstractComponent::resize);
    }
}

void AbstractComponent::hide() {
    ComponentEvent event(ComponentEvent::NEED_HIDE);
    dispatchEvent(event);
}

// controller_ stays set after destroy, so the manager can still reach it and call destroy again.
void AbstractComponent::dispose() {
    removeChildren(0, -1, true);
    if (controller_) {
        controller_->destroy();
    }
    initialized_ = false;
}

void AbstractComponent::releaseController() {
    if (controller_) {
        controller_->dispose();
        controller_.reset();
    }
}

} // namespace tovik
