/*
 * Maps the controls kit's button states to the layout's four and forwards state changes and
 * presses to one handler each. States without a case of their own count as Idle.
 */
#include "ui/view/UIStateButton.h"

namespace tovik {

void UIStateButton::created() {
    Button::created();
    addEventListener(button_events::STATE_CHANGE, this, &UIStateButton::stateChanged);
}

UIButtonState UIStateButton::state() const {
    switch (currentState()) {
    case ButtonState::Down:
        return UIButtonState::Pressed;
    case ButtonState::Hover:
        return UIButtonState::Hovered;
    case ButtonState::Disabled:
        return UIButtonState::Disabled;
    default:
        return UIButtonState::Idle;
    }
}

void UIStateButton::stateChanged() {
    if (stateChanged_) {
        // The handler runs from a copy, so it may replace or clear the member, as dispose() does,
        // while it is still running.
        const auto handler = stateChanged_;
        handler(state());
    }
}

void UIStateButton::trigger() {
    Button::trigger();
    if (pressed_) {
        const auto handler = pressed_;
        handler();
    }
}

void UIStateButton::dispose() {
    stateChanged_ = nullptr;
    pressed_ = nullptr;
    Button::dispose();
}

} // namespace tovik
