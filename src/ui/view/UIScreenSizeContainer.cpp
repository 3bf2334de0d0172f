/*
 * Fits a view to the device screen and keeps it fitted. Creation only registers for the first
 * stage entry; that entry runs init(), which applies the theme and the anchor layout, subscribes
 * to resizes and aligns once, and each later resize aligns again. The shadow adds a large quad,
 * made at creation, attached in its own init() and placed anew after each base alignment.
 */
#include "ui/view/UIScreenSizeContainer.h"

#include <algorithm>

#include "platform/controls/AnchorLayout.h"
#include "platform/controls/StockTheme.h"
#include "platform/controls/Theme.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"

namespace tovik {

std::shared_ptr<Theme> ControlsSkin::apply() {
    if (!Theme::current()) {
        // The stock look at one unit a unit: the stage is already in the game's units, whatever the density.
        Theme::setCurrent(std::make_shared<StockTheme>(1.0f));
    }
    return Theme::current();
}

void UIScreenSizeContainer::created() {
    UIComponent::created();
    addEventListener(display_events::ADDED_TO_STAGE, this, &UIScreenSizeContainer::firstEntry);
}

void UIScreenSizeContainer::firstEntry() {
    // Unsubscribing first makes init() a one-time step: leaving the stage and coming back adds no
    // second resize listener.
    removeEventListener(display_events::ADDED_TO_STAGE, this, &UIScreenSizeContainer::firstEntry);
    init();
}

void UIScreenSizeContainer::init() {
    theme_ = ControlsSkin::apply();
    setLayout(std::make_shared<AnchorLayout>());
    addEventListener(UIResizeEvent::RESIZE, this, &UIScreenSizeContainer::resized);
    align();
}

void UIScreenSizeContainer::align() {
    const UIController& screen = UIController::inst();
    if (alignToScreen_) {
        setPosition(static_cast<float>(screen.screenLeft()), static_cast<float>(screen.screenTop()));
    }
    setHeight(static_cast<float>(screen.screenHeight()));
    setWidth(static_cast<float>(screen.screenWidth()));
    if (!mobileScaling_) {
        return;
    }
    const double w = screen.screenWidth(), h = screen.screenHeight();
    // Longer side over shorter, so the ratio is at least 1 in either orientation. A landscape
    // screen of 1920 by 1080 gives about 1.78 and is scaled to 0.8; 1024 by 768 gives about 1.33
    // and stays at 1.
    const double aspect = std::max(w, h) / std::min(w, h);
    double scale = 1;
    if (screen.orientation() == UIController::ORIENTATION_VERTICAL) {
        scale = SCALE_AMOUNT_VERTICAL;
    } else if (aspect >= SCREEN_ASPECT_FOR_SCALE_DOWN) {
        scale = SCALE_AMOUNT_HORIZONTAL;
    }
    setScale(static_cast<float>(scale));
    if (scale == 1) {
        setPosition(0, 0);
    } else {
        // Replaces the corner position set above. For a width of 1000, scale 0.8 gives x = 100 and
        // scale 1.6 gives x = -300, so the overhang is equal on both sides.
        setPosition(static_cast<float>((w - w * scale) / 2), static_cast<float>((h - h * scale) / 2));
    }
}

void UIScreenSizeContainer::dispose() {
    removeEventListener(UIResizeEvent::RESIZE, this, &UIScreenSizeContainer::resized);
    UIComponent::dispose();
}

void ScreenSizeShadow::created() {
    UIScreenSizeContainer::created();
    quad_ = make<Quad>(4048, 4048, 0x000000);
}

void ScreenSizeShadow::init() {
    quad_->setAlpha(0.75f);
    addChild(quad_);
    UIScreenSizeContainer::init();
}

void ScreenSizeShadow::align() {
    UIScreenSizeContainer::align();
    // setUIPosition() leads here too, so the quad is checked before use.
    if (quad_) {
        quad_->setSize(4048, 4048);
        quad_->setPosition(-1024, -1024);
    }
}

void ScreenSizeShadow::dispose() {
    if (quad_) {
        quad_->dispose();
    }
    UIScreenSizeContainer::dispose();
}

} // namespace tovik
