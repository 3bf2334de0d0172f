/*
 * Follows a small bitmap font from its description to the screen: parsing, cutting the glyphs out
 * of the page, laying out lines and drawing them. The same font exists in the text and the XML
 * layout, and the tests share one page picture in which each digit has its own grey. Layout is
 * checked by numbers that follow from the advances, offsets and the one kerning pair in the
 * description. Only the last fixture needs a GL context and a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapText.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::pixelAt;
using testing::solidPixels;

// Digits 0 to 3 as solid blocks 8 wide and 16 high side by side on a 64 by 32 page, "?" below them, and a space.
const char* const DIGITS_TEXT = R"(info face="Round Digits" size=-16 bold=0 italic=0 padding=0,0,0,0
common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1
page id=0 file="digits_0.png"
chars count=6
char id=48 x=0  y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=10 page=0
char id=49 x=8  y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=0
char id=50 x=16 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=10 page=0
char id=51 x=24 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=10 page=0
char id=63 x=0  y=16 width=8 height=16 xoffset=0 yoffset=2 xadvance=9 page=0
char id=32 x=0  y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0
kernings count=1
kerning first=49 second=48 amount=-2
)";

// Holds the same values as the text layout, so that one set of expectations fits both. Only the
// size differs, 16 here and -16 there, and both must be read as 16.
const char* const DIGITS_XML = R"(<?xml version="1.0"?>
<font>
  <info face="Round Digits" size="16"/>
  <common lineHeight="20" base="16" scaleW="64" scaleH="32" pages="1"/>
  <pages><page id="0" file="digits_0.png"/></pages>
  <chars count="6">
    <char id="48" x="0" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10" page="0"/>
    <char id="49" x="8" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10" page="0"/>
    <char id="50" x="16" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10" page="0"/>
    <char id="51" x="24" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10" page="0"/>
    <char id="63" x="0" y="16" width="8" height="16" xoffset="0" yoffset="2" xadvance="9" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="6" page="0"/>
  </chars>
  <kernings count="1"><kerning first="49" second="48" amount="-2"/></kernings>
</font>
)";

/// The page: each digit's block in its own shade of grey, so that a pixel tells which glyph it shows.
PixelImage digitsPage() {
    PixelImage page = solidPixels(64, 32, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 40; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 64 + x) * 4;
            // The digits 0 to 3 get the greys 100, 140, 180 and 220 by their column; the lower row
            // is white.
            const auto shade = static_cast<std::uint8_t>(y < 16 ? 100 + 40 * (x / 8) : 255);
            page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = shade;
            // In the lower row only the first 8 columns, the block of "?", are opaque.
            page.rgba[i + 3] = y < 16 || x < 8 ? 255 : 0;
        }
    }
    return page;
}

std::shared_ptr<BitmapFont> digits() {
    return BitmapFont::load(DIGITS_TEXT, "digits.fnt", [](const std::string& file) {
        // Any other name gives no texture, and a missing page makes loading fail, so a font that
        // loads has asked for the right file.
        return file == "digits_0.png" ? Texture::fromPixels(digitsPage()) : nullptr;
    });
}

TEST(BitmapFontDescription, ReadsBothLayoutsAlike) {
    for (const char* text : {DIGITS_TEXT, DIGITS_XML}) {
        const BitmapFontDescription d = BitmapFontDescription::parse(text, "digits");
        EXPECT_EQ(d.face, "Round Digits");
        EXPECT_EQ(d.size, 16);
        EXPECT_EQ(d.lineHeight, 20);
        EXPECT_EQ(d.base, 16);
        EXPECT_EQ(d.pageWidth, 64);
        EXPECT_EQ(d.pages, std::vector<std::string>{"digits_0.png"});
        ASSERT_EQ(d.glyphs.size(), 6u);
        // Both descriptions list the space last. Sorted, the ids run 32, 48, 49, 50, 51, 63, which
        // puts "1" at index 2.
        EXPECT_EQ(d.glyphs[0].id, U' ') << "sorted by id";
        const auto& one = d.glyphs[2];
        EXPECT_EQ(one.id, U'1');
        EXPECT_EQ(one.region, (Rect{8, 0, 8, 16}));
        EXPECT_EQ(one.xOffset, 1);
        EXPECT_EQ(one.yOffset, 2);
        EXPECT_EQ(one.xAdvance, 10);
        ASSERT_EQ(d.kernings.size(), 1u);
        EXPECT_EQ(d.kernings[0].amount, -2);
        EXPECT_TRUE(d.warnings.empty());
    }
}

TEST(BitmapFontDescription, RefusesWhatIsNoFont) {
    const char* const common = "common lineHeight=20 base=16\n";
    // In turn: nothing, blanks, a binary header, XML cut off, a wrong root element, no face, no
    // common line, a line height of zero, no page, page numbers that don't start at 0, a page
    // without a file and a negative page number. Without any one of these basics no text could be
    // set, so the whole file is refused.
    const std::string cases[] = {
        "",
        "  \n\t\n",
        "BMF\x03\x01\x02",
        "<font><info face='x'/><common lineHeight='20'/>",
        "<glyphs/>",
        std::string("info size=16\n") + common + "page id=0 file=a.png\n",
        "info face=x\npage id=0 file=a.png\n",
        "info face=x\ncommon lineHeight=0\npage id=0 file=a.png\n",
        std::string("info face=x\n") + common,
        std::string("info face=x\n") + common + "page id=1 file=b.png\n",
        std::string("info face=x\n") + common + "page id=0\n",
        std::string("info face=x\n") + common + "page id=-1 file=a.png\n",
    };
    for (const std::string& text : cases) {
        try {
            (void)BitmapFontDescription::parse(text, "broken.fnt");
            ADD_FAILURE() << "read: " << text;
        } catch (const FontError& e) {
            // Only FontError is caught; an exception of another type would fail the test.
            EXPECT_NE(std::string(e.what()).find("broken.fnt"), std::string::npos) << e.what();
        }
    }
}

TEST(BitmapFontDescription, PassesOverDamagedLines) {
    std::vector<std::string> logged;
    // The observer writes to a local vector, so the previous one has to be put back before this
    // test ends.
    auto previous = log::setObserver([&](log::Level, std::string_view line) { logged.emplace_back(line); });
    // Single bad lines cost only themselves. Among them are a region left of the page, one on page
    // 3 where there is only page 0, and one from 60 to 68 on a page 64 wide.
    const BitmapFontDescription d = BitmapFontDescription::parse(R"(info face="Cut off
common lineHeight=20 base=16 scaleW=64 scaleH=32
page id=0 file=p.png
char id=48 x=0 y=0 width=8 height=16 xadvance=10
char id=abc x=0 y=0 width=8 height=16
char id=49 x=-4 y=0 width=8 height=16
char id=50 x=0 y=0 width=8 height=16 page=3
char id=51 x=60 y=0 width=8 height=16
char id=52 x=0 y=0 width=8 height=16 xadvance=ten
char id=48 x=8 y=0 width=8 height=16 xadvance=12
kerning first=48 second=49
kerning first=48 second=48 amount=1
strange line
)",
                                                                 "damaged.fnt");
    log::setObserver(previous);
    EXPECT_EQ(d.face, "Cut off") << "an unclosed quote runs to the line's end";
    // Only id 48 is left; the ids abc, 49, 50, 51 and 52 each had a value that could not be used.
    ASSERT_EQ(d.glyphs.size(), 1u);
    EXPECT_EQ(d.glyphs[0].region.x, 8) << "the later of two descriptions counts";
    EXPECT_EQ(d.kernings.size(), 1u);
    EXPECT_EQ(d.warnings.size(), 8u);
    EXPECT_EQ(logged.size(), d.warnings.size());
    // The message gives the line, counted from 1: the glyph with the id abc stands on the fifth.
    EXPECT_NE(d.warnings[1].find("damaged.fnt:5"), std::string::npos) << d.warnings[1];
}

TEST(BitmapFont, SetsTextsInItsBox) {
    const auto font = digits();
    EXPECT_EQ(font->name(), "Round Digits");
    ASSERT_NE(font->glyph(U'1'), nullptr);
    // The space is a known glyph with an advance but no picture, so a glyph's texture may be null.
    EXPECT_EQ(font->glyph(U' ')->texture, nullptr);
    EXPECT_EQ(font->kerning(U'1', U'0'), -2);

    BitmapTextFormat format;
    format.align = HorizontalAlign::Left;
    format.verticalAlign = VerticalAlign::Top;
    // A box of 0 by 0 sets no limits: the layout is as large as its text.
    BitmapTextLayout set = font->layout("10", format, 0, 0);
    ASSERT_EQ(set.glyphs.size(), 2u);
    // The glyph "1" has the offset (1, 2), so it doesn't start at the line's corner.
    EXPECT_EQ(set.glyphs[0].rect(), (Rect{1, 2, 8, 16}));
    // "1" advances 10, and the kerning pair "10" takes 2 back.
    EXPECT_EQ(set.glyphs[1].rect(), (Rect{10 - 2, 2, 8, 16}));
    // The advances count, not the blocks: 10 - 2 + 10. The height is the line height of 20.
    EXPECT_EQ(set.textWidth, 18);
    EXPECT_EQ(set.textHeight, 20);

    // Twice the size, spaced, centred in a box.
    format.size = 32;
    format.letterSpacing = 3;
    format.kerning = false;
    format.align = HorizontalAlign::Center;
    format.verticalAlign = VerticalAlign::Middle;
    set = font->layout("10", format, 100, 100);
    // The spacing stands between the two glyphs only, with none after the last.
    EXPECT_EQ(set.textWidth, 20 + 3 + 20);
    // The text is 43 by 40, so it starts at (28.5, 30); the doubled offset of (2, 4) moves the
    // glyph to (30.5, 34).
    EXPECT_EQ(set.glyphs[0].rect(), (Rect{(100 - 43) / 2.0f + 2, (100 - 40) / 2.0f + 4, 16, 32}));
    EXPECT_EQ(set.glyphs[1].x, (100 - 43) / 2.0f + 23);

    // Missing characters show as "?", missing spaces advance a quarter line, line feeds start lines.
    format = {};
    format.align = HorizontalAlign::Right;
    set = font->layout("0\t9\n33", format, 0, 0);
    EXPECT_EQ(set.numLines, 2);
    // "0", the "?" standing in for "9", and the two "3". The tab moves on by 20 / 4 = 5 but leaves
    // no glyph.
    ASSERT_EQ(set.glyphs.size(), 4u);
    EXPECT_EQ(set.glyphs[1].glyph, font->glyph(U'?'));
    EXPECT_EQ(set.glyphs[1].x, 10 + 5 + 0) << "after the tab's quarter line";
    EXPECT_EQ(set.textWidth, 10 + 5 + 9);
    // The first line is 24 wide and sets the width; the second has 20 and starts at 4.
    EXPECT_EQ(set.glyphs[2].x, 24 - 20) << "the shorter line stands right";
    EXPECT_EQ(set.glyphs[2].y, 20 + 2);
}

TEST(BitmapFont, ShrinksAndWrapsToFit) {
    const auto font = digits();
    BitmapTextFormat format;
    format.autoScale = true;
    const BitmapTextLayout set = font->layout("0123012301", format, 60, 30);
    // At size 16 the ten digits take 100 units. Sizes go down in whole steps: 10 still gives 62.5,
    // and 9 gives 56.25, which fits into 60.
    EXPECT_EQ(set.size, std::floor(set.size));
    EXPECT_LE(set.textWidth, 60);
    // One step larger must overflow, which shows that the size found is the largest that fits.
    format.size = set.size + 1;
    format.autoScale = false;
    EXPECT_GT(font->layout("0123012301", format, 60, 30).textWidth, 60);
    format.autoScale = true;
    // Size 0 stands for the font's own. Scaling only shrinks: "01" would have room to grow but
    // stays at 16.
    format.size = 0;
    EXPECT_EQ(font->layout("01", format, 60, 30).size, 16) << "a fitting text keeps the font's size";

    format = {};
    format.wordWrap = true;
    // "012" takes 30 of the 35 units, and with a space of 6 nothing more fits. "123456" alone
    // would need 60, so it is broken after three digits, as a fourth would make 40.
    const BitmapTextLayout wrapped = font->layout("012 30 123456", format, 35, 0);
    EXPECT_EQ(wrapped.numLines, 4) << "012 / 30 / 123 / 456 (broken: too long)";
    EXPECT_LE(wrapped.textWidth, 35);
}

TEST(BitmapFont, PagesMayBeAtlasRegions) {
    // The page stands at (16, 8) in a larger picture; its glyphs come out of that place.
    PixelImage atlas = solidPixels(128, 64, 0);
    const PixelImage page = digitsPage();
    for (int y = 0; y < 32; ++y) {
        // Copies row by row, since the two pictures differ in width: a row is 64 pixels in the
        // page and 128 in the atlas.
        std::copy_n(page.rgba.begin() + y * 64 * 4, 64 * 4, atlas.rgba.begin() + ((y + 8) * 128 + 16) * 4);
    }
    auto whole = Texture::fromPixels(atlas);
    auto region = Texture::fromRegion(whole, {16, 8, 64, 32});
    const BitmapFont font(BitmapFontDescription::parse(DIGITS_TEXT, "digits"), {region});
    const Texture& two = *font.glyph(U'2')->texture;
    // The glyph's place on the page, x 16, is added to the page's own place at (16, 8). If the
    // page's place were ignored, the result would be (16 / 128, 0).
    EXPECT_EQ(two.uvOf({0, 0}), (Point{(16 + 16) / 128.0f, 8 / 64.0f}));
    EXPECT_EQ(two.regionWidth(), 8);

    // The description names one page, so an empty list of textures is refused, and so is a loader
    // that returns null.
    EXPECT_THROW(BitmapFont(BitmapFontDescription::parse(DIGITS_TEXT, "digits"), {}), FontError);
    EXPECT_THROW((void)BitmapFont::load(DIGITS_TEXT, "digits", [](const std::string&) { return nullptr; }), FontError);
    // A page smaller than its description says loses the glyphs beyond it.
    const BitmapFont small(BitmapFontDescription::parse(DIGITS_TEXT, "digits"),
                           {Texture::fromRegion(whole, {0, 0, 20, 32})});
    // The page is 20 wide: "0" ends at 8 and stays, "3" begins at 24 and is dropped without an
    // exception.
    EXPECT_NE(small.glyph(U'0'), nullptr);
    EXPECT_EQ(small.glyph(U'3'), nullptr);
}

class BitmapTextTest : public testing::GlTest {
protected:
    std::shared_ptr<Stage> stage = make<Stage>(256.0f, 256.0f, 0x000000u);
};

TEST_F(BitmapTextTest, DrawsItsGlyphsInOneBatch) {
    const auto font = digits();
    // An empty frame first, so that the count below is what the text adds.
    draw(*stage);
    const std::size_t empty = renderer->drawCalls();
    BitmapTextFormat format;
    format.color = 0xFF0000;
    format.align = HorizontalAlign::Left;
    format.verticalAlign = VerticalAlign::Top;
    auto text = make<BitmapText>(font, "0123 3210 0123", 0.0f, 0.0f, format);
    text->setSmoothing(TextureSmoothing::None);
    text->setPosition(10, 10);
    stage->addChild(text);
    const PixelImage screen = draw(*stage);
    // Twelve visible glyphs from one page have to share a single call.
    EXPECT_EQ(renderer->drawCalls(), empty + 1);
    // The glyph "2" is drawn in its grey, tinted red, at its place.
    EXPECT_EQ(pixelAt(screen, 10 + 20 + 4, 10 + 2 + 8), 180u << 24 | 0xFF);
    // A block is 8 wide but advances 10, so unit 9 is empty.
    EXPECT_EQ(pixelAt(screen, 10 + 20 + 9, 10 + 2 + 8), 0x000000FFu) << "the gap between glyphs";
    // The width comes from the layout because the "10" in the middle word is kerned: twelve digits
    // and two spaces give 132, less 2.
    EXPECT_EQ(text->bounds(stage.get()), (Rect{10, 10, text->layout().textWidth, 20}));
    // The hit is the text object itself, not something inside it.
    EXPECT_EQ(stage->hitTest({12, 12}), text.get());
}

} // namespace
} // namespace tovik
