/*
 * Checks the two file formats textures come from: atlas descriptions in XML and compressed texture
 * files. No GL fixture is used, since sizes, texture coordinates and errors can be read without
 * drawing. The good cases follow numbers from the file through to the texture; the damaged ones
 * demand a std::runtime_error that names both the file and the fault. Atlas errors can arise at
 * two steps, when the text is parsed and when the regions are laid on the picture, so the tests
 * run both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/CompressedTexture.h"
#include "platform/render/TextureAtlas.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using ::testing::HasSubstr;
using testing::solidPixels;

// The two puffs stand in reverse order to show that names come back sorted. The text begins right
// after the opening bracket because an XML declaration may have nothing before it.
constexpr const char* atlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="explosions/puff_02" x="0" y="0" width="8" height="8"/>
  <SubTexture name="explosions/puff_01" x="8" y="0" width="8" height="8"/>
  <SubTexture name="explosions/poof" x="16" y="0" width="4" height="4"/>
  <SubTexture name="gui/thumb" x="0" y="8" width="12" height="6" frameX="-2" frameY="-1" frameWidth="16"
              frameHeight="10"/>
  <SubTexture name="gui/turned" x="20" y="0" width="10" height="4" rotated="true"/>
</TextureAtlas>)";

TEST(TextureAtlasTest, FindsRegionsByNameAndPrefixInNameOrder) {
    // A picture at scale 2: the atlas's pixel numbers become half as many points.
    const auto texture = Texture::fromPixels(solidPixels(32, 16, 0xFFFFFFFF), 2);
    const AtlasDescription description = TextureAtlas::parse(atlasXml, "ui.xml");
    EXPECT_EQ(description.imagePath, "ui.png");
    const TextureAtlas atlas(texture, description, "ui.xml");

    EXPECT_THAT(atlas.names("explosions/puff"), ::testing::ElementsAre("explosions/puff_01", "explosions/puff_02"));
    EXPECT_EQ(atlas.textures("explosions/").size(), 3u);
    EXPECT_EQ(atlas.textures().size(), 5u);
    // What is absent is no error: a prefix without matches gives an empty list, an unknown name
    // gives null.
    EXPECT_TRUE(atlas.textures("nothing").empty());
    EXPECT_EQ(atlas.texture("gui/missing"), nullptr);

    const auto thumb = atlas.texture("gui/thumb");
    ASSERT_NE(thumb, nullptr);
    // The size is that of the frame, 16 by 10 pixels, at scale 2 so 8 by 5. The packed region is
    // narrower: 12 / 2 is 6.
    EXPECT_FLOAT_EQ(thumb->width(), 8);
    EXPECT_FLOAT_EQ(thumb->height(), 5);
    EXPECT_FLOAT_EQ(thumb->regionWidth(), 6);
    EXPECT_EQ(*thumb->frame(), (Rect{-1, -0.5f, 8, 5}));
    // The point (0, 0) is the region's packed corner, pixel (0, 8) of 32 by 16, so v is 8 / 16.
    EXPECT_EQ(thumb->uvOf({0, 0}), (Point{0, 0.5f}));

    // Packed turned: the drawn top left corner is the packed top right one.
    const auto turned = atlas.texture("gui/turned");
    EXPECT_TRUE(turned->rotated());
    // The file gives the size as drawn, 10 by 4. On the picture the region takes 4 by 10 pixels, x
    // 20 to 24 and y 0 to 10, so the drawn top left corner has u 24 / 32, written here as 12 / 16
    // in points.
    EXPECT_FLOAT_EQ(turned->width(), 5);
    EXPECT_EQ(turned->uvOf({0, 0}), (Point{12.0f / 16, 0}));
    EXPECT_EQ(turned->uvOf({5, 2}), (Point{10.0f / 16, 5.0f / 8}));
}

TEST(TextureAtlasTest, DamagedDescriptionsNameTheFileAndTheFault) {
    struct Case {
        const char* xml;
        const char* fault;
    };
    // Each entry has one fault and a part of the message it must cause. In the last one the region
    // would fit the 32x16 picture as written, but turned it needs 20 rows where there are 16.
    const Case cases[] = {
        {"<TextureAtlas><SubTexture name=\"a\"", "not well-formed"},
        {"<Atlas/>", "no <TextureAtlas>"},
        {"<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>", "no name"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\"/></TextureAtlas>", "has no height"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"1px\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         "\"1px\", which is no number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"-1\" height=\"1\"/></TextureAtlas>", "negative"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" frameX=\"0\"/></TextureAtlas>",
         "has no frameY"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"30\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>",
         "outside the 32x16 picture"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"20\" height=\"4\" rotated=\"true\"/>"
         "</TextureAtlas>",
         "outside"},
    };
    const auto texture = Texture::fromPixels(solidPixels(32, 16, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            // Faults in the text show in parse. Whether a region fits can only be told by the
            // constructor, which has the picture, so both calls stand inside the try.
            const TextureAtlas atlas(texture, TextureAtlas::parse(c.xml, "menu.xml"), "menu.xml");
            // Reached only if neither call threw.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("menu.xml"));
            EXPECT_THAT(e.what(), HasSubstr(c.fault));
        }
    }
}

PixelImage gradient(int width, int height) {
    PixelImage image = solidPixels(width, height, 0);
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        // Varies all four channels, alpha included, and wraps at 256: byte 40 is 280 + 3 = 283,
        // stored as 27. Swapped or shifted bytes would therefore show.
        image.rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    }
    return image;
}

TEST(CompressedTextureTest, WritesAndReadsBothFormats) {
    const PixelImage pixels = gradient(13, 7);
    // Scale, repeat and mipmaps. The picture's sides are odd and unequal, so mixing up width and
    // height would be noticed.
    const TextureOptions options{1.5f, true, true};
    const CompressedTexture full = compressed_texture::decode(compressed_texture::encode(pixels, options), "full.ctex");
    EXPECT_EQ(full.pixels.width, 13);
    EXPECT_EQ(full.pixels.height, 7);
    EXPECT_EQ(full.pixels.rgba, pixels.rgba);
    EXPECT_FLOAT_EQ(full.options.scale, 1.5f);
    EXPECT_TRUE(full.options.repeat);
    EXPECT_TRUE(full.options.mipmaps);

    const CompressedTexture small =
        compressed_texture::decode(compressed_texture::encode(pixels, {}, CompressedFormat::Rgba4444), "small.ctex");
    EXPECT_EQ(small.format, CompressedFormat::Rgba4444);
    EXPECT_FALSE(small.options.mipmaps);
    // An assertion that ends the test, because the loop below indexes both buffers by the same
    // number.
    ASSERT_EQ(small.pixels.rgba.size(), pixels.rgba.size());
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        // Four bits a channel keep only the upper half of each byte, and times 17 spreads 0 to 15
        // over 0 to 255 again: 0xAB becomes 10 * 17 = 0xAA.
        ASSERT_EQ(small.pixels.rgba[i], (pixels.rgba[i] >> 4) * 17) << "byte " << i;
    }
}

TEST(CompressedTextureTest, DamagedFilesNameTheFileAndTheFault) {
    const std::vector<std::uint8_t> good = compressed_texture::encode(gradient(64, 64), {});
    // Changes a fresh copy each time, so no case carries over the damage of another.
    const auto damaged = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    // The numbers stand with their lowest byte first: width from byte 8, height from byte 12. So
    // 0x20 in bytes 9 and 13, with 0 in 8 and 12, means 0x2000 = 8192 a side. A height of 65 is
    // believable in itself and shows only when the data turns out to hold 64 rows.
    const Case cases[] = {
        {{}, "too short"},
        {damaged([](auto& b) { b[0] = 'P'; }), "not a texture file"},
        {damaged([](auto& b) { b[4] = 9; }), "version 9"},
        {damaged([](auto& b) { b[8] = b[9] = 0; }), "a size of 0x64"},
        {damaged([](auto& b) { b[11] = 0x7F; }), "a size of"},
        {damaged([](auto& b) { b[19] = 0x80; }), "scale"},
        {damaged([](auto& b) { b[20] = 7; }), "pixel format 7"},
        {damaged([](auto& b) { b.resize(b.size() - 10); }), "cut short"},
        {damaged([](auto& b) { b[40] ^= 0xFF; }), "pixel data"},
        // Says 8192 pixels a side with a few bytes of data: refused before anything large is made.
        {damaged([](auto& b) { b[8] = b[12] = 0, b[9] = b[13] = 0x20; }), "too little data"},
        {damaged([](auto& b) { b[12] = 65; }), "wrong length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            (void)compressed_texture::decode(c.bytes, "map/tile_3.ctex");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("map/tile_3.ctex"));
            EXPECT_THAT(e.what(), HasSubstr(c.fault));
        }
    }
    // A file that can't be opened must be reported like a damaged one, with its path and the
    // reason.
    try {
        (void)compressed_texture::load("/nonexistent/tile.ctex");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("/nonexistent/tile.ctex: cannot be opened"));
    }
}

TEST(CompressedTextureTest, ATextureFromAFileTakesItsOptionsOrTheGivenScale) {
    const std::vector<std::uint8_t> bytes = compressed_texture::encode(gradient(20, 10), {2, false, true});
    const auto asFiled = compressed_texture::makeTexture(bytes, "a.ctex");
    EXPECT_FLOAT_EQ(asFiled->width(), 10);
    EXPECT_TRUE(asFiled->root().mipmaps());
    const auto rescaled = compressed_texture::makeTexture(bytes, "a.ctex", 1 / 1.14f);
    // The given scale replaces the filed one. If the two were multiplied, the width would be 11.4
    // and not 22.8.
    EXPECT_FLOAT_EQ(rescaled->width(), 20 * 1.14f);
    EXPECT_THROW((void)compressed_texture::makeTexture({1, 2, 3}, "bad.ctex"), std::runtime_error);
}

} // namespace
} // namespace tovik
