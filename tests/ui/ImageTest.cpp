/*
 * Checks images built from layout documents and the sliced images they can be drawn with. The
 * Images fixture adds textures by key and then the layouts, so its tests go through UIFactory from
 * key to finished view. The slice tests skip the factory: they wrap plain textures in Scale9Image
 * or Scale3Image, set a size and compare the resulting pieces. Pieces are laid out by validate(),
 * so a size has to be set before rectsOf or partsOf reads them.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "UiFixture.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "ui/extension/Scale3Image.h"
#include "ui/extension/Scale9Image.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIImage.h"

namespace tovik::testing {
namespace {

// Entries under OVERRIDERS are merged over their PROTOTYPE, so "wide" and "turned" still show
// gui/star. "missing" names a texture the fixture never adds, and the two numbers of "gridless"
// replace the whole four-number grid.
constexpr const char* layouts = R"([
 {"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "gui/star"}}, "OVERRIDERS": [
   {"ident": "sized", "properties": {"size": {"width": "51", "height": "51"}}, "content": [{"target_ident": "image"}]},
   {"ident": "wide", "properties": {"size": {"width": "100%"}}},
   {"ident": "turned", "properties": {"rotation": 90}},
   {"ident": "missing", "properties": {"asset_key": "gui/none"}}]},
 {"PROTOTYPE": {"ident": "image9scale", "properties": {"asset_key": "gui/dialog_bg", "scale_grid": [43, 25, 22, 10],
                                                       "size": {"width": 400, "height": 120}}},
  "OVERRIDERS": [{"ident": "gridless", "properties": {"scale_grid": [1, 2]}}]},
 {"PROTOTYPE": {"ident": "tiledImage", "properties": {"asset_key": "gui/tile", "size": {"width": 200, "height": 64},
                                                      "flipVertical": "true"}}},
 {"PROTOTYPE": {"ident": "layout", "properties": {"size": {"width": 300, "height": 200}}}}])";

class Images : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        textures->add("gui/star", 40, 30);
        textures->add("gui/dialog_bg", 108, 60);
        textures->add("gui/tile", 64, 64);
        addDocuments(layouts);
    }
    // The cast gives null when the key builds some other kind of view, so pass only keys of image
    // documents.
    std::shared_ptr<UIImage> image(const char* key) {
        return std::dynamic_pointer_cast<UIImage>(UIFactory::inst().createViewElement(key));
    }
};

TEST_F(Images, TakeTheirSizeFromDataOrTheTexture) {
    auto natural = image("image");
    EXPECT_EQ(natural->width(), 40);
    EXPECT_EQ(natural->height(), 30);
    auto sized = image("sized");
    EXPECT_EQ(sized->width(), 51);
    EXPECT_EQ(sized->view()->width(), 51);
    EXPECT_EQ(sized->numChildren(), 1) << "an image builds no content";
    EXPECT_FALSE(sized->touchable());
    auto wide = image("wide");
    EXPECT_EQ(wide->width(), 1024) << "against the screen before it has a parent";
    auto parent = UIFactory::inst().createViewElement("layout");
    stage->addChild(parent);
    // Joining a parent resolves the 100% again, now against the layout's 300 in place of the
    // screen's 1024.
    parent->addChild(wide);
    EXPECT_EQ(wide->width(), 300);
}

TEST_F(Images, TurnAboutTheirCentreAndFailWithoutATexture) {
    auto turned = image("turned");
    // Layout data gives the rotation in degrees and the view holds radians, so 90 becomes pi / 2.
    // The pivot is half the texture's width of 40.
    EXPECT_FLOAT_EQ(turned->view()->rotation(), static_cast<float>(std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(turned->view()->pivotX(), 20);
    EXPECT_EQ(image("image")->view()->rotation(), 0);
    EXPECT_THROW((void)image("missing"), std::runtime_error);
    EXPECT_THROW((void)image("gridless"), std::runtime_error);
}

TEST_F(Images, NineSliceAndTiledImagesKeepTheirCornersAndTiles) {
    auto panel = image("image9scale");
    auto* slices = dynamic_cast<Scale9Image*>(panel->view().get());
    ASSERT_NE(slices, nullptr);
    slices->validate();
    ASSERT_FALSE(slices->pieces().empty());
    // The first two numbers of scale_grid are the size of the top left corner, hence 43 by 25. The
    // last piece has to end exactly at the set width of 400.
    EXPECT_EQ(slices->pieces().front().rect, (Rect{0, 0, 43, 25}));
    EXPECT_EQ(slices->pieces().back().rect.x + slices->pieces().back().rect.width, 400);

    auto tiled = image("tiledImage");
    auto* tiles = dynamic_cast<Image*>(tiled->view().get());
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->tileSize(), (Point{64, 64}));
    EXPECT_EQ(tiled->width(), 200);
    // A negative scale mirrors about the pivot. With the pivot at the tile's height of 64, row 64
    // is drawn where row 0 was and the picture keeps its place.
    EXPECT_EQ(tiles->scaleY(), -1);
    EXPECT_EQ(tiles->pivotY(), 64);
}

std::shared_ptr<Texture> solid(int width, int height) {
    // The cast comes first so that the byte count is multiplied as std::size_t and not as int.
    PixelImage pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    return Texture::fromPixels(std::move(pixels));
}

/// Where each piece is drawn, or with `&SlicedImage::Piece::part` which part of its picture it shows.
std::vector<Rect> rectsOf(SlicedImage& image, Rect SlicedImage::Piece::*member = &SlicedImage::Piece::rect) {
    // Without this the pieces would still be those of the size before the last change.
    image.validate();
    std::vector<Rect> rects;
    for (const auto& piece : image.pieces()) {
        rects.push_back(piece.*member);
    }
    return rects;
}

TEST(NineSlice, CornersKeepTheirSizeAndEndsShareAShortfall) {
    auto image = make<Scale9Image>(std::make_shared<Scale9Textures>(solid(33, 33), Rect{11, 11, 11, 11}));
    EXPECT_EQ(image->width(), 33);
    image->setWidth(100);
    image->setHeight(40);
    // The ends stay 11 and the middle takes the rest: 100 - 22 = 78 across and 40 - 22 = 18 down.
    EXPECT_EQ(rectsOf(*image), (std::vector<Rect>{{0, 0, 11, 11},
                                                  {11, 0, 78, 11},
                                                  {89, 0, 11, 11},
                                                  {0, 11, 11, 18},
                                                  {11, 11, 78, 18},
                                                  {89, 11, 11, 18},
                                                  {0, 29, 11, 11},
                                                  {11, 29, 78, 11},
                                                  {89, 29, 11, 11}}));
    // Two ends of 11 need 22 but have 16, so each loses 3 and becomes 8. The middle column and row
    // are left with nothing and give no pieces, which leaves four corners. At exactly 22 the
    // middle is 0 as well, so the count stays four.
    image->setWidth(16);
    image->setHeight(16);
    EXPECT_EQ(rectsOf(*image), (std::vector<Rect>{{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}}));
    image->setWidth(22);
    image->setHeight(22);
    EXPECT_EQ(rectsOf(*image).size(), 4u);
    // Scaling alone is not enough here: readjustSize() takes the size from the texture again, 33 *
    // 2 = 66. The corners are then 22, which leaves 100 - 44 = 56 for the middle.
    image->setTextureScale(2);
    image->readjustSize();
    EXPECT_EQ(image->width(), 66);
    image->setWidth(100);
    image->setHeight(100);
    EXPECT_EQ(rectsOf(*image)[4], (Rect{22, 22, 56, 56}));
    EXPECT_EQ(image->hitTest({99.5f, 50}), image.get());
    EXPECT_EQ(image->hitTest({100.5f, 50}), nullptr);
    image->validate();
    image->setWidth(100);
    EXPECT_FALSE(image->isLayoutPending()) << "an unchanged size marks nothing";
}

TEST(NineSlice, UnequalEndsShrinkAlikeAndNullTexturesAreRefused) {
    auto image = make<Scale9Image>(std::make_shared<Scale9Textures>(solid(70, 20), Rect{10, 0, 10, 20}));
    // The grid makes the ends 10 and 50 wide. They are 60 - 20 = 40 too wide together, and each
    // gives up 20 whatever its own width: the left falls to -10 and is dropped, the right becomes
    // 30 and starts at -10 so that it still ends at 20.
    image->setWidth(20);
    const auto rects = rectsOf(*image);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (Rect{-10, 0, 30, 20}));
    EXPECT_THROW(image->setTextures(nullptr), IllegalOperationError);
    EXPECT_THROW((void)make<Scale9Image>(nullptr), IllegalOperationError);
    image->setUseSeparateBatch(false);
    image->setWidth(70);
    image->validate();
    // An image is held for each of the nine regions, even though the top and bottom rows of this
    // grid have no height.
    EXPECT_EQ(image->regionImages().size(), 9u);
}

TEST(NineSlice, ATrimmedAtlasPictureIsCutInItsUntrimmedUnits) {
    // 230 by 47 kept of a 240 by 58 picture, 5 in from the left and 4 from the top.
    auto trimmed = Texture::fromRegion(solid(300, 100), {10, 10, 230, 47}, Rect{-5, -4, 240, 58});
    auto cut = std::make_shared<Scale9Textures>(trimmed, Rect{28, 22, 184, 14});
    // The right column starts at 28 + 184 = 212 in the untrimmed picture, which is 212 - 5 = 207
    // in the kept part, and 230 - 207 = 23 of its 28 columns were kept. The top row kept 22 - 4 =
    // 18 of its rows, and the frame records the 4 missing ones.
    const auto& topRight = cut->region(Scale9Textures::TopRight);
    EXPECT_EQ(topRight->region(), (Rect{207, 0, 23, 18}));
    EXPECT_EQ(*topRight->frame(), (Rect{0, -4, 28, 22}));
    auto image = make<Scale9Image>(cut);
    EXPECT_EQ(image->width(), 240);
    image->setWidth(420);
    image->setHeight(140);
    EXPECT_EQ(rectsOf(*image)[2], (Rect{392, 0, 28, 22})) << "the right column keeps the picture's own 28";
}

std::vector<Rect> partsOf(SlicedImage& image) {
    return rectsOf(image, &SlicedImage::Piece::part);
}

TEST(NineSlice, AMiddleNarrowerThanItsPictureShowsTheMiddleOfItAtTheEndsScale) {
    // A round button's face, 180 by 72 with a middle of 116 by 24, drawn as a square key of 76: squeezed, the middle
    // would come from a coarse mipmap and show as a light stripe.
    auto image = make<Scale9Image>(std::make_shared<Scale9Textures>(solid(180, 72), Rect{32, 24, 116, 24}));
    image->setWidth(76);
    image->setHeight(76);
    EXPECT_EQ(rectsOf(*image)[1], (Rect{32, 0, 12, 24}));
    // An empty rect means that the piece shows its whole picture. The middle is 76 - 64 = 12 wide,
    // and those 12 are taken from the centre of 116: (116 - 12) / 2 = 52.
    EXPECT_EQ(partsOf(*image),
              (std::vector<Rect>{{}, {52, 0, 12, 24}, {}, {}, {52, 0, 12, 24}, {}, {}, {52, 0, 12, 24}, {}}))
        << "only the middle column is cut, and the middle row is wider than its picture";
    // At 40 wide the two 32 ends leave no middle column, so there are two pieces to a row and
    // index 3 is the right end of the middle row. That row is 56 - 48 = 8 high, cut from (24 - 8)
    // / 2 = 8 down.
    image->setWidth(40);
    image->setHeight(56);
    EXPECT_EQ(partsOf(*image)[3], (Rect{0, 8, 32, 8})) << "the middle row cut alike, the side columns beside it";
    image->setTextureScale(0.5f);
    image->setWidth(62);
    image->setHeight(40);
    EXPECT_EQ(partsOf(*image)[1], (Rect{28, 0, 60, 24})) << "the 30 points drawn at half scale show 60 of the picture";
    image->setWidth(400);
    EXPECT_EQ(partsOf(*image), std::vector<Rect>(9)) << "a middle drawn wider than its picture stretches whole";

    auto across = make<Scale3Image>(std::make_shared<Scale3Textures>(solid(60, 20), 20, 20));
    across->setWidth(50);
    across->setHeight(20);
    // The middle has 50 - 40 = 10 of its 20 to show, so the cut starts at 5.
    EXPECT_EQ(partsOf(*across), (std::vector<Rect>{{}, {5, 0, 10, 20}, {}}));
}

TEST(ThreeSlice, CapsFollowTheCrossSize) {
    auto across = make<Scale3Image>(std::make_shared<Scale3Textures>(solid(60, 20), 20, 20));
    EXPECT_EQ(across->width(), 60);
    across->setWidth(100);
    across->setHeight(10);
    // Half the texture's height draws the caps at half scale, 10 wide each, and the middle fills
    // 100 - 20 = 80.
    EXPECT_EQ(rectsOf(*across), (std::vector<Rect>{{0, 0, 10, 10}, {10, 0, 80, 10}, {90, 0, 10, 10}}));
    across->setWidth(12);
    EXPECT_EQ(rectsOf(*across), (std::vector<Rect>{{0, 0, 6, 10}, {6, 0, 6, 10}}));
    across->setWidth(20);
    EXPECT_EQ(rectsOf(*across).size(), 2u);
    across->setHeight(0);
    EXPECT_TRUE(rectsOf(*across).empty());

    auto rail = make<Scale3Image>(std::make_shared<Scale3Textures>(solid(12, 40), 4, 1, "vertical"));
    rail->setHeight(200);
    // The texture splits into 4, 1 and the remaining 35. The middle grows to 200 - 39 = 161, so
    // the last cap starts at 165.
    EXPECT_EQ(rectsOf(*rail), (std::vector<Rect>{{0, 0, 12, 4}, {0, 4, 12, 161}, {0, 165, 12, 35}}));
    auto other = make<Scale3Image>(std::make_shared<Scale3Textures>(solid(60, 20), 20, 20, ""));
    EXPECT_FALSE(other->textures()->isVertical());
}

} // namespace
} // namespace tovik::testing
