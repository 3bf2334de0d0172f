#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/display/Geometry.h"
#include "platform/input/KeyCodes.h"

namespace tovik {

class DisplayObject;

/// What only a mouse does: the wheel ("wheel") and the right button ("rightClick"). Both bubble from the object
/// under the pointer, so a listener on the stage hears them all and can tell by the target what lay there.
class MouseEvent : public Event {
public:
    MouseEvent(std::string type, Point global, float delta, Modifiers modifiers, std::int64_t timestamp);

    /// The pointer in stage units.
    [[nodiscard]] Point global() const { return global_; }
    [[nodiscard]] Point location(const DisplayObject& space) const;
    /// The wheel's turn in notches, positive away from the user (the view should move up); 0 for a click.
    [[nodiscard]] float delta() const { return delta_; }
    [[nodiscard]] const Modifiers& modifiers() const { return modifiers_; }
    [[nodiscard]] bool ctrlKey() const { return modifiers_.ctrl; }
    [[nodiscard]] bool shiftKey() const { return modifiers_.shift; }
    [[nodiscard]] bool altKey() const { return modifiers_.alt; }
    [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    Point global_;
    float delta_;
    Modifiers modifiers_;
    std::int64_t timestamp_;
};

} // namespace tovik
