/*
 * Builds one shared panel from a layout, hands the layout's elements to an `OptionsController` and
 * slides the exit button in and out with tweens. The view must be in the layout before that
 * controller is made. The visibility rule runs at creation and again at each resize, where it
 * replaces whatever `reset` had set. Disposal stops the panel's tweens before it lets go of the
 * controls they move.
 */
#include "shell/panels/SettingsPanelWeb.h"

#include "platform/core/Log.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/TapGesture.h"
#include "platform/motion/AnimationClock.h"
#include "shell/dialog/DialogServices.h"
#include "shell/panels/FullScreen.h"
#include "shell/panels/OptionsController.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {
namespace {

std::shared_ptr<SettingsPanelWeb>& slot() {
    static std::shared_ptr<SettingsPanelWeb> panel;
    return panel;
}

} // namespace

SettingsPanelWeb& SettingsPanelWeb::current() {
    if (!slot()) {
        slot() = make<SettingsPanelWeb>();
    }
    return *slot();
}

void SettingsPanelWeb::resetCurrent() {
    if (slot()) {
        // Dropping the pointer alone would not run `dispose` while someone else still shares the
        // panel, so it is called first.
        slot()->dispose();
        slot().reset();
    }
}

void SettingsPanelWeb::created() {
    Sprite::created();
    layout_ = make<LayoutController>();
    screen_ = make<UIScreenSizeContainer>(false, false);
    if (auto view = UIFactory::inst().createViewElement(LAYOUT_KEY)) {
        layout_->initByComponent(view);
        screen_->addChild(view);
    } else {
        log::warn("WARNING! The web settings panel has no layout {}", LAYOUT_KEY);
    }
    // Comes after `initByComponent`, since the constructor looks its four elements up at once.
    options_ = make<OptionsController>(*layout_);
    addChild(screen_);
    if (UIComponent* full = options_->fullscreenButton()) {
        fullScreenTap_ = make<TapGesture>(*full, this);
        fullScreenTap_->addEventListener(gesture_events::RECOGNIZED, this, [](Event&) { FullScreen::toggle(); });
    }
    if (UIComponent* close = options_->closeButton()) {
        // The home place is read before the button moves; read afterwards it would be -50 and the
        // button would never come down. With a layout place of 20 the button starts at -50 and
        // slides to 20 over 60 frames.
        closeHomeY_ = close->y();
        close->setY(HIDDEN_Y);
        bringCloseButtonBack();
    }
    addEventListener(UIResizeEvent::RESIZE, this, &SettingsPanelWeb::applyVisibilityRule);
    // The listener only hears later resizes, so the first state is set by hand.
    applyVisibilityRule();
}

void SettingsPanelWeb::applyVisibilityRule() {
    setVisible(UIController::inst().orientation() == "horisontal" && DialogServices::screenState() != "map");
}

void SettingsPanelWeb::bringCloseButtonBack() {
    UIComponent* close = options_ ? options_->closeButton() : nullptr;
    if (close == nullptr) {
        return;
    }
    close->setTouchable(true);
    auto tween = AnimationClock::shared().tween(this, Duration::frames(MOVE_FRAMES));
    tween->animate(Property::of(close, &DisplayObject::y, &DisplayObject::setY), closeHomeY_);
    tween->animate(Property::of(close, &DisplayObject::alpha, &DisplayObject::setAlpha), 1);
}

void SettingsPanelWeb::reset() {
    setVisible(true);
    bringCloseButtonBack();
    if (UIComponent* close = options_ ? options_->closeButton() : nullptr) {
        // Undoes what `hideCloseButton` set. It has to precede `readjustLayout` below, which would
        // otherwise arrange the panel without the exit button.
        close->setIncludeInLayout(true);
    }
    for (UIComponent* button :
         {options_ ? options_->musicButton() : nullptr, options_ ? options_->soundButton() : nullptr,
          options_ ? options_->fullscreenButton() : nullptr}) {
        if (button != nullptr) {
            // The panel is named as the tween's owner, here as in the other moves, so that
            // `cancelOwnedBy` in `dispose` finds them all.
            auto tween = AnimationClock::shared().tween(this, Duration::frames(MOVE_FRAMES));
            tween->animate(Property::of(button, &DisplayObject::alpha, &DisplayObject::setAlpha), 1);
        }
    }
    if (layout_->view()) {
        layout_->view()->readjustLayout();
    }
}

void SettingsPanelWeb::hideCloseButton() {
    UIComponent* close = options_ ? options_->closeButton() : nullptr;
    if (close == nullptr) {
        return;
    }
    close->setIncludeInLayout(false);
    auto tween = AnimationClock::shared().tween(this, Duration::frames(MOVE_FRAMES));
    tween->animate(Property::of(close, &DisplayObject::y, &DisplayObject::setY), HIDDEN_Y);
    tween->animate(Property::of(close, &DisplayObject::alpha, &DisplayObject::setAlpha), 0);
}

void SettingsPanelWeb::dispose() {
    // The tweens work on plain pointers to the buttons, so they must stop before the controller
    // and the layout are taken down.
    AnimationClock::shared().cancelOwnedBy(this);
    if (options_) {
        options_->destroy();
    }
    if (layout_) {
        layout_->destroy(false);
    }
    Sprite::dispose();
}

} // namespace tovik
