#pragma once

#include <optional>
#include <string_view>

namespace tovik {

/// Which modifier keys were held.
struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

/// Key codes of the keyboard events: the common virtual key numbering, in which a letter is its capital's code and a
/// digit its character's code whatever the shift state. The device layer maps its own key symbols onto these.
namespace key_codes {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int PAUSE = 19;
inline constexpr int CAPS_LOCK = 20;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
/// '0' to '9' are 48 to 57 and 'A' to 'Z' 65 to 90.
inline constexpr int DIGIT_0 = 48;
inline constexpr int A = 65;
inline constexpr int NUMPAD_0 = 96;
inline constexpr int NUMPAD_MULTIPLY = 106;
inline constexpr int NUMPAD_ADD = 107;
inline constexpr int NUMPAD_SUBTRACT = 109;
inline constexpr int NUMPAD_DECIMAL = 110;
inline constexpr int NUMPAD_DIVIDE = 111;
/// F1 to F15 are 112 to 126.
inline constexpr int F1 = 112;
inline constexpr int SEMICOLON = 186;
inline constexpr int EQUAL = 187;
inline constexpr int COMMA = 188;
inline constexpr int MINUS = 189;
inline constexpr int PERIOD = 190;
inline constexpr int SLASH = 191;
/// The key left of 1.
inline constexpr int BACKQUOTE = 192;
inline constexpr int LEFT_BRACKET = 219;
inline constexpr int BACKSLASH = 220;
inline constexpr int RIGHT_BRACKET = 221;
inline constexpr int QUOTE = 222;
} // namespace key_codes

/// A key with the modifiers held, as written in scripts and key bindings: "ctrl+shift+h", "enter", "f5", "`".
struct KeyChord {
    int keyCode = 0;
    Modifiers modifiers;
    /// The character of the key on a US layout with the chord's shift state, 0 for none.
    char32_t charCode = 0;
};

/// The key code of a key name: a letter, a digit, a punctuation character, or a name such as "enter", "space",
/// "escape", "up", "pagedown", "f1" or "ctrl" (letter case does not matter).
[[nodiscard]] std::optional<int> keyCodeByName(std::string_view name);
/// Reads "ctrl+shift+h": modifier names ("ctrl", "shift", "alt") joined by "+" and the key last. None when a part is
/// not a key name or the chord has no key.
[[nodiscard]] std::optional<KeyChord> parseKeyChord(std::string_view text);
/// The character a key types on a US layout, 0 for keys that type none.
[[nodiscard]] char32_t charCodeOf(int keyCode, bool shift);

} // namespace tovik
