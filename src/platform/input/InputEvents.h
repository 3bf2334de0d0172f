#pragma once

/// The event types that pointer and keyboard input raise.
namespace tovik::input_events {

/// A `TouchEvent` that bubbles from the object a touch began on (or a mouse hovers over) each time that touch
/// changes. Its touches are all the touches of the screen; ask it for those of one object.
inline constexpr const char* TOUCH = "touch";
/// A `TouchEvent` that reaches, without bubbling, each object the hovering mouse comes onto, outermost first.
inline constexpr const char* HOVER_ENTER = "hoverEnter";
/// A `TouchEvent` that reaches, without bubbling, each object the hovering mouse leaves, innermost first.
inline constexpr const char* HOVER_LEAVE = "hoverLeave";
/// A `MouseEvent` that bubbles from the object under the pointer when the wheel turns.
inline constexpr const char* WHEEL = "wheel";
/// A `MouseEvent` that bubbles from the object on which the right button was pressed and released.
inline constexpr const char* RIGHT_CLICK = "rightClick";
/// `KeyboardEvent`s that bubble from the object with the keyboard focus, or are raised on the stage.
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
/// A `TextInputEvent` with typed text; it bubbles from the focus like the keys.
inline constexpr const char* TEXT_INPUT = "textInput";
/// Plain events raised on an object that gains or loses the keyboard focus; they bubble.
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";

} // namespace tovik::input_events
