/*
 * Draws text into small RGBA pictures held in memory and checks single pixels, alpha-weighted
 * centres and the rectangles predicted for text and filters. A layout is made first, then placed
 * by a TextDrawing that holds the scale, the offset in pixels and the filters. The same drawing
 * goes to textPixelBounds and drawText, so predicted bounds tell the tests where to look in the
 * picture. Further tests compute filter margins alone, without drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/text/TextFonts.h"
#include "platform/text/TextPainter.h"

namespace tovik {
namespace {

class TextPainterTest : public testing::TextFonts {
protected:
    // Fill is pure red and outline pure blue, and the glow test adds green, so one colour channel
    // tells which part covered a pixel.
    TextLayout layout(const std::string& text, float outline = 0) const {
        TextFormat f;
        f.font = "Dosis";
        f.size = 40;
        f.color = 0xFF0000;
        f.outlineWidth = outline;
        f.outlineColor = 0x0000FF;
        return TextLayout::make(fonts, text, f);
    }
    // Starts fully transparent, so any alpha above 0 comes from the drawing. The cast comes first
    // so that the product is computed in size_t and not in int.
    static PixelImage blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    }
    // Rows follow each other without padding, four bytes a pixel: in a picture 120 wide, pixel (3,
    // 2) starts at byte (2 * 120 + 3) * 4 = 972. The coordinates are not checked and must lie
    // inside the picture.
    static const std::uint8_t* pixel(const PixelImage& image, int x, int y) {
        return image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    }
    /// The first column from the left, at row `y`, whose alpha exceeds `threshold`.
    static int firstOpaque(const PixelImage& image, int y, int threshold) {
        for (int x = 0; x < image.width; ++x) {
            if (pixel(image, x, y)[3] > threshold) {
                return x;
            }
        }
        return -1;
    }
};

TEST_F(TextPainterTest, OutlineAndGlowReachBeyondTheGlyph) {
    const TextDrawing plain{1, {40, 10}, {}};
    const TextLayout bar = layout("I");
    const TextLayout outlined = layout("I", 3);
    const Rect ink = textPixelBounds(bar, plain);
    ASSERT_FALSE(ink.isEmpty());
    const Rect stroked = textPixelBounds(outlined, plain);
    EXPECT_NEAR(stroked.x, ink.x - 3, 1);
    EXPECT_NEAR(stroked.right(), ink.right() + 3, 1);

    GlowFilter glow;
    glow.color = 0x00FF00;
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    glow.quality = 2;
    const TextDrawing glowing{1, {40, 10}, {glow}};
    // Each blur pass spreads half the blur width to either side, so a blur of 8 in two passes adds
    // 8 pixels, counted from the outline's edge and not from the glyph's.
    EXPECT_EQ(textPixelBounds(outlined, glowing), (PixelMargins{8, 8, 8, 8}).expand(stroked));

    PixelImage image = blank(120, 80);
    drawText(image, outlined, glowing);
    const int row = static_cast<int>(ink.y + ink.height / 2);
    const int stem = static_cast<int>(ink.x + ink.width / 2);
    // The samples step left from here. The outline covers 3 pixels and the glow 8 more, 11 in all:
    // 2 lands in the outline, 6 in the glow alone and 14 past both.
    const int edge = static_cast<int>(std::floor(ink.x));
    const std::uint8_t* inside = pixel(image, stem, row);
    EXPECT_EQ(inside[3], 255);
    EXPECT_GT(inside[0], 240) << "the glyph's own colour";
    EXPECT_LT(inside[2], 15);
    const std::uint8_t* stroke = pixel(image, edge - 2, row);
    EXPECT_EQ(stroke[3], 255);
    EXPECT_GT(stroke[2], 240) << "the outline around it";
    EXPECT_LT(stroke[0], 15);
    const std::uint8_t* halo = pixel(image, edge - 6, row);
    EXPECT_GT(halo[3], 20) << "the glow beyond the outline";
    EXPECT_LT(halo[3], 255);
    // Green is expected near full although alpha is partial: thin coverage shows in the alpha byte
    // and does not darken the colour.
    EXPECT_GT(halo[1], 240);
    EXPECT_EQ(pixel(image, edge - 14, row)[3], 0) << "nothing beyond the glow's reach";
    EXPECT_EQ(pixel(image, 0, 0)[3], 0);
}

TEST_F(TextPainterTest, TilesJoinWithoutSeams) {
    GlowFilter glow;
    glow.blurX = glow.blurY = 6;
    glow.quality = 3;
    DropShadowFilter shadow;
    const TextLayout text = layout("Bubbles", 2);
    const TextDrawing whole{2, {20, 20}, {glow, shadow}};
    PixelImage full = blank(300, 140);
    drawText(full, text, whole);

    PixelImage left = blank(150, 140);
    PixelImage right = blank(150, 140);
    drawText(left, text, whole);
    // Moving the offset left by 150 pixels makes column 0 of this tile match column 150 of the
    // whole. Halo and shadow near the seam come partly from letters outside the tile, so cutting
    // the text before blurring would show here.
    drawText(right, text, {2, {20 - 150, 20}, {glow, shadow}});
    int worst = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 300; ++x) {
            const std::uint8_t* tile = x < 150 ? pixel(left, x, y) : pixel(right, x - 150, y);
            for (int c = 0; c < 4; ++c) {
                // Keeps only the largest difference, so a mismatch gives one failure instead of up
                // to 168000. A difference of 1 is allowed for rounding.
                worst = std::max(worst, std::abs(tile[c] - pixel(full, x, y)[c]));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

TEST_F(TextPainterTest, ShadowsFallInTheirDirection) {
    const TextLayout text = layout("o");
    const auto centre = [&](const std::vector<BitmapFilter>& filters) {
        PixelImage image = blank(120, 120);
        drawText(image, text, {1, {30, 20}, filters});
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const double a = pixel(image, x, y)[3];
                sum += a, sx += a * x, sy += a * y;
            }
        }
        // The alpha-weighted mean. If nothing was drawn this is 0 / 0, and the resulting NaN fails
        // the comparisons below.
        return Point{static_cast<float>(sx / sum), static_cast<float>(sy / sum)};
    };
    const Point plain = centre({});
    // Angles turn clockwise from the right because y grows downwards: 90 degrees is down, and 225
    // gives 10 * cos(225°) = -7.07 on both axes.
    for (const auto& [angle, dx, dy] :
         {std::tuple{0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 10.0f}, {225.0f, -7.07f, -7.07f}}) {
        DropShadowFilter shadow;
        shadow.distance = 10;
        shadow.angle = angle;
        // Leaves the shadow alone in the picture; with the letter still drawn, the centre would
        // move only part of the distance.
        shadow.hideObject = true;
        const Point moved = centre({shadow});
        EXPECT_NEAR(moved.x - plain.x, dx, 0.5) << angle;
        EXPECT_NEAR(moved.y - plain.y, dy, 0.5) << angle;
    }
}

TEST_F(TextPainterTest, FilterAreasScaleWithTheDrawing) {
    GlowFilter glow;
    glow.blurX = 10;
    glow.blurY = 3;
    glow.quality = 3;
    // A blur 10 wide at two pixels a unit spreads 10 pixels a pass.
    EXPECT_EQ(filterReach(glow, 2), (PixelMargins{30, 9, 30, 9}));
    // Half a blur of 3 is 1.5, rounded up to 2 whole pixels a pass, so three passes add 6 above
    // and below: 50 + 12 = 62. Across, 5 a pass gives 15 a side.
    EXPECT_EQ(filterRect(glow, {0, 0, 100, 50}, 1), (Rect{-15, -6, 130, 62}));
    glow.inner = true;
    EXPECT_EQ(filterRect(glow, {0, 0, 100, 50}, 1), (Rect{0, 0, 100, 50}));
    glow.quality = 0;
    EXPECT_EQ(filterReach(glow, 2), (PixelMargins{}));

    DropShadowFilter shadow; // 4 units at 45 degrees, blur 4
    // The shift is 4 * cos(45°) = 2.83 each way. The blur's 2 pixels do not reach back over it,
    // yet the area still starts at 0 because it must keep the object itself.
    const Rect cast = filterRect(shadow, {0, 0, 100, 50}, 1);
    EXPECT_EQ(cast.x, 0);
    EXPECT_EQ(cast.y, 0);
    EXPECT_GE(cast.right(), 100 + 2.83f + 2);
    EXPECT_GE(cast.bottom(), 50 + 2.83f + 2);

    GlowFilter absurd;
    absurd.blurX = NAN;
    absurd.blurY = 1e9f;
    absurd.quality = 1000;
    // A NaN blur counts as none, and huge values are held to at most 15 * 128 = 1920 pixels, so
    // the margins stay finite.
    const PixelMargins capped = filterReach(absurd, 1);
    EXPECT_EQ(capped.left, 0);
    EXPECT_LE(capped.top, 15 * 128);
}

TEST_F(TextPainterTest, UnderlineAndMadeUpStyles) {
    const TextDrawing at{1, {10, 10}, {}};
    TextFormat f = layout("I").format();
    const Rect plain = textPixelBounds(TextLayout::make(fonts, "I", f), at);
    f.underline = true;
    const TextLayout underlined = TextLayout::make(fonts, "I", f);
    const Rect lined = textPixelBounds(underlined, at);
    // Line positions are relative to the layout, so the drawing's offset of 10 is added to compare
    // with bounds in the picture.
    const float baseline = 10 + underlined.lines()[0].baseline;
    EXPECT_GT(lined.bottom(), baseline + 1) << "the underline hangs below the baseline";
    EXPECT_LE(plain.bottom(), baseline + 1);
    // Dosis has a bold file but no italic one: the slant is made up, and leans the letter right.
    f.underline = false;
    f.italic = true;
    const Rect slanted = textPixelBounds(TextLayout::make(fonts, "I", f), at);
    EXPECT_GT(slanted.width, plain.width + 4);
    EXPECT_GT(slanted.right(), plain.right() + 4);
}

TEST_F(TextPainterTest, DrawsOverWhatThePictureHolds) {
    PixelImage image = blank(100, 60);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = image.rgba[i + 3] = 255;
    }
    const TextLayout text = layout("I");
    drawText(image, text, {1, {20, 5}, {}});
    const Rect ink = textPixelBounds(text, {1, {20, 5}, {}});
    // Red over opaque white: alpha and red are already high, so only the fall in green proves that
    // the stem was drawn.
    const std::uint8_t* stem = pixel(image, static_cast<int>(ink.x + ink.width / 2), static_cast<int>(ink.y + 10));
    EXPECT_EQ(stem[3], 255);
    EXPECT_GT(stem[0], 240);
    EXPECT_LT(stem[1], 15);
    // The glyph's soft edge mixes with the white below it and stays opaque.
    const int edge = firstOpaque(image, static_cast<int>(ink.y + 10), 0);
    EXPECT_EQ(pixel(image, edge, static_cast<int>(ink.y + 10))[3], 255);

    PixelImage tiny = blank(1, 1);
    drawText(tiny, text, {1, {-1000, -1000}, {}}); // wholly outside: nothing happens
    EXPECT_EQ(tiny.rgba[3], 0);
}

} // namespace
} // namespace tovik
