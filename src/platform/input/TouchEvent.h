#pragma once

#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/KeyCodes.h"
#include "platform/input/Touch.h"

namespace tovik {

/// The touches of the screen at one change of one of them. Raised as "touch" (bubbling) and as "hoverEnter" and
/// "hoverLeave"; ask it for the touches of the object that listens.
class TouchEvent : public Event {
public:
    TouchEvent(std::string type, std::vector<Touch> touches, Modifiers modifiers, std::int64_t timestamp,
               bool bubbles = true);

    /// Every touch of the screen, the one that changed among them.
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    /// The touches on `target` or below it, in one phase or in any.
    [[nodiscard]] std::vector<const Touch*> touches(const DisplayObject& target,
                                                    std::optional<TouchPhase> phase = std::nullopt) const;
    /// The first touch on `target` or below it, in one phase or in any, and with one id or any (-1).
    [[nodiscard]] const Touch* touch(const DisplayObject& target, std::optional<TouchPhase> phase = std::nullopt,
                                     int id = -1) const;
    /// Whether any touch lies on `target` or below it. An object that hears an event without any (a hover that
    /// left it) knows that the pointer has gone.
    [[nodiscard]] bool interactsWith(const DisplayObject& target) const;

    [[nodiscard]] const Modifiers& modifiers() const { return modifiers_; }
    [[nodiscard]] bool ctrlKey() const { return modifiers_.ctrl; }
    [[nodiscard]] bool shiftKey() const { return modifiers_.shift; }
    [[nodiscard]] bool altKey() const { return modifiers_.alt; }
    /// The clock's `runMs` when the event was raised.
    [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    std::vector<Touch> touches_;
    Modifiers modifiers_;
    std::int64_t timestamp_;
};

} // namespace tovik
