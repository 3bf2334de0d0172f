/*
 * Translates between key names, key codes and characters with constant tables and with arithmetic
 * over runs of consecutive codes. A chord text is cut at its plus signs: the parts before the key
 * set modifier flags, the key goes through the name lookup, and the resulting code and shift state
 * then yield the character. Nothing keeps state between calls, and text that cannot be read gives
 * an empty optional instead of an exception.
 */
#include "platform/input/KeyCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tovik {
namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// Names stand in lower case because keyCodeByName lowers its input before it compares; an entry
// with a capital would never match. Several names may share one code, as "esc" and "escape" do.
// Letters, digits and F keys are computed and need no entry. The plus sign has none either, since
// parseKeyChord treats it as a separator and resolves the plus key itself.
constexpr std::array namedKeys{
    NamedKey{"backspace", key_codes::BACKSPACE},
    NamedKey{"tab", key_codes::TAB},
    NamedKey{"enter", key_codes::ENTER},
    NamedKey{"return", key_codes::ENTER},
    NamedKey{"shift", key_codes::SHIFT},
    NamedKey{"ctrl", key_codes::CONTROL},
    NamedKey{"control", key_codes::CONTROL},
    NamedKey{"alt", key_codes::ALT},
    NamedKey{"pause", key_codes::PAUSE},
    NamedKey{"capslock", key_codes::CAPS_LOCK},
    NamedKey{"escape", key_codes::ESCAPE},
    NamedKey{"esc", key_codes::ESCAPE},
    NamedKey{"space", key_codes::SPACE},
    NamedKey{"pageup", key_codes::PAGE_UP},
    NamedKey{"pagedown", key_codes::PAGE_DOWN},
    NamedKey{"end", key_codes::END},
    NamedKey{"home", key_codes::HOME},
    NamedKey{"left", key_codes::LEFT},
    NamedKey{"up", key_codes::UP},
    NamedKey{"right", key_codes::RIGHT},
    NamedKey{"down", key_codes::DOWN},
    NamedKey{"insert", key_codes::INSERT},
    NamedKey{"delete", key_codes::DELETE},
    NamedKey{"del", key_codes::DELETE},
    NamedKey{";", key_codes::SEMICOLON},
    NamedKey{"=", key_codes::EQUAL},
    NamedKey{",", key_codes::COMMA},
    NamedKey{"-", key_codes::MINUS},
    NamedKey{".", key_codes::PERIOD},
    NamedKey{"/", key_codes::SLASH},
    NamedKey{"`", key_codes::BACKQUOTE},
    NamedKey{"backquote", key_codes::BACKQUOTE},
    NamedKey{"[", key_codes::LEFT_BRACKET},
    NamedKey{"\\", key_codes::BACKSLASH},
    NamedKey{"]", key_codes::RIGHT_BRACKET},
    NamedKey{"'", key_codes::QUOTE},
};

/// Each punctuation key with what it types unshifted and shifted.
struct Punctuation {
    int code;
    char plain;
    char shifted;
};
constexpr std::array punctuation{
    Punctuation{key_codes::SEMICOLON, ';', ':'},  Punctuation{key_codes::EQUAL, '=', '+'},
    Punctuation{key_codes::COMMA, ',', '<'},      Punctuation{key_codes::MINUS, '-', '_'},
    Punctuation{key_codes::PERIOD, '.', '>'},     Punctuation{key_codes::SLASH, '/', '?'},
    Punctuation{key_codes::BACKQUOTE, '`', '~'},  Punctuation{key_codes::LEFT_BRACKET, '[', '{'},
    Punctuation{key_codes::BACKSLASH, '\\', '|'}, Punctuation{key_codes::RIGHT_BRACKET, ']', '}'},
    Punctuation{key_codes::QUOTE, '\'', '"'},
};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // std::tolower is undefined for negative values other than EOF, and a char of a UTF-8
        // sequence is negative where char is signed, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::optional<int> keyCodeByName(std::string_view name) {
    const std::string key = lowered(name);
    // Letters and digits lie in consecutive codes, so the offset is enough: "H" is lowered to 'h'
    // and gives 65 + 7 = 72. Any other single character, such as ";", falls through to the table.
    if (key.size() == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') {
            return key_codes::A + (c - 'a');
        }
        if (c >= '0' && c <= '9') {
            return key_codes::DIGIT_0 + (c - '0');
        }
    }
    // The length limit leaves one or two characters after the 'f', and both are checked to be
    // digits, so std::stoi can neither throw nor overflow. "f5" gives 112 + 5 - 1 = 116. Numbers
    // outside 1 to 15, such as "f16", go on to the table and find nothing there.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
        const std::string digits = key.substr(1);
        if (std::isdigit(static_cast<unsigned char>(digits[0])) &&
            (digits.size() == 1 || std::isdigit(static_cast<unsigned char>(digits[1])))) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 15) {
                return key_codes::F1 + n - 1;
            }
        }
    }
    for (const NamedKey& named : namedKeys) {
        if (named.name == key) {
            return named.code;
        }
    }
    return std::nullopt;
}

std::optional<KeyChord> parseKeyChord(std::string_view text) {
    // The key comes last; "ctrl++" and "+" name the plus key itself.
    std::string_view keyPart;
    std::string_view rest;
    if (text == "+" || text.ends_with("++")) {
        keyPart = "+";
        // Drops the plus key and the separator before it: "ctrl++" leaves "ctrl". The minimum
        // covers a lone "+", where subtracting 2 from a length of 1 would wrap around.
        rest = text.substr(0, text.size() - std::min<std::size_t>(text.size(), 2));
    } else if (const std::size_t last = text.rfind('+'); last != std::string_view::npos) {
        // "ctrl+shift+h" splits into the key "h" and the rest "ctrl+shift". A text such as "ctrl+"
        // leaves an empty key, which the name lookup below turns into none.
        keyPart = text.substr(last + 1);
        rest = text.substr(0, last);
    } else {
        keyPart = text;
    }
    KeyChord chord;
    while (!rest.empty()) {
        const std::size_t plus = rest.find('+');
        // When no plus is left, find returns npos and substr takes the whole remainder; the last
        // line of the loop then empties the rest, which ends it. Naming a modifier twice changes
        // nothing.
        const std::string name = lowered(rest.substr(0, plus));
        if (name == "ctrl" || name == "control") {
            chord.modifiers.ctrl = true;
        } else if (name == "shift") {
            chord.modifiers.shift = true;
        } else if (name == "alt") {
            chord.modifiers.alt = true;
        } else {
            return std::nullopt;
        }
        rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
    }
    if (keyPart == "+") {
        // On a US layout the plus sign is the shifted "=" key, so "ctrl++" comes out as EQUAL with
        // both ctrl and shift, and its character as '+'.
        chord.keyCode = key_codes::EQUAL;
        chord.modifiers.shift = true;
    } else if (const std::optional<int> code = keyCodeByName(keyPart)) {
        chord.keyCode = *code;
    } else {
        return std::nullopt;
    }
    // A modifier pressed on its own is reported as held, as a keyboard does.
    chord.modifiers.ctrl = chord.modifiers.ctrl || chord.keyCode == key_codes::CONTROL;
    chord.modifiers.shift = chord.modifiers.shift || chord.keyCode == key_codes::SHIFT;
    chord.modifiers.alt = chord.modifiers.alt || chord.keyCode == key_codes::ALT;
    // This has to come last, because shift can be set by its name, by the plus key or by being the
    // key itself. "shift+1" gives '!'. Ctrl and alt do not affect the character: "ctrl+h" keeps
    // 'h'.
    chord.charCode = charCodeOf(chord.keyCode, chord.modifiers.shift);
    return chord;
}

char32_t charCodeOf(int keyCode, bool shift) {
    if (keyCode >= key_codes::A && keyCode < key_codes::A + 26) {
        return static_cast<char32_t>((shift ? 'A' : 'a') + (keyCode - key_codes::A));
    }
    if (keyCode >= key_codes::DIGIT_0 && keyCode < key_codes::DIGIT_0 + 10) {
        // Indexed by the digit, so it starts with the character over 0: digit 2 with shift gives
        // '@'.
        constexpr std::string_view shiftedDigits = ")!@#$%^&*(";
        const int digit = keyCode - key_codes::DIGIT_0;
        return static_cast<char32_t>(shift ? shiftedDigits[static_cast<std::size_t>(digit)] : '0' + digit);
    }
    // The shift state is ignored for the number pad.
    if (keyCode >= key_codes::NUMPAD_0 && keyCode < key_codes::NUMPAD_0 + 10) {
        return static_cast<char32_t>('0' + (keyCode - key_codes::NUMPAD_0));
    }
    for (const Punctuation& p : punctuation) {
        if (p.code == keyCode) {
            return static_cast<char32_t>(shift ? p.shifted : p.plain);
        }
    }
    // Keys with one fixed character whatever the shift state. Arrows, F keys, modifiers and
    // unknown codes end in the default and give 0.
    switch (keyCode) {
    case key_codes::SPACE:
        return U' ';
    case key_codes::ENTER:
        return U'\r';
    case key_codes::TAB:
        return U'\t';
    case key_codes::BACKSPACE:
        return U'\b';
    case key_codes::ESCAPE:
        return 27;
    case key_codes::DELETE:
        // A key code is not a character: DELETE has code 46, which as a character would be '.'.
        return 127;
    case key_codes::NUMPAD_MULTIPLY:
        return U'*';
    case key_codes::NUMPAD_ADD:
        return U'+';
    case key_codes::NUMPAD_SUBTRACT:
        return U'-';
    case key_codes::NUMPAD_DECIMAL:
        return U'.';
    case key_codes::NUMPAD_DIVIDE:
        return U'/';
    default:
        return 0;
    }
}

} // namespace tovik
