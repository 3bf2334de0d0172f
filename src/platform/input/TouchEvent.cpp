/*
 * Holds a snapshot of touches and answers queries by scanning it in stored order; the pointers
 * handed out point into the event's own list, so they last no longer than the event, and a clone's
 * touches lie elsewhere.
 */
#include "platform/input/TouchEvent.h"

namespace tovik {

TouchEvent::TouchEvent(std::string type, std::vector<Touch> touches, Modifiers modifiers, std::int64_t timestamp,
                       bool bubbles)
    : Event(std::move(type), bubbles), touches_(std::move(touches)), modifiers_(modifiers), timestamp_(timestamp) {}

std::vector<const Touch*> TouchEvent::touches(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& t : touches_) {
        if ((!phase || t.phase() == *phase) && t.isTouching(target)) {
            found.push_back(&t);
        }
    }
    return found;
}

// A negative id matches any touch, so interactsWith, which passes just the target, accepts any
// phase and any id.
const Touch* TouchEvent::touch(const DisplayObject& target, std::optional<TouchPhase> phase, int id) const {
    for (const Touch& t : touches_) {
        if ((!phase || t.phase() == *phase) && (id < 0 || t.id() == id) && t.isTouching(target)) {
            return &t;
        }
    }
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject& target) const {
    return touch(target) != nullptr;
}

std::unique_ptr<Event> TouchEvent::clone() const {
    return std::make_unique<TouchEvent>(type(), touches_, modifiers_, timestamp_, bubbles());
}

} // namespace tovik
