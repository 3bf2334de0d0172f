/*
 * Draws text sprites onto a black 256 by 256 stage and compares the returned pixels with what each
 * sprite says about itself: its draw count, its images and its measured size. The fixture
 * registers the test fonts before each test, and its helper makes white sprites that use that
 * library at a pixel scale of 1. Changes made through setters show up only when the stage is next
 * drawn, so the tests alternate setters with draw calls and read the counters afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Texture.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextSprite.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::pixelAt;

class TextSpriteTest : public testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The skip leaves SetUp at once and keeps the test body from running, so a machine without
        // the font files reports a skipped test and not a failed one.
        if (const std::string missing = testing::registerTestFonts(fonts); !missing.empty()) {
            GTEST_SKIP() << "font file missing: " << missing;
        }
    }

    std::shared_ptr<TextSprite> sprite(const std::string& text, float size = 40) {
        TextFormat format;
        format.font = "Dosis";
        format.size = size;
        format.color = 0xFFFFFF;
        auto s = make<TextSprite>(text, format);
        s->setFontLibrary(&fonts);
        s->setPixelScale(1);
        return s;
    }

    /// The number of pixels of the screen whose red channel is above the threshold.
    static int brightPixels(const PixelImage& screen, int threshold = 128) {
        int count = 0;
        // Four bytes make a pixel and the index lands on its red byte. Red is enough for both the
        // white and the pure red text of these tests, since the background is black.
        for (std::size_t i = 0; i < screen.rgba.size(); i += 4) {
            count += screen.rgba[i] > threshold ? 1 : 0;
        }
        return count;
    }

    // Declared before the stage and therefore destroyed after it. Sprites are given a plain
    // pointer to this library, so it has to outlive any that the stage still holds.
    FontLibrary fonts;
    std::shared_ptr<Stage> stage = make<Stage>(256.0f, 256.0f, 0x000000u);
};

TEST_F(TextSpriteTest, DrawsAgainOnlyAfterAChange) {
    auto text = sprite("Score");
    stage->addChild(text);
    const PixelImage first = draw(*stage);
    EXPECT_EQ(text->drawCount(), 1u);
    EXPECT_GT(brightPixels(first), 50);
    // Kept only to compare identity: the same address after later frames shows that the texture
    // was not replaced.
    const Texture* texture = text->images().at(0)->texture().get();

    draw(*stage);
    // Each setter here receives the value already in force, which must not mark the sprite as
    // changed. A setter that did so without comparing first would raise the count to 2 at the next
    // draw.
    text->setText("Score");
    text->setFormat(text->format());
    text->setBoxSize(std::nullopt, std::nullopt);
    text->setFilters({});
    text->setPixelScale(1);
    draw(*stage);
    EXPECT_EQ(text->drawCount(), 1u);
    EXPECT_EQ(text->images().at(0)->texture().get(), texture);

    // Two changes before a frame cost one drawing.
    text->setText("Stars");
    TextFormat format = text->format();
    format.color = 0xFF0000;
    text->setFormat(format);
    const PixelImage second = draw(*stage);
    EXPECT_EQ(text->drawCount(), 2u);
    int greenOrBlue = 0;
    for (std::size_t i = 0; i < second.rgba.size(); i += 4) {
        // Takes the highest green or blue value on the whole screen. One white pixel left from the
        // first drawing would lift it above 0.
        greenOrBlue = std::max({greenOrBlue, int{second.rgba[i + 1]}, int{second.rgba[i + 2]}});
    }
    EXPECT_EQ(greenOrBlue, 0) << "only red is left";
    EXPECT_GT(brightPixels(second), 50);
    EXPECT_NE(first.rgba, second.rgba);
}

TEST_F(TextSpriteTest, MeasuresAndHitsByItsBox) {
    auto text = sprite("Play now");
    EXPECT_EQ(text->numLines(), 1);
    EXPECT_GT(text->textWidth(), 100);
    EXPECT_EQ(text->drawCount(), 0u) << "measuring draws nothing";
    EXPECT_NEAR(text->width(), text->textWidth(), 1e-3);
    EXPECT_NEAR(text->height(), text->textHeight(), 1e-3);

    // The text is wider than 100, so a box of 80 forces the wrap into a second line.
    text->setBoxSize(80.0f, 150.0f);
    EXPECT_EQ(text->numLines(), 2);
    text->setPosition(10, 20);
    stage->addChild(text);
    EXPECT_EQ(text->bounds(stage.get()), (Rect{10, 20, 80, 150}));
    // The box spans x 10 to 90 and y 20 to 170. The point at 85 is therefore inside, the one at 95
    // is outside and falls through to the stage.
    EXPECT_EQ(stage->hitTest({85, 160}), text.get());
    EXPECT_EQ(stage->hitTest({95, 160}), stage.get());
}

TEST_F(TextSpriteTest, LargeTextsAreCutIntoTextures) {
    auto whole = sprite("Bubble", 90);
    whole->setPosition(5, 40);
    stage->addChild(whole);
    GlowFilter glow;
    glow.color = 0x00FF00;
    glow.blurX = glow.blurY = 6;
    whole->setFilters({glow});
    const PixelImage expected = draw(*stage);
    ASSERT_EQ(whole->images().size(), 1u);

    whole->setMaxTextureSize(64);
    const PixelImage tiled = draw(*stage);
    // Stops the test here if the text was not cut, because the size checks below would prove
    // little with a single image.
    ASSERT_GT(whole->images().size(), 4u);
    for (const auto& image : whole->images()) {
        EXPECT_LE(image->texture()->root().pixelWidth(), 64);
        EXPECT_LE(image->texture()->root().pixelHeight(), 64);
    }
    int worst = 0;
    for (std::size_t i = 0; i < expected.rgba.size(); ++i) {
        worst = std::max(worst, std::abs(expected.rgba[i] - tiled.rgba[i]));
    }
    // Compares every channel of every pixel with the uncut drawing. A difference of 2 steps is
    // allowed for rounding; a glow cut off at a tile's edge would show up as a far larger one.
    EXPECT_LE(worst, 2) << "the tiles join without seams";

    whole->setMaxTextureSize(2048);
    draw(*stage);
    EXPECT_EQ(whole->images().size(), 1u) << "tiles left over are dropped";
    whole->setText("");
    EXPECT_EQ(brightPixels(draw(*stage)), 0);
    EXPECT_TRUE(whole->images().empty());
}

TEST_F(TextSpriteTest, ShowsItsTextAgainAfterALostContext) {
    auto text = sprite("Again");
    text->setPosition(20, 20);
    stage->addChild(text);
    const PixelImage before = draw(*stage);
    renderer->contextLost();
    // The renderer hears of the loss before the context is replaced and of the restoration only
    // once the new one exists. The text itself never changed, so the second drawing counted below
    // comes from the lost texture alone.
    testing::GlContext::replace();
    renderer->contextRestored();
    const PixelImage after = draw(*stage);
    EXPECT_EQ(before.rgba, after.rgba);
    EXPECT_EQ(text->drawCount(), 2u);
}

TEST_F(TextSpriteTest, DrawsSharperAtAHigherScale) {
    auto text = sprite("Sharp", 20);
    text->setPixelScale(2);
    stage->addChild(text);
    draw(*stage);
    const auto& image = *text->images().at(0);
    // At scale 2 the texture has two pixels for each unit of the image's width, while the width on
    // the stage stays near the measured text.
    EXPECT_NEAR(static_cast<float>(image.texture()->root().pixelWidth()), 2 * image.width(), 1e-3);
    EXPECT_NEAR(image.width(), text->textWidth(), 4);
}

} // namespace
} // namespace tovik
