#pragma once

#include <functional>

#include "platform/controls/Button.h"

namespace tovik {

class Event;

/// The visual states of a button's touch area.
enum class UIButtonState : unsigned char { Idle, Hovered, Pressed, Disabled };

/// The touch area of a layout button: the controls kit's button, which also reports each change of its visual
/// state and each completed press to the layout button that holds it.
class UIStateButton : public Button {
public:
    using StateHandler = std::function<void(UIButtonState)>;

    [[nodiscard]] UIButtonState state() const;
    /// Called with each new state; a state set again calls nothing.
    void setStateChangeHandler(StateHandler handler) { stateChanged_ = std::move(handler); }
    void setPressHandler(std::function<void()> handler) { pressed_ = std::move(handler); }
    void dispose() override;

protected:
    void created() override;
    void trigger() override;

private:
    void stateChanged();

    StateHandler stateChanged_;
    std::function<void()> pressed_;
};

} // namespace tovik
