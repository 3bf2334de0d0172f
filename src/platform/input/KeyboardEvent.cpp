/*
 * Builds the key and text events, both of which bubble, and clones them by calling the public
 * constructor again with the stored values, so a field added to either class must also go through
 * its constructor and its clone.
 */
#include "platform/input/KeyboardEvent.h"

#include "platform/input/InputEvents.h"

namespace tovik {

KeyboardEvent::KeyboardEvent(std::string type, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat)
    : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode), modifiers_(modifiers),
      repeat_(repeat) {}

std::unique_ptr<Event> KeyboardEvent::clone() const {
    return std::make_unique<KeyboardEvent>(type(), keyCode_, charCode_, modifiers_, repeat_);
}

TextInputEvent::TextInputEvent(std::string text) : Event(input_events::TEXT_INPUT, true), text_(std::move(text)) {}

std::unique_ptr<Event> TextInputEvent::clone() const {
    return std::make_unique<TextInputEvent>(text_);
}

} // namespace tovik
