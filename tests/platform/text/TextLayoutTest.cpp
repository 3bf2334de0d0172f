/*
 * Lays out short texts with real font files and checks widths, line breaks, alignment, size
 * fitting, face fallback and caret positions. Many expectations compare one layout with another,
 * or size a box from a measured sample text, so few font metrics appear as plain numbers. The
 * fixture's helpers build a format, measure a text and cut a string back into its lines. Lines,
 * glyph clusters and carets all refer to the text by byte offset into its UTF-8. GoogleTest builds
 * a new fixture for each test, so a default face set in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace tovik {
namespace {

// Inside tovik the name `testing` finds tovik::testing, not GoogleTest's namespace, so the base is
// the fixture that registers the fonts or skips the test.
class TextLayoutTest : public testing::TextFonts {
protected:
    TextFormat format(float size = 20) const {
        TextFormat f;
        f.font = "Dosis";
        f.size = size;
        return f;
    }
    // Lays the text out without a box, so nothing wraps and the result is the natural width that
    // the wrapping tests build their boxes from.
    float width(const std::string& text, const TextFormat& f) const {
        return TextLayout::make(fonts, text, f).textWidth();
    }
    float width(const std::string& text) const { return width(text, format()); }
    // Cuts the text by each line's byte range. Only spaces are trimmed, as a range may keep those
    // at a wrap; a line break left inside a range would still show up as a mismatch.
    static std::vector<std::string> lineTexts(const TextLayout& layout, const std::string& text) {
        std::vector<std::string> out;
        for (const TextLine& line : layout.lines()) {
            std::string s = text.substr(line.begin, line.end - line.begin);
            while (!s.empty() && s.back() == ' ') {
                s.pop_back();
            }
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextLayoutTest, WidthFollowsSizeKerningLetterSpacingAndLigatures) {
    EXPECT_NEAR(width("Bubbles", format(40)), 2 * width("Bubbles", format(20)), 1e-3);

    // The font kerns "AV" closer than its two letters side by side.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
    TextFormat unkerned = format();
    unkerned.kerning = false;
    EXPECT_NEAR(width("AV", unkerned), width("A", unkerned) + width("V", unkerned), 1e-3);

    // "fi" is one glyph, until letter spacing keeps the letters apart.
    EXPECT_EQ(TextLayout::make(fonts, "fi", format()).glyphs().size(), 1u);
    TextFormat spaced = format();
    spaced.letterSpacing = 3;
    const TextLayout apart = TextLayout::make(fonts, "fix", spaced);
    EXPECT_EQ(apart.glyphs().size(), 3u);
    // Three letters have two gaps, so a spacing of 3 adds 6; a result of 9 would mean space after
    // the last letter too.
    unkerned.letterSpacing = 3;
    EXPECT_NEAR(width("abc", unkerned), width("abc", format()) + 6, 1e-3) << "spacing between letters, not after";
}

TEST_F(TextLayoutTest, EveryLanguageIsShapedWithItsAccents) {
    const char* samples[] = {"Level complete!",      "Größe Übung ärgerlich", "¡Niño! ¿Qué pasó? añadir",
                             "Ça être où Noël cœur", "Città perché più",      "Ação não coração você",
                             "e\xCC\x81t\xC3\xA9"}; // a decomposed and a composed é
    for (const char* text : samples) {
        const TextLayout layout = TextLayout::make(fonts, text, format());
        for (const PlacedGlyph& g : layout.glyphs()) {
            // Glyph 0 is the font's missing-glyph shape, and font index 0 is the text's own face.
            // Together the two checks rule out both an empty box and a letter borrowed from the
            // fallback face.
            EXPECT_NE(g.glyph, 0u) << text << " at byte " << g.cluster;
            EXPECT_EQ(g.font, 0) << text;
        }
    }
    // The combining accent joins its letter in one glyph.
    EXPECT_EQ(TextLayout::make(fonts, "e\xCC\x81", format()).glyphs().size(), 1u);
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsWithinTheWidth) {
    struct Case {
        std::string text;
        std::string fitting; // the box is as wide as this text, plus the slack
        float slack;
        std::vector<std::string> lines;
        bool brokeWords;
    };
    // The slack sets the box just above or below a known fit. With "one two" plus 0.5 the first
    // two words share a line; with 0.5 less, neither "one two" nor "two three" fits and each word
    // stands alone. A slack of 0 pins that an exact fit does not wrap. "abcdefgh" has no place to
    // break in a box as wide as "abcd", so it is cut in two and brokeWords is set, while a break
    // after the hyphen of "well-known" does not count as a broken word.
    const std::vector<Case> cases = {
        {"one two three", "one two", 0.5f, {"one two", "three"}, false},
        {"one two three", "one two", -0.5f, {"one", "two", "three"}, false},
        {"one two three", "one two three", 0, {"one two three"}, false},
        {"one   two", "one", 0.5f, {"one", "two"}, false},
        {"abcdefgh ij", "abcd", 0.1f, {"abcd", "efgh", "ij"}, true},
        {"well-known x", "well-known", -0.5f, {"well-", "known x"}, false},
        {"Größe über alles", "Größe über", 0.2f, {"Größe über", "alles"}, false},
        {"first\nsecond line", "second", 0.5f, {"first", "second", "line"}, false},
    };
    for (const Case& c : cases) {
        TextBox box;
        box.width = width(c.fitting) + c.slack;
        const TextLayout layout = TextLayout::make(fonts, c.text, format(), box);
        EXPECT_EQ(lineTexts(layout, c.text), c.lines) << c.text << " in " << *box.width;
        EXPECT_EQ(layout.brokeWords(), c.brokeWords) << c.text;
        // Cutting a word keeps the lines within the width, as the loop below checks, yet fits()
        // must still say no, because the size fitting relies on that to reject such a size.
        EXPECT_EQ(layout.fits(box.width, std::nullopt), !c.brokeWords) << c.text;
        for (const TextLine& line : layout.lines()) {
            EXPECT_LE(line.width, *box.width + 1e-3) << c.text;
        }
    }

    TextBox noWrap{100.0f, std::nullopt, false};
    EXPECT_EQ(TextLayout::make(fonts, "one two three four five", format(), noWrap).numLines(), 1);
}

TEST_F(TextLayoutTest, ExplicitBreaksMakeParagraphs) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "\r\n" has to count as one break, or an empty line would stand between "b" and "c". A break
    // at the very end opens one more empty line, and an empty text still has one line.
    const std::vector<Case> cases = {
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}}, {"a\n\nb", {"a", "", "b"}}, {"a\n", {"a", ""}}, {"", {""}},
        {"x\xE2\x80\xA8y", {"x", "y"}}, // the line separator
    };
    for (const Case& c : cases) {
        const TextLayout layout = TextLayout::make(fonts, c.text, format());
        EXPECT_EQ(lineTexts(layout, c.text), c.lines);
    }
    // Empty lines keep their height, so "a\n\nb" is three lines high.
    const TextLayout one = TextLayout::make(fonts, "a", format());
    const TextLayout three = TextLayout::make(fonts, "a\n\nb", format());
    EXPECT_NEAR(three.textHeight(), 3 * one.textHeight(), 1e-3);
    EXPECT_GT(TextLayout::make(fonts, "", format()).textHeight(), 0);
    EXPECT_EQ(TextLayout::make(fonts, "", format()).textWidth(), 0);
}

TEST_F(TextLayoutTest, AlignsLinesAcrossAndTheBlockDown) {
    const std::string text = "Wide line here\nshort";
    const float wide = width("Wide line here");
    const float narrow = width("short");
    struct Case {
        HorizontalAlign align;
        float firstX, secondX;
    };
    // The spare width is 300 less the line's own width: left alignment puts none of it before the
    // line, centring half and right alignment all.
    const Case cases[] = {
        {HorizontalAlign::Left, 0, 0},
        {HorizontalAlign::Center, (300 - wide) / 2, (300 - narrow) / 2},
        {HorizontalAlign::Right, 300 - wide, 300 - narrow},
    };
    for (const Case& c : cases) {
        TextFormat f = format();
        f.align = c.align;
        const TextLayout layout = TextLayout::make(fonts, text, f, {300.0f, std::nullopt, true});
        EXPECT_NEAR(layout.lines()[0].x, c.firstX, 1e-3);
        EXPECT_NEAR(layout.lines()[1].x, c.secondX, 1e-3);
        // The glyph positions must carry the line's shift as well, since they are relative to the
        // layout and not to their line. firstGlyph indexes the glyph list of the whole layout.
        EXPECT_NEAR(layout.glyphs()[layout.lines()[1].firstGlyph].x, c.secondX, 1e-3);
        EXPECT_EQ(layout.boxWidth(), 300);
    }
    // Without a width the lines align within the widest.
    TextFormat centred = format();
    centred.align = HorizontalAlign::Center;
    const TextLayout loose = TextLayout::make(fonts, text, centred);
    EXPECT_NEAR(loose.lines()[0].x, 0, 1e-3);
    EXPECT_NEAR(loose.lines()[1].x, (wide - narrow) / 2, 1e-3);
    EXPECT_NEAR(loose.boxWidth(), wide, 1e-3);

    // Justified lines fill the width, but for the last of each paragraph.
    TextFormat justified = format();
    justified.align = HorizontalAlign::Justify;
    // Wide enough for three words with 5 units to spare but not for "ddd", so the first line has
    // to stretch by those 5 units, and the second, the paragraph's last, keeps its natural width.
    const TextBox box{width("aaa bbb ccc") + 5, std::nullopt, true};
    const TextLayout spread = TextLayout::make(fonts, "aaa bbb ccc ddd", justified, box);
    ASSERT_EQ(spread.numLines(), 2);
    EXPECT_NEAR(spread.lines()[0].width, *box.width, 1e-3);
    EXPECT_NEAR(spread.lines()[1].width, width("ddd"), 1e-3);
    EXPECT_EQ(spread.lines()[1].x, 0);

    // The second value is the share of the spare height that goes above the text: with 100 high
    // and 40 of text, 0, 30 or 60. Only the first entry spells out std::pair; the braced ones
    // after it take their type from it.
    for (const auto& [align, top] :
         {std::pair{VerticalAlign::Top, 0.0f}, {VerticalAlign::Middle, 0.5f}, {VerticalAlign::Bottom, 1.0f}}) {
        TextFormat f = format();
        f.verticalAlign = align;
        const TextLayout layout = TextLayout::make(fonts, text, f, {300.0f, 100.0f, true});
        EXPECT_NEAR(layout.lines().front().top(), (100 - layout.textHeight()) * top, 1e-3);
        EXPECT_EQ(layout.boxHeight(), 100);
    }
}

TEST_F(TextLayoutTest, LeadingSpacesTheLines) {
    TextFormat f = format();
    const TextLayout tight = TextLayout::make(fonts, "one\ntwo", f);
    f.leading = 7;
    const TextLayout loose = TextLayout::make(fonts, "one\ntwo", f);
    const TextLine& first = loose.lines()[0];
    // Leading goes between the first line's descent and the second's ascent. Two lines have one
    // gap, so the height grows by 7 and not 14, and ascent plus descent stay free of it.
    EXPECT_NEAR(loose.lines()[1].baseline - first.baseline, first.descent + 7 + loose.lines()[1].ascent, 1e-3);
    EXPECT_NEAR(loose.textHeight(), tight.textHeight() + 7, 1e-3);
    EXPECT_NEAR(first.ascent + first.descent, tight.textHeight() / 2, 1e-3);
}

TEST_F(TextLayoutTest, FitsTheSizeToTheBox) {
    const std::string text = "Many bubbles!";
    TextFormat f = format(21);
    // Writes the size into the shared `f`, so later code that uses `f` has to set its own size
    // first.
    const auto widthAt = [&](float size) {
        f.size = size;
        return width(text, f);
    };
    // The text must overflow at 21, or nothing would shrink and the check one size above the
    // result would prove nothing.
    ASSERT_GT(widthAt(21), 100);
    const TextBox line{100.0f, std::nullopt, false};
    // Arguments after the box are the least size and the step, which is 1 here. The result is the
    // largest size that fits: it stays within 100 while one step more does not.
    const float size = fitFontSize(fonts, text, format(21), line, 1);
    EXPECT_EQ(size, std::floor(size)) << "whole steps down from 21";
    EXPECT_LE(widthAt(size), 100);
    EXPECT_GT(widthAt(size + 1), 100);

    EXPECT_EQ(fitFontSize(fonts, "ok", format(21), line, 1), 21) << "a fitting text keeps its size";
    EXPECT_EQ(fitFontSize(fonts, text, format(21), {5.0f, std::nullopt, false}, 8), 8) << "never below the least";
    EXPECT_EQ(fitFontSize(fonts, text, format(6), line, 8), 6) << "nothing grows";

    // Wrapped into a box: no word broken, and the lines within the height.
    const TextBox box{100.0f, 40.0f, true};
    const std::string words = "Collect all the stars on the map";
    // Steps down from 30 by 0.5, so the next larger candidate is the result plus 0.5. That one
    // must fail, either by its height or by a broken word.
    const float wrapped = fitFontSize(fonts, words, format(30), box, 4, 0.5f);
    f.size = wrapped;
    const TextLayout fitted = TextLayout::make(fonts, words, f, box);
    EXPECT_TRUE(fitted.fits(100.0f, 40.0f));
    f.size = wrapped + 0.5f;
    EXPECT_FALSE(TextLayout::make(fonts, words, f, box).fits(100.0f, 40.0f));
}

TEST_F(TextLayoutTest, FacesFallBack) {
    // The flags ask for bold, then italic. A registered bold file serves bold directly; with no
    // italic file, bold italic keeps the bold face and only asks for a made-up slant.
    const ResolvedFont bold = fonts.resolve("Dosis", true, false);
    EXPECT_EQ(bold.face, fonts.resolve("Dosis", true, false).face);
    EXPECT_NE(bold.face, fonts.resolve("Dosis", false, false).face);
    EXPECT_FALSE(bold.syntheticBold);
    const ResolvedFont boldItalic = fonts.resolve("Dosis", true, true);
    EXPECT_EQ(boldItalic.face, bold.face);
    EXPECT_TRUE(boldItalic.syntheticItalic);
    // Unknown names take the first registered face, or the one named as default.
    EXPECT_EQ(fonts.resolve("Nowhere", false, false).face, fonts.resolve("Dosis", false, false).face);
    // This also decides the fallback below: the missing letter is looked up in DejaVu, no longer
    // in the first registered face.
    fonts.setDefaultFace("DejaVu");
    EXPECT_EQ(fonts.resolve("Nowhere", false, false).face, fonts.resolve("DejaVu", false, false).face);

    // A letter that the face lacks comes from the default face.
    const TextLayout mixed = TextLayout::make(fonts,
                                              "a\xCE\xA9"
                                              "b",
                                              format()); // aΩb
    // Font 0 is the requested face and font 1 the default that supplies the Ω. The "b" after it
    // has to return to font 0, so the borrowed face lasts for that one letter.
    ASSERT_EQ(mixed.fonts().size(), 2u);
    ASSERT_EQ(mixed.glyphs().size(), 3u);
    EXPECT_EQ(mixed.glyphs()[1].font, 1);
    EXPECT_NE(mixed.glyphs()[1].glyph, 0u);
    EXPECT_EQ(mixed.glyphs()[2].font, 0);
    EXPECT_GT(mixed.glyphs()[2].x, mixed.glyphs()[1].x);
}

TEST_F(TextLayoutTest, BadFontFilesAreRefusedWithTheirReason) {
    std::vector<std::string> lines;
    // The lambda holds `lines` by reference, so the earlier observer must be back before this test
    // returns. It is restored ahead of the ASSERT, which leaves the function at once when it
    // fails.
    auto previous = log::setObserver([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(fonts.registerFile("Broken", "/nonexistent/font.ttf"));
    EXPECT_FALSE(fonts.registerData("Broken", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}));
    EXPECT_FALSE(fonts.registerData("Broken", {}));
    log::setObserver(previous);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_NE(lines[1].find("no font"), std::string::npos);
    EXPECT_FALSE(fonts.hasFace("Broken"));
    EXPECT_EQ(fonts.resolve("Broken", false, false).face, fonts.resolve("Dosis", false, false).face);

    // With no font at all a text still has lines of a sensible height and nothing to draw.
    FontLibrary empty;
    const TextLayout bare = TextLayout::make(empty, "two\nlines", format());
    EXPECT_EQ(bare.numLines(), 2);
    EXPECT_TRUE(bare.glyphs().empty());
    // Without a face each line is as high as the font size: two lines of 20 make 40.
    EXPECT_NEAR(bare.textHeight(), 40, 1e-3);
}

TEST_F(TextLayoutTest, CaretsFollowTheCharacters) {
    const std::string text = "Hello world\nfine Straße";
    TextFormat f = format();
    f.align = HorizontalAlign::Center;
    const TextLayout layout = TextLayout::make(fonts, text, f, {200.0f, std::nullopt, true});
    ASSERT_EQ(layout.numLines(), 2);
    EXPECT_EQ(layout.lineOf(0), 0);
    // The first line holds bytes 0 to 10 and the break is byte 11. A caret at 11 stands before the
    // break, still on the first line; 12 is the "f" of the second.
    EXPECT_EQ(layout.lineOf(11), 0) << "the end of the first line";
    EXPECT_EQ(layout.lineOf(12), 1);
    EXPECT_NEAR(layout.caretX(0), layout.lines()[0].x, 1e-3);
    EXPECT_NEAR(layout.caretX(11), layout.lines()[0].x + layout.lines()[0].width, 1e-3);
    EXPECT_NEAR(layout.caretX(text.size()), layout.lines()[1].x + layout.lines()[1].width, 1e-3);
    const TextLine& second = layout.lines()[1];
    float previous = -1;
    for (std::size_t offset = second.begin; offset <= text.size(); ++offset) {
        // UTF-8 continuation bytes have the form 10xxxxxx. The "ß" is C3 9F, and 9F masked with C0
        // gives 80, so its second byte is passed over.
        if (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) {
            continue; // inside the bytes of "ß"
        }
        const float x = layout.caretX(offset);
        EXPECT_GT(x, previous) << offset;
        previous = x;
        // "fi" is one glyph: a point halfway through it finds one of its ends.
        const std::size_t found = layout.offsetAt({x, second.baseline});
        // This caret, at byte 13, lies within the "fi" glyph. Hit testing answers with 12 or 14,
        // although caretX still gives 13 a place of its own.
        if (offset == second.begin + 1) {
            EXPECT_TRUE(found == offset - 1 || found == offset + 1) << found;
        } else {
            EXPECT_EQ(found, offset);
        }
    }
    EXPECT_EQ(layout.offsetAt({-50, -50}), 0u);
    EXPECT_EQ(layout.offsetAt({500, 500}), text.size());
    EXPECT_EQ(layout.offsetAt({layout.caretX(4) + 0.1f, layout.lines()[0].baseline}), 4u);
}

TEST_F(TextLayoutTest, DamagedTextIsLaidOutAroundTheDamage) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> chars;
    };
    // Each byte that cannot be decoded becomes its own U+FFFD, so the three bytes of a surrogate
    // give three. The literal "a\xFF" ends before "b" because a hex escape takes in all hex digits
    // that follow, and "b" is one.
    const std::vector<Case> cases = {
        {"a\xFF"
         "b",
         {U'a', 0xFFFD, U'b'}},
        {"\xE2\x82", {0xFFFD, 0xFFFD}},             // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},             // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}, // a surrogate
        {"\xF0\x9F\x98\x80", {0x1F600}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        for (const utf8::Char& ch : utf8::decode(c.bytes)) {
            decoded.push_back(ch.codepoint);
        }
        EXPECT_EQ(decoded, c.chars);
    }
    const std::string text = "ok\xFF\xFEok\xE2\x82";
    const TextLayout layout = TextLayout::make(fonts, text, format(), {30.0f, std::nullopt, true});
    // The last line has to reach byte 8, the end of the raw string: damaged bytes keep their
    // offsets and are not dropped.
    EXPECT_EQ(layout.lines().back().end, text.size());
    TextFormat nonsense = format(std::nanf(""));
    nonsense.letterSpacing = INFINITY;
    // NaN equals nothing, not even itself, so this also proves that neither the NaN size nor the
    // infinite spacing leaks into the width.
    EXPECT_EQ(TextLayout::make(fonts, "abc", nonsense).textWidth(), 0);
}

} // namespace
} // namespace tovik
