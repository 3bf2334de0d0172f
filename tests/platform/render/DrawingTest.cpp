/*
 * Builds small scenes on a 256 by 256 stage, draws them through the GL fixture and checks the
 * result by single pixels, by the number of draw calls or by the number of allocations. The
 * helpers make textures of a few flat colours and show them unsmoothed, so that each texel becomes
 * a solid block and a sample inside it can be compared exactly. The stage has the size of the
 * viewport, so stage units and viewport pixels coincide except where a test brings a stage of its
 * own. Draw calls are read after a draw and stand for that latest frame alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "support/AllocationCounter.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::pixelAt;
using testing::solidPixels;

// Packed as pixelAt returns them, red in the top byte and alpha in the lowest. The display objects
// take colours as 0xRRGGBB without alpha, so 0xFF0000 on a quad is read back as 0xFF0000FF.
constexpr std::uint32_t red = 0xFF0000FF, green = 0x00FF00FF, blue = 0x0000FFFF, white = 0xFFFFFFFF;

// Rows lie one after another, four bytes a pixel: (1, 1) in a 2x2 picture starts at byte (1 * 2 +
// 1) * 4 = 12. The caller must keep x and y inside the picture.
void setPixel(PixelImage& image, int x, int y, std::uint32_t rgba) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    image.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
    image.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    image.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    image.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
}

/// Four colours in the quarters of a 2x2 picture: red, green / blue, white.
PixelImage quarters() {
    PixelImage image = solidPixels(2, 2, 0);
    setPixel(image, 0, 0, red);
    setPixel(image, 1, 0, green);
    setPixel(image, 0, 1, blue);
    setPixel(image, 1, 1, white);
    return image;
}

std::shared_ptr<Image> imageAt(std::shared_ptr<Texture> texture, float x, float y, float scale) {
    auto image = make<Image>(std::move(texture));
    // Without smoothing the texels don't blend into each other, which the exact comparisons rely
    // on. The scale is then the side of a texel's block: at 20 a 2x2 picture covers 40 by 40
    // units.
    image->setSmoothing(TextureSmoothing::None);
    image->setPosition(x, y);
    image->setScale(scale);
    return image;
}

class DrawingTest : public testing::GlTest {
protected:
    // Black, so a place where nothing was drawn reads 0x000000FF: the background is opaque.
    std::shared_ptr<Stage> stage = make<Stage>(256.0f, 256.0f, 0x000000u);
};

TEST_F(DrawingTest, QuadsFillTheirRectangleWithPlainOrCornerColours) {
    auto plain = make<Quad>(20.0f, 20.0f, 0xFF0000u);
    plain->setPosition(10, 10);
    auto shaded = make<Quad>(100.0f, 10.0f, 0x000000u);
    shaded->setPosition(0, 100);
    // Corners 1 and 3 are the right-hand ones; 0 and 2 stay black, which gives a ramp from left to
    // right.
    shaded->setCornerColor(1, 0xFFFFFF);
    shaded->setCornerColor(3, 0xFFFFFF);
    auto faded = make<Quad>(20.0f, 20.0f, 0xFFFFFFu);
    faded->setPosition(200, 200);
    faded->setAlpha(0.5f);
    stage->addChild(plain);
    stage->addChild(shaded);
    stage->addChild(faded);

    const PixelImage shot = draw(*stage);
    EXPECT_EQ(pixelAt(shot, 15, 15), red);
    // The quad covers 10 up to but not including 30 on both axes, so 9 and 30 are the nearest
    // columns outside it.
    EXPECT_EQ(pixelAt(shot, 9, 15), 0x000000FFu);
    EXPECT_EQ(pixelAt(shot, 30, 15), 0x000000FFu);
    // Left to right from black to white.
    EXPECT_LT(pixelAt(shot, 5, 105) >> 24, 20u);
    // The middle of pixel 50 lies at 50.5 of 100 units, which gives 0.505 * 255, about 129. The
    // tolerance leaves room for rounding in the interpolation.
    EXPECT_NEAR(static_cast<int>(pixelAt(shot, 50, 105) >> 24), 128, 4);
    EXPECT_GT(pixelAt(shot, 95, 105) >> 24, 235u);
    // White at half opacity over black: 0.5 * 255 is 127.5, which may round either way.
    EXPECT_NEAR(static_cast<int>(pixelAt(shot, 210, 210) >> 24), 128, 2);
}

TEST_F(DrawingTest, ImagesShowWholeTexturesRegionsTrimmedAndRotatedFrames) {
    const auto texture = Texture::fromPixels(quarters());
    stage->addChild(imageAt(texture, 0, 0, 20));

    // A region of one pixel, tinted.
    auto tinted = imageAt(Texture::fromRegion(texture, {1, 1, 1, 1}), 50, 0, 20);
    // The region holds the white texel, and the tint multiplies it: white times red gives pure
    // red.
    tinted->setColor(0xFF0000);
    stage->addChild(tinted);

    // The blue pixel, trimmed from a 3x3 picture in which it stood in the middle.
    const auto trimmed = Texture::fromRegion(texture, {0, 1, 1, 1}, Rect{-1, -1, 3, 3});
    // The width is that of the untrimmed picture, 3, and not the 1 of the packed region.
    EXPECT_EQ(trimmed->width(), 3);
    stage->addChild(imageAt(trimmed, 100, 0, 20));

    // A 2x1 picture of red and blue packed turned a quarter clockwise, as the left column (red over blue).
    const auto rotated = Texture::fromRegion(texture, {0, 0, 2, 1}, std::nullopt, true);
    stage->addChild(imageAt(rotated, 0, 100, 20));

    const PixelImage shot = draw(*stage);
    EXPECT_EQ(pixelAt(shot, 10, 10), red);
    EXPECT_EQ(pixelAt(shot, 30, 10), green);
    EXPECT_EQ(pixelAt(shot, 10, 30), blue);
    EXPECT_EQ(pixelAt(shot, 30, 30), white);
    EXPECT_EQ(pixelAt(shot, 60, 10), red);
    // The region's single texel covers 50 to 70 only, so nothing of its neighbours in the texture
    // may show at 75.
    EXPECT_EQ(pixelAt(shot, 75, 10), 0x000000FFu);
    // The 3x3 frame covers 60 by 60 units from x 100 and the blue texel only its middle, 120 to
    // 140 by 20 to 40. The samples at (110, 10) and (150, 50) fall in the trimmed margin, which
    // must stay transparent.
    EXPECT_EQ(pixelAt(shot, 110, 10), 0x000000FFu);
    EXPECT_EQ(pixelAt(shot, 130, 30), blue);
    EXPECT_EQ(pixelAt(shot, 150, 50), 0x000000FFu);
    // Turned back, the picture is 40 wide and 20 high: red on the left, blue on the right, and
    // nothing at 125, below its lower edge at 120.
    EXPECT_EQ(pixelAt(shot, 10, 110), red);
    EXPECT_EQ(pixelAt(shot, 30, 110), blue);
    EXPECT_EQ(pixelAt(shot, 30, 125), 0x000000FFu);
}

TEST_F(DrawingTest, TilesRepeatWholeRepeatingTexturesAndAtlasFrames) {
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
    };
    const auto atlas = Texture::fromPixels(quarters());
    // Both kinds must give the same picture. The first texture is made with the repeat flag, the
    // second is only a region of one made without it.
    const Case cases[] = {
        {"repeating texture", Texture::fromPixels(quarters(), 1, true)},
        {"atlas frame", Texture::fromRegion(atlas, {0, 0, 2, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage is shared by the cases, so the image of the case before has to go first.
        stage->removeChildren();
        auto tiled = imageAt(c.texture, 0, 0, 1);
        // With tiles of 20 by 20 this holds two and a half columns and one and a half rows. Each
        // texel covers 10 units, so (35, 15) is (15, 15) in the second tile, the white texel.
        tiled->setSize(50, 30);
        tiled->setTileSize(Point{20, 20});
        stage->addChild(tiled);
        const PixelImage shot = draw(*stage);
        EXPECT_EQ(pixelAt(shot, 5, 5), red);
        EXPECT_EQ(pixelAt(shot, 15, 5), green);
        EXPECT_EQ(pixelAt(shot, 25, 5), red);
        EXPECT_EQ(pixelAt(shot, 45, 5), red);
        EXPECT_EQ(pixelAt(shot, 35, 15), white);
        EXPECT_EQ(pixelAt(shot, 5, 25), red);
        // Just past the 50 by 30 size, where a cut-off tile must not run on.
        EXPECT_EQ(pixelAt(shot, 55, 5), 0x000000FFu);
        EXPECT_EQ(pixelAt(shot, 5, 35), 0x000000FFu);
    }
}

TEST_F(DrawingTest, OneAtlasDrawsInOneCallUntilTheStateChanges) {
    const auto atlas = Texture::fromPixels(quarters());
    const auto left = Texture::fromRegion(atlas, {0, 0, 1, 2});
    const auto right = Texture::fromRegion(atlas, {1, 0, 1, 2});
    // Each image is 4 wide and 8 high, so the fifty stand edge to edge over 200 units. All stay on
    // the surface, since images off it would not be sent and would not test the batching.
    for (int i = 0; i < 50; ++i) {
        stage->addChild(imageAt(i % 2 == 0 ? left : right, static_cast<float>(i * 4), 0, 4));
    }
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 1u);

    // A plain quad between two images of the atlas breaks the batch twice.
    stage->addChildAt(make<Quad>(5.0f, 5.0f), 25);
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 3u);

    // Another blend mode, another smoothing: one more call each.
    stage->removeChildAt(25);
    // With the quad gone the fifty images are one run again. Children 10 and 40 now differ from
    // their neighbours and split it into 0 to 9, 10, 11 to 39, 40 and 41 to 49, hence five calls.
    stage->childAt(10)->setBlendMode(BlendMode::Add);
    static_cast<Image*>(stage->childAt(40))->setSmoothing(TextureSmoothing::Bilinear);
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 5u);
}

TEST_F(DrawingTest, WhatLiesWhollyOffTheSurfaceOrOutsideItsClipIsNotSent) {
    const auto atlas = Texture::fromPixels(quarters());
    auto plain = make<Quad>(20.0f, 20.0f, 0xFF0000u);
    auto textured = imageAt(atlas, 0, 0, 10);
    stage->addChild(plain);
    stage->addChild(textured);
    struct Case {
        Point plainAt, texturedAt;
        std::size_t calls = 0;
    };
    // Off every edge, then one touching the right edge from outside, then both partly in.
    PixelImage shot;
    // Both objects are 20 by 20. At x -30 the quad ends at -10 and is dropped, while at x 256 it
    // merely meets the surface's edge and still counts as a call. In the last case both are sent,
    // in two calls, because one has a texture and the other has none.
    for (const Case& c : {Case{{-30, 0}, {300, 0}, 0}, Case{{0, -25}, {0, 270}, 0}, Case{{256, 0}, {-40, 0}, 1},
                          Case{{-10, -10}, {250, 250}, 2}}) {
        plain->setPosition(c.plainAt.x, c.plainAt.y);
        textured->setPosition(c.texturedAt.x, c.texturedAt.y);
        shot = draw(*stage);
        EXPECT_EQ(renderer->drawCalls(), c.calls) << c.plainAt.x << "," << c.plainAt.y;
    }
    // The shot is that of the last case, in which the quad covers -10 to 10; this is why it is
    // declared outside the loop.
    EXPECT_EQ(pixelAt(shot, 5, 5), red) << "the part on the surface still shows";

    // Inside the surface but outside a clip round its parent: not sent either.
    auto clipped = make<Sprite>();
    clipped->setClipRect(Rect{0, 0, 50, 50});
    // The local pointer keeps the quad alive between its two parents.
    stage->removeChild(plain.get());
    clipped->addChild(plain);
    stage->addChild(clipped);
    plain->setPosition(100, 100);
    // Moved off the surface so that only the clipped quad could add to the count.
    textured->setPosition(300, 300);
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 0u);
}

TEST_F(DrawingTest, ClipsAndBlendModesReachTheChildren) {
    auto clipped = make<Sprite>();
    clipped->setPosition(10, 10);
    // The clip is in the sprite's own coordinates. With the sprite at (10, 10) it covers 10 to 50
    // on the stage, so 49 is inside and 51 outside, though the quad itself reaches to 110.
    clipped->setClipRect(Rect{0, 0, 40, 40});
    clipped->addChild(make<Quad>(100.0f, 100.0f, 0xFF0000u));
    stage->addChild(clipped);

    auto added = make<Sprite>();
    added->setPosition(100, 100);
    // Set on the parent only: the quad inside must take it over. Blue added to red gives magenta,
    // whereas drawn normally the blue would hide the red.
    added->setBlendMode(BlendMode::Add);
    added->addChild(make<Quad>(20.0f, 20.0f, 0x0000FFu));
    auto below = make<Quad>(20.0f, 20.0f, 0xFF0000u);
    below->setPosition(100, 100);
    // Children are drawn in the order they are added, so the red quad has to come first to lie
    // underneath.
    stage->addChild(below);
    stage->addChild(added);

    const PixelImage shot = draw(*stage);
    EXPECT_EQ(pixelAt(shot, 20, 20), red);
    EXPECT_EQ(pixelAt(shot, 49, 49), red);
    EXPECT_EQ(pixelAt(shot, 51, 20), 0x000000FFu);
    EXPECT_EQ(pixelAt(shot, 20, 51), 0x000000FFu);
    EXPECT_EQ(pixelAt(shot, 110, 110), 0xFF00FFFFu);
}

TEST_F(DrawingTest, TheStageFillsTheViewportKeepingItsShape) {
    // A stage twice as high as wide, in a square viewport: bars left and right in the stage's colour.
    auto tall = make<Stage>(64.0f, 128.0f, 0x00FF00u);
    tall->addChild(make<Quad>(64.0f, 64.0f, 0xFF0000u));
    const PixelImage shot = draw(*tall);
    // The scale is the smaller of 256 / 64 and 256 / 128, so 2. The stage then covers x 64 to 192
    // and its quad the upper 128 rows.
    EXPECT_EQ(pixelAt(shot, 10, 10), green);
    EXPECT_EQ(pixelAt(shot, 70, 10), red);
    EXPECT_EQ(pixelAt(shot, 185, 120), red);
    EXPECT_EQ(pixelAt(shot, 128, 130), green);
    EXPECT_EQ(pixelAt(shot, 250, 10), green);
    // The way back takes off the bar and the scale: (128 - 64) / 2 is 32, and 128 / 2 is 64.
    const Point inStage = renderer->viewportToStage(*tall, {128, 128});
    EXPECT_FLOAT_EQ(inStage.x, 32);
    EXPECT_FLOAT_EQ(inStage.y, 64);
}

/// Two triangles of a fan, drawn straight through the painter.
class Fan : public DisplayObject {
public:
    // Has to enclose the vertices that render sends, here the square from 0 to 40, carried over
    // into the asked space.
    [[nodiscard]] Rect bounds(const DisplayObject* space) const override {
        return transformationMatrixTo(space).applyToRect({0, 0, 40, 40});
    }
    void render(Painter& painter) override {
        // Only the last vertex names a colour; the others keep the default, which the test sees as
        // white. No texture is given, so the texture coordinates stay empty.
        const Vertex vertices[4] = {{{0, 0}, {}}, {{40, 0}, {}}, {{40, 40}, {}}, {{0, 40}, {}, 0x00FF00}};
        static constexpr std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        painter.drawTriangles(nullptr, vertices, indices);
        // Four vertices allow the indices 0 to 3, so 4 is the first one out of range. The
        // exception is caught here, inside the frame, and the rest of the scene must still be
        // drawn.
        static constexpr std::uint16_t beyond[3] = {0, 1, 4};
        EXPECT_THROW(painter.drawTriangles(nullptr, vertices, beyond), std::out_of_range);
    }
};

TEST_F(DrawingTest, MeshesMipmapsAndFiltersInsideClips) {
    auto fan = make<Fan>();
    fan->setPosition(10, 10);
    stage->addChild(fan);

    // Far below its size, trilinear smoothing reads the smallest levels; a texture without them would draw black.
    auto far = imageAt(Texture::fromPixels(solidPixels(64, 64, red), 1, false, true), 100, 10, 0.2f);
    far->setSmoothing(TextureSmoothing::Trilinear);
    stage->addChild(far);

    // A filtered group inside a clip, inside another filter.
    auto clipped = make<Sprite>();
    clipped->setPosition(10, 100);
    // Covers 10 to 40 by 100 to 130 on the stage, while the quad inside would reach 70 by 160. The
    // clip has to hold through both filters.
    clipped->setClipRect(Rect{0, 0, 30, 30});
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    inner->addChild(make<Quad>(60.0f, 60.0f, 0xFF0000u));
    // The inner filter acts first: red becomes a grey of about 76, which the outer filter then
    // tints blue.
    inner->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter().greyscale().matrix()));
    outer->addChild(inner);
    outer->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter().tint(0x0000FF).matrix()));
    clipped->addChild(outer);
    stage->addChild(clipped);

    const PixelImage shot = draw(*stage);
    // This is (10, 2) within the fan, in the triangle with three white corners.
    EXPECT_EQ(pixelAt(shot, 20, 12), 0xFFFFFFFFu);
    // Near the green corner the colour is nearly green.
    EXPECT_LT(pixelAt(shot, 11, 48) >> 24, 40u);
    // White and green both have full green, so this channel stays at 0xFF however far the colours
    // mix.
    EXPECT_EQ(pixelAt(shot, 11, 48) >> 16 & 0xFF, 0xFFu);
    EXPECT_EQ(pixelAt(shot, 105, 15), red);
    const std::uint32_t filtered = pixelAt(shot, 20, 110);
    // An untinted grey would have as much red as blue, so little red together with clear blue
    // shows that the outer filter worked on the inner one's result.
    EXPECT_LT(filtered >> 24, 8u) << std::hex << filtered;
    EXPECT_GT(filtered >> 8 & 0xFF, 40u) << std::hex << filtered;
    EXPECT_EQ(pixelAt(shot, 45, 110), 0x000000FFu);
    EXPECT_EQ(pixelAt(shot, 20, 135), 0x000000FFu);
}

TEST_F(DrawingTest, AnUnchangedFrameAllocatesNothing) {
    const auto atlas = Texture::fromPixels(quarters());
    // A grid of 20 by 20 images, 10 wide and 12 apart, which ends at 238 and so lies wholly on the
    // surface. Each has a region object of its own on the one atlas.
    for (int i = 0; i < 400; ++i) {
        auto image = imageAt(Texture::fromRegion(atlas, {0, 0, 1, 1}), static_cast<float>(i % 20 * 12),
                             static_cast<float>(i / 20 * 12), 10);
        stage->addChild(image);
    }
    auto clipped = make<Sprite>();
    clipped->setClipRect(Rect{0, 0, 100, 100});
    clipped->addChild(make<Quad>(200.0f, 200.0f, 0x336699u));
    stage->addChild(clipped);
    // The first frames may allocate while buffers grow to the scene's size; the count starts only
    // after them.
    for (int i = 0; i < 3; ++i) {
        renderer->render(*stage);
    }
    const std::size_t capacity = renderer->painter().batchCapacity();
    const testing::AllocationCounter counter;
    // Calls render directly, because draw hands back a picture whose pixel buffer would itself be
    // an allocation.
    for (int i = 0; i < 5; ++i) {
        renderer->render(*stage);
    }
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(renderer->painter().batchCapacity(), capacity);
}

} // namespace
} // namespace tovik
