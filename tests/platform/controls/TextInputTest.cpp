/*
 * Checks which characters a restriction pattern lets through, then how a text field on a stage
 * takes touches, keys and typed text. The fixture registers the test fonts, gives the field a
 * fixed place and size, and counts its CHANGE events. Input goes through the simulated input
 * object rather than the field's own methods, so the field must hold the focus before typing
 * reaches it. Tests that compare touch positions or the prompt run validateFrame first.
 */
#include <string>
#include <vector>

#include "platform/controls/CharacterRestriction.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/TextInput.h"
#include "platform/input/KeyCodes.h"
#include "platform/text/TextFonts.h"

namespace tovik::testing {
namespace {

// One pattern with characters it must allow and refuse. An empty pattern allows everything, and a
// leading ^ allows all but what follows. A later ^ takes characters out of what came before, so
// a-z^q is a to z without q. A hyphen stands for itself when it comes first or after a backslash,
// and z-a means the same range as a-z.
struct Restricted {
    const char* pattern;
    const char* allowed;
    const char* refused;
};

class CharacterRestrictionTest : public ::testing::TestWithParam<Restricted> {};

TEST_P(CharacterRestrictionTest, AllowsWhatItListsAndNothingItExcludes) {
    const Restricted& r = GetParam();
    const CharacterRestriction restriction(r.pattern);
    for (const char* c = r.allowed; *c != 0; ++c) {
        // The cast keeps a char above 127 from turning negative where char is signed.
        EXPECT_TRUE(restriction.allows(static_cast<unsigned char>(*c))) << r.pattern << " should allow " << *c;
    }
    for (const char* c = r.refused; *c != 0; ++c) {
        EXPECT_FALSE(restriction.allows(static_cast<unsigned char>(*c))) << r.pattern << " should refuse " << *c;
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, CharacterRestrictionTest,
                         ::testing::Values(Restricted{"", "a0 <~", ""}, Restricted{"0-9", "0579", "a -"},
                                           Restricted{"a-zA-Z ", "qQ ", "1_"}, Restricted{"^<>", "a1 ", "<>"},
                                           Restricted{"a-z^q", "ap", "qA"}, Restricted{"0-9\\-", "5-", "+"},
                                           Restricted{"-a", "-a", "b"}, Restricted{"z-a", "m", "A"}));

class TextInputTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        if (const std::string missing = registerTestFonts(fonts); !missing.empty()) {
            // A skip in SetUp also skips the test body, so the tests may use field without
            // checking it for null.
            GTEST_SKIP() << "font file missing: " << missing;
        }
        field = make<TextInput>();
        field->setFontLibrary(&fonts);
        TextFormat format;
        format.font = "Dosis";
        format.size = 20;
        field->setFormat(format);
        field->setSize(200, 40);
        field->setPosition(10, 10);
        field->addEventListener(control_events::CHANGE, field.get(), [this](Event&) { ++changes; });
        stage->addChild(field);
        validateFrame();
    }

    void key(int code, Modifiers modifiers = {}) {
        // A full stroke, down then up, so no key stays held for the next one.
        input->key(true, code, 0, modifiers);
        input->key(false, code, 0, modifiers);
    }
    void tapField() {
        press(100, 30);
        release(100, 30);
    }

    FontLibrary fonts;
    std::shared_ptr<TextInput> field;
    int changes = 0;
};

TEST_F(TextInputTest, ATouchFocusesItAndTypedTextIsEdited) {
    EXPECT_FALSE(field->hasFocus());
    input->text("lost");
    EXPECT_EQ(field->text(), "") << "without the focus it hears nothing";
    tapField();
    EXPECT_TRUE(field->hasFocus());
    input->text("helo");
    // The caret goes from 4 back to 3, so the next letter lands before the o and leaves the caret
    // at 4.
    key(key_codes::LEFT);
    input->text("l");
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(field->caretIndex(), 4u);
    key(key_codes::END);
    key(key_codes::BACKSPACE);
    key(key_codes::HOME);
    key(key_codes::DELETE);
    EXPECT_EQ(field->text(), "ell");
    // Shift keeps the anchor at 0 while the caret moves on to 2, which selects "el" out of "ell".
    key(key_codes::RIGHT, {.shift = true});
    key(key_codes::RIGHT, {.shift = true});
    EXPECT_EQ(field->selectionBegin(), 0u);
    EXPECT_EQ(field->selectionEnd(), 2u);
    input->text("sma");
    EXPECT_EQ(field->text(), "smal") << "typing replaces the selection";
    key(key_codes::A, {.ctrl = true});
    key(key_codes::BACKSPACE);
    EXPECT_EQ(field->text(), "");
    // The edits are "helo", "l", backspace, delete, "sma" over the selection, and the last
    // backspace. Moving the caret or selecting counts for nothing, and replacing a selection is
    // one change, not a removal and an insertion.
    EXPECT_EQ(changes, 6) << "one change for each edit";

    int enters = 0;
    field->addEventListener(text_input_events::ENTER, field.get(), [&enters](Event&) { ++enters; });
    key(key_codes::ENTER);
    EXPECT_EQ(enters, 1);
}

TEST_F(TextInputTest, TypingKeepsToTheRestrictionTheMostCharactersAndOneLine) {
    field->setRestrict("0-9 \u00e9");
    field->setMaxChars(6);
    tapField();
    // Refused characters drop out one by one while the rest of the same input stays: a, the line
    // break and b go.
    input->text("a1\nb2 \u00e9");
    EXPECT_EQ(field->text(), "12 \u00e9");
    input->text("34567");
    EXPECT_EQ(field->text(), "12 \u00e934") << "six characters, the accented one counted once";
    key(key_codes::LEFT);
    key(key_codes::LEFT);
    // The caret stands just after the accented letter, which takes two bytes in UTF-8; removing
    // one byte would leave broken text.
    key(key_codes::BACKSPACE);
    EXPECT_EQ(field->text(), "12 34") << "the whole character goes";
    // Text set by the program passes neither the restriction nor the limit of six, as these seven
    // letters show, but it still loses its line break.
    field->setText("line\none");
    EXPECT_EQ(field->text(), "lineone");
}

TEST_F(TextInputTest, ShowsItsPromptWhileEmptyAndBulletsForAPassword) {
    field->setPrompt("Your name");
    validateFrame();
    EXPECT_EQ(field->shownText(), "Your name");
    tapField();
    validateFrame();
    EXPECT_EQ(field->shownText(), "");
    EXPECT_TRUE(field->isCaretShown());
    step(31);
    EXPECT_FALSE(field->isCaretShown()) << "the caret blinks";
    field->setDisplayAsPassword(true);
    // Four characters in five bytes, so the bullets must count characters. text() keeps the real
    // content.
    input->text("p\u00e4ss");
    EXPECT_EQ(field->shownText(), "\u2022\u2022\u2022\u2022");
    EXPECT_EQ(field->text(), "p\u00e4ss");
    input->setFocus(nullptr);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(field->isCaretShown());
}

TEST_F(TextInputTest, ATouchPutsTheCaretAtTheNearestCharacterAndADragSelects) {
    field->setText("abcdef");
    validateFrame();
    // The field spans 10 to 210 across, so 11 is at its left edge and 205 lies beyond the end of
    // this short text.
    press(11, 30);
    EXPECT_EQ(field->caretIndex(), 0u);
    move(205, 30);
    release(205, 30);
    EXPECT_EQ(field->selectionBegin(), 0u);
    EXPECT_EQ(field->selectionEnd(), 6u);

    // A text longer than the field scrolls to keep the caret in view.
    field->setText(std::string(80, 'w'));
    field->selectRange(80, 80);
    validateFrame();
    press(205, 30);
    release(205, 30);
    // The touch must be read with the scroll offset added. Without it, the right edge would give
    // one of the few letters that fit into the first 200 units.
    EXPECT_GT(field->caretIndex(), 70u);
}

} // namespace
} // namespace tovik::testing
