/*
 * Translates between SDL key symbols and key codes, by arithmetic where both sides are counted in
 * sequence and by a linear search of one shared table for the rest. The way back is not an exact
 * inverse: several symbols share a code, and only one of them can be returned.
 */
#include "platform/device/KeyMapping.h"

#include <SDL2/SDL_keycode.h>
#include <array>

#include "platform/input/KeyCodes.h"

namespace tovik {
namespace {

// One row serves both directions. Where a code occurs twice, the order of the rows decides which
// symbol `symbolOfKeyCode` returns.
struct Pair {
    SDL_Keycode symbol;
    int code;
};

// Letters, digits and function keys are counted; these are the rest.
constexpr std::array pairs{
    Pair{SDLK_BACKSPACE, key_codes::BACKSPACE},
    Pair{SDLK_TAB, key_codes::TAB},
    Pair{SDLK_RETURN, key_codes::ENTER},
    Pair{SDLK_KP_ENTER, key_codes::ENTER},
    Pair{SDLK_LSHIFT, key_codes::SHIFT},
    Pair{SDLK_RSHIFT, key_codes::SHIFT},
    Pair{SDLK_LCTRL, key_codes::CONTROL},
    Pair{SDLK_RCTRL, key_codes::CONTROL},
    Pair{SDLK_LALT, key_codes::ALT},
    Pair{SDLK_RALT, key_codes::ALT},
    Pair{SDLK_PAUSE, key_codes::PAUSE},
    Pair{SDLK_CAPSLOCK, key_codes::CAPS_LOCK},
    Pair{SDLK_ESCAPE, key_codes::ESCAPE},
    Pair{SDLK_SPACE, key_codes::SPACE},
    Pair{SDLK_PAGEUP, key_codes::PAGE_UP},
    Pair{SDLK_PAGEDOWN, key_codes::PAGE_DOWN},
    Pair{SDLK_END, key_codes::END},
    Pair{SDLK_HOME, key_codes::HOME},
    Pair{SDLK_LEFT, key_codes::LEFT},
    Pair{SDLK_UP, key_codes::UP},
    Pair{SDLK_RIGHT, key_codes::RIGHT},
    Pair{SDLK_DOWN, key_codes::DOWN},
    Pair{SDLK_INSERT, key_codes::INSERT},
    Pair{SDLK_DELETE, key_codes::DELETE},
    Pair{SDLK_KP_MULTIPLY, key_codes::NUMPAD_MULTIPLY},
    Pair{SDLK_KP_PLUS, key_codes::NUMPAD_ADD},
    Pair{SDLK_KP_MINUS, key_codes::NUMPAD_SUBTRACT},
    Pair{SDLK_KP_PERIOD, key_codes::NUMPAD_DECIMAL},
    Pair{SDLK_KP_DIVIDE, key_codes::NUMPAD_DIVIDE},
    Pair{SDLK_SEMICOLON, key_codes::SEMICOLON},
    Pair{SDLK_EQUALS, key_codes::EQUAL},
    Pair{SDLK_COMMA, key_codes::COMMA},
    Pair{SDLK_MINUS, key_codes::MINUS},
    Pair{SDLK_PERIOD, key_codes::PERIOD},
    Pair{SDLK_SLASH, key_codes::SLASH},
    Pair{SDLK_BACKQUOTE, key_codes::BACKQUOTE},
    Pair{SDLK_LEFTBRACKET, key_codes::LEFT_BRACKET},
    Pair{SDLK_BACKSLASH, key_codes::BACKSLASH},
    Pair{SDLK_RIGHTBRACKET, key_codes::RIGHT_BRACKET},
    Pair{SDLK_QUOTE, key_codes::QUOTE},
};

// SDL's symbols run on without a gap only from F1 to F12; F13 does not follow F12, so a larger
// count would catch other keys.
constexpr int kFunctionKeys = 12;

} // namespace

// SDL's letter symbols are the lower-case characters, with or without shift: SDLK_c lies 2 past
// SDLK_a and gives `A` + 2.
int keyCodeOfSymbol(int symbol) {
    if (symbol >= SDLK_a && symbol <= SDLK_z) {
        return key_codes::A + (symbol - SDLK_a);
    }
    if (symbol >= SDLK_0 && symbol <= SDLK_9) {
        return key_codes::DIGIT_0 + (symbol - SDLK_0);
    }
    // SDL places the keypad's 0 after its 9, so 0 needs a case of its own. SDLK_KP_3 lies 2 past
    // SDLK_KP_1 and gives `NUMPAD_0` + 1 + 2.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
        return key_codes::NUMPAD_0 + 1 + (symbol - SDLK_KP_1);
    }
    if (symbol == SDLK_KP_0) {
        return key_codes::NUMPAD_0;
    }
    if (symbol >= SDLK_F1 && symbol < SDLK_F1 + kFunctionKeys) {
        return key_codes::F1 + (symbol - SDLK_F1);
    }
    for (const Pair& p : pairs) {
        if (p.symbol == symbol) {
            return p.code;
        }
    }
    // `InputQueue::deliver` relies on this 0 to skip the key.
    return 0;
}

int symbolOfKeyCode(int keyCode) {
    if (keyCode >= key_codes::A && keyCode < key_codes::A + 26) {
        return SDLK_a + (keyCode - key_codes::A);
    }
    if (keyCode >= key_codes::DIGIT_0 && keyCode < key_codes::DIGIT_0 + 10) {
        return SDLK_0 + (keyCode - key_codes::DIGIT_0);
    }
    if (keyCode == key_codes::NUMPAD_0) {
        return SDLK_KP_0;
    }
    // `NUMPAD_0` itself is already handled, hence the strict comparison: `NUMPAD_0` + 3 gives
    // SDLK_KP_1 + 2, which is SDLK_KP_3.
    if (keyCode > key_codes::NUMPAD_0 && keyCode < key_codes::NUMPAD_0 + 10) {
        return SDLK_KP_1 + (keyCode - key_codes::NUMPAD_0 - 1);
    }
    if (keyCode >= key_codes::F1 && keyCode < key_codes::F1 + kFunctionKeys) {
        return SDLK_F1 + (keyCode - key_codes::F1);
    }
    // The first match wins: `ENTER` gives SDLK_RETURN rather than the keypad's key, and `SHIFT`,
    // `CONTROL` and `ALT` give the left one.
    for (const Pair& p : pairs) {
        if (p.code == keyCode) {
            return p.symbol;
        }
    }
    return 0;
}

} // namespace tovik
