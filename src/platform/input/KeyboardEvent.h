#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/input/KeyCodes.h"

namespace tovik {

/// A key going down ("keyDown", also repeated while it is held) or up ("keyUp"). It bubbles from the object with the
/// keyboard focus, or is raised on the stage when nothing has it; it is cancelable.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat = false);

    /// A code of `key_codes`.
    [[nodiscard]] int keyCode() const { return keyCode_; }
    /// The character the key stands for with the shift state, 0 for none; typed text comes as "textInput".
    [[nodiscard]] char32_t charCode() const { return charCode_; }
    [[nodiscard]] const Modifiers& modifiers() const { return modifiers_; }
    [[nodiscard]] bool ctrlKey() const { return modifiers_.ctrl; }
    [[nodiscard]] bool shiftKey() const { return modifiers_.shift; }
    [[nodiscard]] bool altKey() const { return modifiers_.alt; }
    /// A key down raised again because the key is held.
    [[nodiscard]] bool isRepeat() const { return repeat_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    int keyCode_;
    char32_t charCode_;
    Modifiers modifiers_;
    bool repeat_;
};

/// Text the player typed, in UTF-8, after the key downs that made it ("textInput"). It bubbles from the object with
/// the keyboard focus, or is raised on the stage.
class TextInputEvent : public Event {
public:
    explicit TextInputEvent(std::string text);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    std::string text_;
};

} // namespace tovik
