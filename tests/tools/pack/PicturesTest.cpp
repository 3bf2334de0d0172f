/*
 * Builds small art folders in a temporary directory, decodes the files that come out and looks at
 * single pixels in them. Solid colours and simple shapes let the expected size, place and colour
 * be worked out by hand. The tests go through atlases with trimming and overflow, loose pictures
 * in several formats, pictures cut into tiles, font glyphs on an atlas page and the wording of
 * manifest errors; one calls packAtlas directly, without a build. The helpers at the top decode a
 * picture, find a pixel in it and compare rectangles.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "AtlasPacker.h"
#include "ContentError.h"
#include "PackFixture.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/PictureFile.h"
#include "platform/render/TextureAtlas.h"

namespace tovik::pack::testing {
namespace {

// The fixture returns file contents as a string while the decoder takes unsigned bytes, hence the
// cast. The span borrows the string and copies nothing.
PixelImage picture(const std::string& bytes) {
    return decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "test");
}

// Points at the red, green, blue and alpha bytes of one pixel. Coordinates are cut to whole
// numbers first, so a fractional centre works: in an image 20 wide, (3.5, 2) gives byte (2 * 20 +
// 3) * 4 = 172. They must lie inside the image, and the pointer holds for as long as the image's
// data does.
const std::uint8_t* pixel(const PixelImage& image, float x, float y) {
    return image.rgba.data() + (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
}

// Rectangles that share an edge do not overlap, because right() and bottom() are the first
// positions past the area.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class PicturesTest : public PackFixture {};

TEST_F(PicturesTest, AnAtlasHoldsEveryPictureTrimmedWithItsFrameAndComesOutTheSameEachTime) {
    write("art/atlases.json",
          R"({"atlases": [{"folder": "ui", "picture": "img/ui.png", "description": "img/ui.xml"}]})");
    write("art/ui/gui/red.svg", square(40, "#FF0000"));
    // A document of 30 units with a border of 5, so the drawn square is 20 wide. This is the
    // picture that shows trimming; the other two fill their documents.
    write("art/ui/gui/blue.svg", square(30, "#0000FF", 5));
    write("art/ui/green.svg", square(20, "#00FF00"));
    ASSERT_TRUE(build().errors.empty());

    const AtlasDescription atlas = TextureAtlas::parse(read("img/ui.xml"), "ui.xml");
    EXPECT_EQ(atlas.imagePath, "ui.png");
    const PixelImage page = picture(read("img/ui.png"));
    // A power of two has a single bit set and shares none with the number below it: 64 & 63 is 0,
    // while 96 & 95 is 64.
    EXPECT_EQ(page.width & (page.width - 1), 0);
    EXPECT_EQ(page.height & (page.height - 1), 0);
    ASSERT_EQ(atlas.regions.size(), 3u);
    // The names are paths below the atlas folder without the extension: art/ui/gui/red.svg becomes
    // "gui/red".
    const std::map<std::string, std::uint32_t> colors{
        {"gui/red", 0xFF0000}, {"gui/blue", 0x0000FF}, {"green", 0x00FF00}};
    for (const AtlasRegion& r : atlas.regions) {
        ASSERT_TRUE(colors.contains(r.name)) << r.name;
        // The centre lies away from the edges, where smoothing could mix colours.
        const std::uint8_t* centre = pixel(page, r.region.x + r.region.width / 2, r.region.y + r.region.height / 2);
        EXPECT_EQ((centre[0] << 16) | (centre[1] << 8) | centre[2], colors.at(r.name)) << r.name;
        EXPECT_EQ(centre[3], 255);
        EXPECT_LE(r.region.right(), page.width);
        EXPECT_LE(r.region.bottom(), page.height);
        // Comparing addresses skips the region itself, which would otherwise count as overlapping.
        for (const AtlasRegion& other : atlas.regions) {
            EXPECT_TRUE(&r == &other || !overlap(r.region, other.region)) << r.name << " " << other.name;
        }
    }
    const auto blue = std::find_if(atlas.regions.begin(), atlas.regions.end(),
                                   [](const AtlasRegion& r) { return r.name == "gui/blue"; });
    EXPECT_EQ(blue->region.width, 20);
    ASSERT_TRUE(blue->frame.has_value());
    // The frame is relative to the trimmed region: the full picture, 30 wide, starts 5 to the left
    // of the 20 that were kept.
    EXPECT_EQ(blue->frame->x, -5);
    EXPECT_EQ(blue->frame->width, 30);

    const std::string first = read("img/ui.png");
    // With the output gone the page has to be made again; if the build skipped it, read would
    // return an empty string and the comparison would fail. The build record lies outside this
    // folder and survives.
    std::filesystem::remove_all(output());
    ASSERT_TRUE(build().errors.empty());
    EXPECT_EQ(read("img/ui.png"), first);
}

TEST_F(PicturesTest, AnAtlasThatOverflowsNamesItsManifestAndThePictureThatDoesNotFit) {
    write("art/atlases.json", R"({"atlases": [{"folder": "ui", "picture": "img/ui.png", "description": "img/ui.xml",
                                               "maxWidth": 64, "maxHeight": 64}]})");
    // Two squares of 40 need 80 in one direction, more than the 64 allowed, although either would
    // fit alone.
    write("art/ui/a.svg", square(40, "#FF0000"));
    write("art/ui/b.svg", square(40, "#00FF00"));
    const std::string error = onlyError(build());
    // The text searched for stops before the key's name, as either of the two pictures may be the
    // one left over.
    EXPECT_NE(error.find("content/art/atlases.json: key \""), std::string::npos) << error;
    EXPECT_NE(error.find("the atlas overflows"), std::string::npos) << error;
    EXPECT_FALSE(built("img/ui.png"));

    // At 100 this picture is larger than the page itself, so the error must name it and its size
    // whatever the packing order.
    write("art/ui/b.svg", square(100, "#00FF00"));
    const std::string tooLarge = onlyError(build());
    EXPECT_NE(tooLarge.find("key \"b\": the atlas overflows: this picture is 100 x 100"), std::string::npos)
        << tooLarge;
}

TEST(AtlasPacker, PlacesManyPicturesApartWithTheirEdgesRepeatedIntoTheGap) {
    std::vector<AtlasPicture> pictures;
    for (int i = 0; i < 40; ++i) {
        // Sizes run from 3 to 31 wide and 2 to 24 high in an uneven but fixed sequence: i = 5
        // gives 3 + 35 % 29 = 9 by 2 + 65 % 23 = 21.
        const int w = 3 + (i * 7) % 29;
        const int h = 2 + (i * 13) % 23;
        PixelImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 0)};
        for (std::size_t p = 0; p < image.rgba.size(); p += 4) {
            // The red value identifies the picture; starting at 1 keeps picture 0 apart from a
            // blank pixel.
            image.rgba[p] = static_cast<std::uint8_t>(i + 1);
            image.rgba[p + 3] = 255;
        }
        // Every fifth picture is hidden: 0, 5 and so on to 35, eight of the 40, which leaves the
        // 32 regions counted below.
        pictures.push_back({"p" + std::to_string(i), image, 0, 0, w, h, i % 5 == 0});
    }
    const PackedAtlas atlas = packAtlas(pictures, AtlasSettings{}, "page.png", "atlas");
    EXPECT_EQ(atlas.description.regions.size(), 32u) << "hidden pictures stay out of the description";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // places follows the order of the input and includes the hidden pictures, unlike the
        // regions of the description.
        const Rect& r = atlas.places[i];
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const Rect& o = atlas.places[j];
            // Two pixels apart at least, so that each edge may spread one pixel.
            EXPECT_FALSE(
                overlap({r.x - 1, r.y - 1, r.width + 2, r.height + 2}, {o.x - 1, o.y - 1, o.width + 2, o.height + 2}))
                << i << " " << j;
        }
        EXPECT_EQ(pixel(atlas.page, r.x - 1, r.y - 1)[0], i + 1) << "the corner spreads into the gap";
        // right() is the first column past the picture, so this reads the spread pixel and not the
        // picture's own last column.
        EXPECT_EQ(pixel(atlas.page, r.right(), r.bottom() - 1)[0], i + 1);
    }
}

TEST_F(PicturesTest, LoosePicturesTakeTheirSizeAndFormatFromTheManifest) {
    // The source is 40 x 20. A width of 50 makes it 50 x 25, while a scale of 0.5 and a height of
    // 10 both make it 20 x 10; the side not given follows the proportions.
    write("art/pictures.json", R"({"pictures": [
        {"source": "wide.svg", "output": "img/wide.png", "width": 50},
        {"source": "wide.svg", "output": "img/tile.ctex", "scale": 0.5, "repeat": true, "mipmaps": true},
        {"source": "wide.svg", "output": "embedded/splash.jpg", "height": 10, "background": "#00FF00"}]})");
    write("art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="20" height="20" fill="#FF0000"/></svg>)");
    ASSERT_TRUE(build().errors.empty());

    const PixelImage png = picture(read("img/wide.png"));
    EXPECT_EQ(png.width, 50);
    EXPECT_EQ(png.height, 25);
    // The red half ends at x = 25 of 50, so 45 is well inside the empty half.
    EXPECT_EQ(pixel(png, 45, 10)[3], 0) << "transparent where the document draws nothing";

    const std::string ctex = read("img/tile.ctex");
    const CompressedTexture texture =
        compressed_texture::decode(std::span(reinterpret_cast<const std::uint8_t*>(ctex.data()), ctex.size()), "tile");
    EXPECT_EQ(texture.pixels.width, 20);
    EXPECT_EQ(texture.pixels.height, 10);
    // decode has nothing but the file's bytes to go by, so both flags must be stored in the
    // texture itself.
    EXPECT_TRUE(texture.options.repeat);
    EXPECT_TRUE(texture.options.mipmaps);

    const PixelImage jpeg = picture(read("embedded/splash.jpg"));
    EXPECT_EQ(jpeg.width, 20);
    // x = 15 of 20 lies in the half that the document leaves empty. JPEG has no alpha and is
    // lossy, so the background colour is tested within limits instead of exactly.
    const std::uint8_t* back = pixel(jpeg, 15, 5);
    EXPECT_GT(back[1], 200) << "the transparent half lies over the background colour";
    EXPECT_LT(back[0], 60);
}

TEST_F(PicturesTest, APictureCutIntoTilesMatchesTheWholePictureSquareBySquare) {
    // The tiles cover 3 * 16 = 48 by 2 * 16 = 32 pixels, the size the 96 x 64 scene takes at a
    // width of 48, so both entries draw it at the same scale. The output name holds "{0}" twice to
    // show that just the first one is replaced by the tile's number.
    write("art/pictures.json", R"({"pictures": [
        {"source": "scene.svg", "output": "img/whole.png", "width": 48},
        {"source": "scene.svg", "output": "img/bg/part_{0}_{0}.ctex", "tiles": {"size": 16, "columns": 3, "rows": 2},
         "mipmaps": true}]})");
    // A slanted band and a circle cross the squares' edges, so any shift or seam between them shows.
    write("art/scene.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64">
        <rect width="96" height="64" fill="#3060A0"/>
        <path d="M0 50 L96 10 L96 30 L0 64 Z" fill="#E0C040"/>
        <circle cx="33" cy="31" r="13.3" fill="#C03020"/></svg>)");
    ASSERT_TRUE(build().errors.empty());

    const PixelImage whole = picture(read("img/whole.png"));
    // The tiles are compared by position in this image, so a smaller one would be read past its
    // end.
    ASSERT_EQ(whole.width, 48);
    ASSERT_EQ(whole.height, 32);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "img/bg/part_" + std::to_string(i) + "_{0}.ctex";
        ASSERT_TRUE(built(name)) << name;
        const std::string bytes = read(name);
        const CompressedTexture tile = compressed_texture::decode(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), name);
        ASSERT_EQ(tile.pixels.width, 16);
        ASSERT_EQ(tile.pixels.height, 16);
        EXPECT_TRUE(tile.options.mipmaps);
        // Tiles are numbered row by row: i = 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, so its
        // corner is at 16, 16 of the whole picture.
        const float left = static_cast<float>(i % 3 * 16);
        const float top = static_cast<float>(i / 3 * 16);
        for (float y = 0; y < 16; ++y) {
            for (float x = 0; x < 16; ++x) {
                // Demands equal bytes, alpha included, so the texture file may not alter a pixel.
                // ASSERT stops at the first difference instead of reporting up to 256 of them for
                // one tile.
                ASSERT_TRUE(
                    std::equal(pixel(tile.pixels, x, y), pixel(tile.pixels, x, y) + 4, pixel(whole, left + x, top + y)))
                    << name << " at " << x << ", " << y;
            }
        }
    }
    // Six tiles are numbered 0 to 5, so a file with number 6 would mean that too many were cut.
    EXPECT_FALSE(built("img/bg/part_6_{0}.ctex"));
}

TEST_F(PicturesTest, ABitmapFontPutsItsGlyphsOnTheAtlasPageAndDescribesThem) {
    // The font comes from the system, so the test needs this file installed on the machine.
    write("fonts/fonts.json", R"({"faces": {"Main": {"file": "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",
                                                     "package": "fonts-dosis"}}})");
    write("art/atlases.json", R"({"atlases": [{"folder": "ui", "picture": "img/b.png", "description": "img/b.xml",
        "fonts": [{"face": "digits", "font": "Main", "size": 40, "characters": "10 ", "outline": "#203040",
                   "outlineWidth": 3, "description": "img/digits.fnt"}]}]})");
    write("art/ui/face.svg", square(60, "#888888"));
    ASSERT_TRUE(build().errors.empty());

    pugi::xml_document font;
    ASSERT_TRUE(font.load_string(read("img/digits.fnt").c_str()));
    EXPECT_STREQ(font.select_node("/font/info").node().attribute("face").value(), "digits");
    // The font description points at the atlas's own picture, so glyphs and pictures share one
    // page.
    EXPECT_STREQ(font.select_node("/font/pages/page").node().attribute("file").value(), "b.png");
    const AtlasDescription atlas = TextureAtlas::parse(read("img/b.xml"), "b.xml");
    ASSERT_EQ(atlas.regions.size(), 1u) << "the glyphs are the font's, not the atlas's";
    const PixelImage page = picture(read("img/b.png"));
    int glyphs = 0;
    for (pugi::xml_node c : font.child("font").child("chars").children("char")) {
        const Rect r{c.attribute("x").as_float(), c.attribute("y").as_float(), c.attribute("width").as_float(),
                     c.attribute("height").as_float()};
        // A space takes no room on the page but must still move the next character along, so its
        // advance is checked and the pixel checks are skipped.
        if (c.attribute("id").as_int() == ' ') {
            EXPECT_EQ(r.width, 0);
            EXPECT_GT(c.attribute("xadvance").as_int(), 0);
            continue;
        }
        ++glyphs;
        EXPECT_GT(r.width, 6);
        EXPECT_GT(r.height, 20);
        EXPECT_FALSE(overlap(r, atlas.regions.front().region));
        // The outline's colour shows at the glyph's left edge, halfway down.
        bool outlined = false;
        // Walks from the left edge to the middle, because a glyph need not be at its widest at
        // half its height and the row may begin with blank pixels.
        for (float x = r.x; x < r.x + r.width / 2 && !outlined; ++x) {
            const std::uint8_t* p = pixel(page, x, r.y + r.height / 2);
            // The alpha limit leaves out softened edge pixels; 0x20 and 0x40 are the red and blue
            // of the outline #203040.
            outlined = p[3] > 200 && p[0] == 0x20 && p[2] == 0x40;
        }
        EXPECT_TRUE(outlined) << c.attribute("id").as_int();
    }
    // The "1" and the "0"; the space was passed over above.
    EXPECT_EQ(glyphs, 2);
}

TEST_F(PicturesTest, ManifestFaultsNameTheFileAndTheEntry) {
    struct Case {
        const char* manifest;
        const char* expected;
    };
    // A fault in a picture names that picture's file, while a fault in an entry names
    // pictures.json with the entry's output as the key. In the last case one column of 8192 is
    // within the limit, but three rows make 24576, which is over 16384.
    const Case cases[] = {
        {R"({"pictures": [{"source": "none.svg", "output": "img/a.png"}]})", "content/art/none.svg: cannot be read"},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a.gif"}]})",
         "content/art/pictures.json: key \"img/a.gif\": \"output\" must end in .png, .jpg or .ctex"},
        {R"({"pictures": [{"source": "a.svg", "output": "../a.png"}]})",
         "key \"../a.png\": \"output\" must be a path inside the application folder"},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a.png", "scale": -1}]})",
         "key \"img/a.png\": \"scale\", \"width\" and \"height\" must be above 0"},
        {R"({"pictures": [{"source": "bad.svg", "output": "img/a.png"}]})",
         "content/art/bad.svg: not a readable SVG document"},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a.ctex", "tiles": {"size": 8, "columns": 2, "rows": 2}}]})",
         "key \"img/a.ctex\": \"output\" of a picture cut into tiles must hold \"{0}\""},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a{0}.ctex", "tiles": {"size": 8, "columns": 2}}]})",
         "\"tiles\" must be an object with \"size\", \"columns\" and \"rows\""},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a{0}.ctex", "tiles": {"size": 8, "columns": 0, "rows": 1}}]})",
         "\"columns\" must be a whole number from 1 to 256"},
        {R"({"pictures": [{"source": "a.svg", "output": "img/a{0}.ctex", "tiles": {"size": 8192, "columns": 1, "rows": 3}}]})",
         "\"tiles\" make a picture over 16384 pixels on a side"},
    };
    // This picture is sound, so a case that uses it fails for its manifest entry alone; none.svg
    // is not written at all.
    write("art/a.svg", square(10, "#FFFFFF"));
    write("art/bad.svg", "<svg");
    for (const Case& c : cases) {
        // Overwrites the manifest, so the entry of one case is gone before the next build.
        // onlyError also fails if a single fault is reported twice.
        write("art/pictures.json", c.manifest);
        const std::string error = onlyError(build());
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

} // namespace
} // namespace tovik::pack::testing
