/*
 * Compares a label's size with a text layout computed directly from the same fonts and format,
 * then swaps in a renderer of its own to show that the label relies on measureText and baseline
 * alone. Labels get their renderer from a factory once they are on the stage, and new sizes are
 * read after validateFrame.
 */
#include <string>

#include "platform/controls/ControlsFixture.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextSpriteRenderer.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik::testing {
namespace {

class LabelTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in SetUp keeps the test body from running, so a machine without the font files
        // reports a skip and not a failure.
        if (const std::string missing = registerTestFonts(fonts); !missing.empty()) {
            GTEST_SKIP() << "font file missing: " << missing;
        }
        format.font = "Dosis";
        format.size = 24;
    }

    std::shared_ptr<Label> makeLabel(const std::string& text) {
        auto label = make<Label>();
        // The factory runs later than this call and captures the fixture, whose font library the
        // renderer holds by pointer.
        label->setTextRendererFactory([this] {
            auto renderer = make<TextSpriteRenderer>();
            renderer->setFontLibrary(&fonts);
            return renderer;
        });
        label->setText(text);
        label->setFormat(format);
        return label;
    }

    FontLibrary fonts;
    TextFormat format;
};

TEST_F(LabelTest, MeasuresItsTextAndWrapsAtItsGreatestWidth) {
    const std::string text = "Send a life to every friend";
    const TextLayout oneLine = TextLayout::make(fonts, text, format, {std::nullopt, std::nullopt, false});
    auto label = makeLabel(text);
    EXPECT_EQ(label->textRenderer(), nullptr) << "the renderer comes with the stage";
    stage->addChild(label);
    validateFrame();
    ASSERT_NE(label->textRenderer(), nullptr);
    EXPECT_FLOAT_EQ(label->actualWidth(), oneLine.textWidth());
    EXPECT_FLOAT_EQ(label->actualHeight(), oneLine.textHeight());
    EXPECT_GT(label->baseline(), 0);

    label->setMaxWidth(150);
    label->setWordWrap(true);
    validateFrame();
    EXPECT_LE(label->actualWidth(), 150);
    // One and a half line heights is out of reach for a single line, so passing proves a wrap
    // without fixing how many lines there are.
    EXPECT_GT(label->actualHeight(), oneLine.textHeight() * 1.5f);

    // An explicit width of 300 is cut to the greatest width of 150, for the label and for the
    // sprite's box alike.
    label->setWidth(300);
    validateFrame();
    auto& sprite = static_cast<TextSpriteRenderer*>(label->textRenderer())->sprite();
    EXPECT_EQ(label->actualWidth(), 150) << "still within the greatest width";
    EXPECT_EQ(sprite.boxWidth(), 150);
    label->setText("");
    validateFrame();
    EXPECT_EQ(sprite.text(), "");
}

TEST_F(LabelTest, AnotherRendererTakesTheTextAndAResizeOfItReachesTheLabel) {
    class Fixed : public TextRenderer {
    public:
        /// A renderer may change its measure by itself: a font that arrives later, say.
        void setLetterWidth(float width) {
            letter_ = width;
            invalidate(Invalidation::Styles);
        }
        Point measureText() override { return {static_cast<float>(text().size()) * letter_, 12}; }
        float baseline() override { return 9; }

    protected:
        void draw() override {
            const Point size = measureText();
            setMeasuredSize(size.x, size.y);
        }

    private:
        float letter_ = 10;
    };
    auto label = make<Label>();
    label->setTextRendererFactory([] { return make<Fixed>(); });
    label->setText("four");
    stage->addChild(label);
    validateFrame();
    EXPECT_EQ(label->actualWidth(), 40);
    EXPECT_EQ(label->baseline(), 9);
    // Nothing is called on the label here: the renderer invalidates itself, and its growth from 4
    // * 10 to 4 * 15 must reach the label within one validation.
    static_cast<Fixed*>(label->textRenderer())->setLetterWidth(15);
    validateFrame();
    EXPECT_EQ(label->actualWidth(), 60);
}

} // namespace
} // namespace tovik::testing
