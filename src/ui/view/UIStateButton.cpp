#include "ui/view/UIStateButton.h"

#include "platform/core/Errors.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/TouchEvent.h"
#include "platform/render/Painter.h"

namespace tovik {

void UIStateButton::created() {
    Control::created();
    addEventListener(input_events::TOUCH, this, &UIStateButton::touched);
    addEventListener(input_events::HOVER_ENTER, this, &UIStateButton::hoverEntered);
    addEventListener(input_events::HOVER_LEAVE, this, &UIStateButton::hoverLeft);
    addEventListener(control_events::TOUCH_CLAIMED, this, &UIStateButton::touchClaimed);
}

void UIStateButton::draw() {
    saveMeasurements(explicitWidth().value_or(0), explicitHeight().value_or(0));
}

void UIStateButton::setState(UIButtonState state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    setRequiresRedraw();
    if (stateChanged_) {
        const auto handler = stateChanged_;
        handler(state);
    }
}

void UIStateButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    touchId_ = -1;
    setState(enabled ? UIButtonState::Idle : UIButtonState::Disabled);
}

bool UIStateButton::isOver(Point global) const {
    const Point local = globalToLocal(global);
    return local.x >= 0 && local.y >= 0 && local.x <= actualWidth() && local.y <= actualHeight();
}

DisplayObject* UIStateButton::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return local.x >= 0 && local.y >= 0 && local.x < actualWidth() && local.y < actualHeight() ? this : nullptr;
}

void UIStateButton::touched(Event& event) {
    if (!isEnabled()) {
        return;
    }
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    const Touch* touch = touches ? touches->touch(*this) : nullptr;
    if (touch == nullptr) {
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        if (touchId_ < 0) {
            touchId_ = touch->id();
            setState(UIButtonState::Pressed);
        }
        break;
    case TouchPhase::Moved:
        if (touch->id() == touchId_) {
            setState(isOver(touch->global()) ? UIButtonState::Pressed : UIButtonState::Idle);
        }
        break;
    case TouchPhase::Ended:
        if (touch->id() == touchId_) {
            touchId_ = -1;
            const bool press = !touch->cancelled() && isOver(touch->global());
            setState(UIButtonState::Idle);
            if (press && pressed_) {
                const auto handler = pressed_;
                handler();
            }
        }
        break;
    default:
        break;
    }
}

void UIStateButton::hoverEntered() {
    if (!isEnabled() || touchId_ >= 0) {
        return;
    }
    setState(UIButtonState::Hovered);
    if (InputProcessor* input = InputProcessor::of(*this)) {
        input->setCursor(Cursor::Hand);
    }
}

void UIStateButton::hoverLeft() {
    if (!isEnabled() || touchId_ >= 0) {
        return;
    }
    setState(UIButtonState::Idle);
    if (InputProcessor* input = InputProcessor::of(*this)) {
        input->setCursor(Cursor::Arrow);
    }
}

void UIStateButton::touchClaimed(Event& event) {
    if (touchId_ >= 0 && event.data().numberOr(-1) == touchId_) {
        touchId_ = -1;
        setState(UIButtonState::Idle);
    }
}

void UIStateButton::render(Painter& painter) {
    Control::render(painter);
    const float w = actualWidth(), h = actualHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    // A plain lit face: a body in the state's colour, a paler upper half and a darker rim.
    const std::uint32_t body = state_ == UIButtonState::Disabled  ? 0x8A8F96
                               : state_ == UIButtonState::Pressed ? 0x2A78C8
                                                                  : 0x3C96E6;
    const auto quad = [&](Rect r, std::uint32_t top, std::uint32_t bottom) {
        const Vertex corners[4] = {{{r.x, r.y}, {}, top},
                                   {{r.x + r.width, r.y}, {}, top},
                                   {{r.x, r.y + r.height}, {}, bottom},
                                   {{r.x + r.width, r.y + r.height}, {}, bottom}};
        painter.drawQuad(nullptr, corners);
    };
    const float rim = std::min(3.0f, std::min(w, h) / 4);
    quad({0, 0, w, h}, 0x1F4F86, 0x1F4F86);
    quad({rim, rim, w - 2 * rim, h - 2 * rim}, body | 0x202020, body);
}

void UIStateButton::dispose() {
    stateChanged_ = nullptr;
    pressed_ = nullptr;
    Control::dispose();
}

} // namespace tovik
