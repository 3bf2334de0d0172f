#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace tovik {

/// Where a gesture stands. A continuous gesture (a drag) goes Possible, Began, Changed..., Ended (or Cancelled); a
/// discrete one (a tap) goes Possible to Recognized. Either may fail instead; once its touches are gone it is
/// Possible again.
enum class GestureState : std::uint8_t { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized };

/// The types that a gesture raises on itself, one for each state it enters but Possible.
namespace gesture_events {
inline constexpr const char* BEGAN = "gestureBegan";
inline constexpr const char* CHANGED = "gestureChanged";
inline constexpr const char* ENDED = "gestureEnded";
inline constexpr const char* CANCELLED = "gestureCancelled";
inline constexpr const char* FAILED = "gestureFailed";
inline constexpr const char* RECOGNIZED = "gestureRecognized";
} // namespace gesture_events

/// Raised on a gesture when it enters a state; the gesture itself holds the details (offsets, location).
class GestureEvent : public Event {
public:
    GestureEvent(std::string type, GestureState state) : Event(std::move(type)), state_(state) {}
    [[nodiscard]] GestureState state() const { return state_; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<GestureEvent>(type(), state_);
    }

private:
    GestureState state_;
};

} // namespace tovik
