/*
 * Tests text fields built by key from a small layout document, from the text they report down to
 * the sprite that draws it. A text can be fixed, translated or tied to a variable in a shared
 * manager, and the field passes it on to a label or, for an input, to an editor. Drawing and
 * fitting are put off, so the tests set a value, validate or step, and then look. The last tests
 * use the text renderer directly for filter bounds, measuring and tiling.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyCodes.h"
#include "platform/text/TextSprite.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"
#include "ui/view/UITextFieldTextRenderer.h"
#include "ui/view/UITextInput.h"
#include "ui/view/UITextLabel.h"

namespace tovik::testing {
namespace {

// The first block holds the defaults, and each override changes just the properties it names. The
// variant plain names only its size and so shows the defaults; bare sets two properties to null,
// which counts as a value and displaces the default.
constexpr const char* layouts = R"([{"PROTOTYPE": {"ident": "textfield",
   "properties": {"text": "This is default text from JSON", "fontFace": "Marvin", "fontSize": 11, "color": "0xFF0000",
                  "wordWrap": "true", "useGutter": "true", "kerning": 1, "underline": 0, "align": "L,T",
                  "size": {"width": "100%", "height": "100%"}}},
  "OVERRIDERS": [
   {"ident": "counter", "properties": {"text": "$_levelPoints", "size": {"width": 120, "height": 40}}},
   {"ident": "title", "properties": {"text": "T_dialogs::title", "size": {"width": 300, "height": 40}}},
   {"ident": "shrinking", "properties": {"text": "A rather long title", "fontSize": 40, "useAutosize": true,
                                         "useGutter": false, "size": {"width": 100, "height": 60}}},
   {"ident": "search", "properties": {"text": "T_dialogs::search", "isInput": true,
                                      "size": {"width": 200, "height": 30}}},
   {"ident": "plain", "properties": {"size": {"width": 100, "height": 30}}},
   {"ident": "bare", "properties": {"text": null, "color": null, "size": {"width": 100, "height": 30}}}]}])";

class TextFields : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addDocuments(layouts);
    }
    // Hands back a field that is on the stage and validated, ready to be read. The key must name a
    // textfield variant, as the cast gives null for any other type.
    std::shared_ptr<UITextField> field(const char* key) {
        auto view = std::dynamic_pointer_cast<UITextField>(UIFactory::inst().createViewElement(key));
        stage->addChild(view);
        validate();
        return view;
    }
};

TEST_F(TextFields, TextsAreTranslatedOnceOrFollowTheirVariable) {
    translations->texts["dialogs::title"] = "Level done";
    auto title = field("title");
    EXPECT_EQ(title->text(), "Level done");
    // The single entry shows both that T_ is stripped before the lookup and that validating
    // doesn't ask again.
    EXPECT_EQ(translations->asked, (std::vector<std::string>{"dialogs::title"}));

    auto counter = field("counter");
    EXPECT_EQ(counter->text(), "") << "a variable nobody wrote shows the empty text";
    UIVariablesManager::current().setVariable("levelPoints", 1250);
    EXPECT_EQ(counter->text(), "1250");
    auto later = field("counter");
    EXPECT_EQ(later->text(), "1250") << "a view built later shows the value at once";
    later->dispose();
    UIVariablesManager::current().setVariable("levelPoints", "1300");
    EXPECT_EQ(counter->text(), "1300");
    // Disposing ended its link to the variable: it keeps 1250 while the live field moves on to
    // 1300.
    EXPECT_EQ(later->text(), "1250");
    EXPECT_EQ(UIVariablesManager::current().getVariable("neverUsed", false), nullptr);
    // Asked twice, because a first call that quietly created the variable would make the second
    // one find it.
    EXPECT_EQ(UIVariablesManager::current().getVariable("neverUsed", false), nullptr);
}

TEST_F(TextFields, VariablesRaiseChangeOnlyForANewText) {
    auto variable = UIVariablesManager::current().getVariable("lives");
    int changes = 0;
    variable->addEventListener("change", variable.get(), [&](Event&) { ++changes; });
    UIVariablesManager::current().setVariable("lives", 5);
    UIVariablesManager::current().setVariable("lives", "5");
    UIVariablesManager::current().setVariable("lives", 0.95);
    // The number 5 and the string 5 give the same text, so three writes raise two changes: for 5
    // and for 0.95.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(variable->value(), "0.95");
}

TEST_F(TextFields, ColoursFlagsAndTheDefaultText) {
    auto plain = field("plain");
    EXPECT_EQ(plain->text(), "This is default text from JSON");
    EXPECT_EQ(plain->textFormat().color, 0xFF0000u);
    EXPECT_FALSE(plain->textFormat().kerning) << "a kerning of 1 reads as false";
    EXPECT_FALSE(plain->touchable());
    auto bare = field("bare");
    EXPECT_EQ(bare->text(), "null") << "a present null is a text";
    // Null gives 0, not the 0xFF0000 of the defaults, so it isn't treated like a property left
    // out.
    EXPECT_EQ(bare->textFormat().color, 0u);
}

TEST_F(TextFields, AnUnchangedTextDrawsOnceUnlessForced) {
    auto plain = field("plain");
    step(2);
    auto* renderer = plain->label()->renderer();
    ASSERT_NE(renderer, nullptr);
    // Brings the sprite up to date before the count is taken, so a drawing still owed isn't blamed
    // on the calls below.
    renderer->sprite()->validate();
    const std::size_t draws = renderer->sprite()->drawCount();
    plain->setText("This is default text from JSON");
    validate();
    renderer->sprite()->validate();
    EXPECT_EQ(renderer->sprite()->drawCount(), draws);
    plain->setText("Other");
    plain->setText("Another");
    validate();
    renderer->sprite()->validate();
    EXPECT_EQ(renderer->sprite()->drawCount(), draws + 1) << "two changes in one frame draw once";
}

TEST_F(TextFields, AutosizeShrinksToTheWidthAndNeverGrowsBack) {
    auto title = field("shrinking");
    step(2);
    const float size = title->fontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, UITextField::MIN_FONT_SIZE);
    // The offset is exactly the size that was lost: had the shrinking ended at 25, it would be 15.
    EXPECT_EQ(title->labelOffset(), 40 - size);
    const TextLayout fitted =
        TextLayout::make(FontLibrary::shared(), "A rather long title", title->textFormat(), TextBox{{}, {}, false});
    EXPECT_LE(fitted.textWidth(), 100);
    TextFormat larger = title->textFormat();
    // One more unit of size must overflow the 100, which shows that the shrinking doesn't go
    // further than it has to.
    larger.size = size + 1;
    EXPECT_GT(
        TextLayout::make(FontLibrary::shared(), "A rather long title", larger, TextBox{{}, {}, false}).textWidth(),
        100);
    title->setText("Hi");
    step();
    EXPECT_EQ(title->fontSize(), size);
    title->setText(std::string(200, 'W'));
    step();
    EXPECT_EQ(title->fontSize(), UITextField::MIN_FONT_SIZE) << "shrinking stops at the smallest size";
}

TEST_F(TextFields, AnInputShowsItsPromptUntilFocused) {
    translations->texts["dialogs::search"] = "Search";
    auto search = field("search");
    ASSERT_NE(search->input(), nullptr);
    EXPECT_TRUE(search->touchable());
    EXPECT_EQ(search->input()->text(), "Search");
    // The prompt lives in the editor only. The field itself reports no text, so a caller can't
    // take Search for something typed.
    EXPECT_EQ(search->text(), std::nullopt);
    EXPECT_FLOAT_EQ(search->input()->height(), 60) << "the editor is twice as high as the field";
    int changes = 0;
    search->addEventListener("change", search.get(), [&](Event&) { ++changes; });
    tap(10, 10);
    EXPECT_EQ(search->input()->text(), "");
    input->text("Ann");
    EXPECT_EQ(search->text(), "Ann");
    input->key(true, key_codes::BACKSPACE, 0, {});
    EXPECT_EQ(search->text(), "An");
    // One change is for the typing and one for the backspace; clearing the prompt on focus raises
    // none.
    EXPECT_EQ(changes, 2);
    input->key(true, key_codes::BACKSPACE, 0, {});
    input->key(true, key_codes::BACKSPACE, 0, {});
    input->setFocus(nullptr);
    EXPECT_EQ(search->input()->text(), "Search");
    EXPECT_EQ(search->text(), std::nullopt);
}

TEST(SnapshotFilters, TheRectangleHoldsEveryFiltersReach) {
    DropShadowFilter shadow;
    shadow.distance = 10;
    shadow.angle = 45;
    shadow.blurX = shadow.blurY = 2;
    GlowFilter glow;
    glow.blurX = glow.blurY = 2;
    glow.strength = 12;
    const Rect area = UITextFieldTextRenderer::filterRect({BitmapFilter(glow), BitmapFilter(shadow)}, 200, 50, 1);
    // The shadow reaches right and down by its offset; the glow reaches round every side.
    EXPECT_LT(area.x, 0);
    EXPECT_LT(area.y, 0);
    // A distance of 10 at 45 degrees is about 7.07 both right and down, so the rectangle must
    // reach at least 207 and 57.
    EXPECT_GE(area.x + area.width, 200 + 7);
    EXPECT_GE(area.y + area.height, 50 + 7);
    const Rect alone = UITextFieldTextRenderer::filterRect({BitmapFilter(shadow)}, 200, 50, 1);
    EXPECT_GE(alone.x + alone.width, 207) << "a shadow offset right is not cut off";
}

TEST_F(TextFields, TheRendererMeasuresWithItsGutterAndTilesLargeTexts) {
    auto renderer = make<UITextFieldTextRenderer>();
    TextFormat format;
    format.font = "Dosis";
    format.size = 20;
    renderer->setFormat(format);
    renderer->setText("Score");
    const Point bare = renderer->measureText();
    renderer->setUseGutter(true);
    const Point guttered = renderer->measureText();
    EXPECT_FLOAT_EQ(guttered.x, bare.x + 4);
    EXPECT_GT(renderer->baseline(), 2);
    stage->addChild(renderer);
    // This static is shared by all renderers, so it is set back to 1 once the sprite is drawn. At
    // 4, a line of at least 700 units is 2800 pixels or more across, too wide for one texture of
    // 2048.
    UITextFieldTextRenderer::CSF_MULTIPLIER = 4;
    std::string line;
    while (TextLayout::make(FontLibrary::shared(), line, format, TextBox{{}, {}, false}).textWidth() < 700) {
        line += "Score ";
    }
    renderer->setText(line);
    renderer->setSize(1000, 100);
    validate();
    renderer->sprite()->validate();
    UITextFieldTextRenderer::CSF_MULTIPLIER = 1;
    EXPECT_EQ(renderer->sprite()->images().size(), 2u) << "over 2048 pixels across take two textures";
    renderer->setText("");
    validate();
    // An empty text hides the sprite, so the long line drawn before doesn't stay on view.
    EXPECT_FALSE(renderer->sprite()->visible());
}

} // namespace
} // namespace tovik::testing
