/*
 * Checks that written key chords parse into a key code, modifiers and a character, and that
 * malformed ones give no value.
 */
#include <gtest/gtest.h>

#include "platform/input/KeyCodes.h"

namespace tovik {
namespace {

TEST(KeyChords, ReadLikeTheScriptsWriteThem) {
    struct Case {
        const char* text = "";
        int code = 0;
        Modifiers modifiers;
        char32_t charCode = 0;
    };
    // Shift changes the character, so 1 becomes an exclamation mark, while ctrl leaves the l as it
    // is. In "alt++" the second plus is the key itself, and it brings shift along although the
    // text does not name it.
    const Case cases[] = {
        {"ctrl+shift+h", 72, {.ctrl = true, .shift = true}, U'H'},
        {"h", 72, {}, U'h'},
        {"Shift+1", 49, {.shift = true}, U'!'},
        {"enter", key_codes::ENTER, {}, U'\r'},
        {"F5", 116, {}, 0},
        {"`", key_codes::BACKQUOTE, {}, U'`'},
        {"ctrl+l", 76, {.ctrl = true}, U'l'},
        {"alt++", key_codes::EQUAL, {.shift = true, .alt = true}, U'+'},
        {"ctrl", key_codes::CONTROL, {.ctrl = true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<KeyChord> chord = parseKeyChord(c.text);
        // A failed parse ends the test here, before the empty optional is read.
        ASSERT_TRUE(chord.has_value());
        EXPECT_EQ(chord->keyCode, c.code);
        EXPECT_EQ(chord->modifiers, c.modifiers);
        EXPECT_EQ(chord->charCode, c.charCode);
    }
    for (const char* bad : {"", "ctrl+", "hyper+x", "f16", "ab", "ctrl+a+b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseKeyChord(bad).has_value());
    }
}

} // namespace
} // namespace tovik
