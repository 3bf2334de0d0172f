/*
 * Builds events and clones them through the public constructor, so a clone gets no target, phase
 * or stop flags.
 */
#include "platform/core/Event.h"

namespace tovik {

Event::Event(std::string type, bool bubbles, bool cancelable, Value data)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable), data_(std::move(data)) {}

std::unique_ptr<Event> Event::clone() const {
    return std::make_unique<Event>(type_, bubbles_, cancelable_, data_);
}

} // namespace tovik
