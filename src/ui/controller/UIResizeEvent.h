#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

/// Told to every display object on the stage when the device screen changed: its size in whole stage units.
class UIResizeEvent : public Event {
public:
    static constexpr const char* RESIZE = "UIResizeEvent";

    UIResizeEvent(int width, int height) : Event(RESIZE), width_(width), height_(height) {}
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// The screen controller's orientation.
    [[nodiscard]] const std::string& orientation() const;
    [[nodiscard]] bool isVertical() const;
    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<UIResizeEvent>(*this); }

private:
    int width_;
    int height_;
};

/// The layout framework's own small events.
namespace UIEvent {
/// Broadcast over the stage when the layout debug overlay is switched on or off.
inline constexpr const char* DEBUG_VIEW = "debug_view";
} // namespace UIEvent

} // namespace tovik
