#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

/// A layout button's press: bubbles from the button to the stage with the action string as data and the button's
/// ident as `name`.
class UIButtonEvent : public Event {
public:
    static constexpr const char* UI_BUTTON_PRESSED = "ui_button_pressed";

    UIButtonEvent(std::string type, bool bubbles = false, Value data = {}, std::optional<std::string> name = {})
        : Event(std::move(type), bubbles, false, std::move(data)), name_(std::move(name)) {}
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<UIButtonEvent>(*this); }

private:
    std::optional<std::string> name_;
};

} // namespace tovik
