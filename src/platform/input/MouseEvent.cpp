/*
 * Holds the stage position of a wheel turn or right click and converts it only when asked, so a
 * location reflects where the given object stands at that moment.
 */
#include "platform/input/MouseEvent.h"

#include "platform/display/DisplayObject.h"

namespace tovik {

MouseEvent::MouseEvent(std::string type, Point global, float delta, Modifiers modifiers, std::int64_t timestamp)
    : Event(std::move(type), true), global_(global), delta_(delta), modifiers_(modifiers), timestamp_(timestamp) {}

Point MouseEvent::location(const DisplayObject& space) const {
    return space.globalToLocal(global_);
}

std::unique_ptr<Event> MouseEvent::clone() const {
    return std::make_unique<MouseEvent>(type(), global_, delta_, modifiers_, timestamp_);
}

} // namespace tovik
