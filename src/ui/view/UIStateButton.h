#pragma once

#include <functional>

#include "platform/controls/Control.h"

namespace tovik {

class Event;

/// The visual states of a button's touch area.
enum class UIButtonState : unsigned char { Idle, Hovered, Pressed, Disabled };

/// The touch area of a layout button: a control that takes touches over its whole rectangle and reports its visual
/// state and its presses. A press is a touch that began on it and ended over it; a disabled area reports none. With
/// nothing drawn over it (its alpha above 0), it shows a plain lit button of its own.
class UIStateButton : public Control {
public:
    using StateHandler = std::function<void(UIButtonState)>;

    [[nodiscard]] UIButtonState state() const { return state_; }
    /// Called with each new state; setting the state it has calls nothing.
    void setStateChangeHandler(StateHandler handler) { stateChanged_ = std::move(handler); }
    void setPressHandler(std::function<void()> handler) { pressed_ = std::move(handler); }
    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view styleKind() const override { return "Button"; }
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;
    void dispose() override;

protected:
    void created() override;
    void draw() override;

private:
    void setState(UIButtonState state);
    void touched(Event& event);
    void hoverEntered();
    void hoverLeft();
    void touchClaimed(Event& event);
    [[nodiscard]] bool isOver(Point global) const;

    UIButtonState state_ = UIButtonState::Idle;
    StateHandler stateChanged_;
    std::function<void()> pressed_;
    int touchId_ = -1;
};

} // namespace tovik
