/*
 * Checks the map's scenery: tiles that load and release pictures, a cloud with its label, a bubble
 * column and decor animations. Pictures arrive over time, so the tests step the clock in bounded
 * loops until one is there. Tiles react to unload and restore events, and those made with an
 * extent also follow the stage and the map's viewport. The decor tests depend on an animation
 * manager shared by the whole program, so their fixture registers the clip there before the first
 * decor is made.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "assets/kinds/CompressedTextureAsset.h"
#include "assets/kinds/PNGAsset.h"
#include "assets/loading/AssetInfo.h"
#include "assets/resources/TextureResource.h"
#include "assets/store/EmbeddedFiles.h"
#include "map/Map.h"
#include "map/MapEvent.h"
#include "map/elements/MapAnimation.h"
#include "map/elements/MapBubbles.h"
#include "map/elements/MapCloud.h"
#include "map/elements/MapTile.h"
#include "platform/animation/MovieClip.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

using MapElements = testing::MapTest;

// Makes a tile without an extent. Such a tile loads without being on a stage or in a map, so the
// tests can watch it alone. The path also serves as the key.
std::shared_ptr<MapTile> tileOf(const std::string& path) {
    auto asset = make<PNGAsset>(AssetInfo(Value::object({{"assetPath", path}, {"key", path}})));
    return make<MapTile>(make<TextureResource>(std::move(asset), 1.0));
}

// Counts the pictures among the children, because image() names one at most and would hide a
// second picture added by mistake.
int imagesOf(const MapTile& tile) {
    int count = 0;
    for (const auto& child : tile.children()) {
        count += dynamic_cast<const Image*>(child.get()) != nullptr ? 1 : 0;
    }
    return count;
}

TEST_F(MapElements, ATileLetsItsPictureGoWhileTheMapIsHiddenAndShowsOneAgainAfter) {
    auto tile = tileOf("img/map/limiter.png");
    int changes = 0;
    tile->addEventListener(MapEvent::CHANGE, tile.get(), [&](Event&) { ++changes; });
    // Hidden before its picture came: it keeps loading, and the picture still arrives once.
    tile->dispatchEventWith(MapEvent::UNLOAD);
    // The limit of 200 steps lets a picture that fails to come end in a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && !tile->image(); ++i) {
        step();
    }
    ASSERT_TRUE(tile->image());
    EXPECT_EQ(tile->image()->smoothing(), TextureSmoothing::Trilinear);
    // The picture is already there, so restoring must not add another: both the child count and
    // the number of changes stay at 1.
    tile->dispatchEventWith(MapEvent::RESTORE);
    EXPECT_EQ(imagesOf(*tile), 1);
    EXPECT_EQ(changes, 1);

    tile->dispatchEventWith(MapEvent::UNLOAD);
    EXPECT_FALSE(tile->image());
    EXPECT_EQ(imagesOf(*tile), 0);
    // The resource has to drop its texture as well; removing the image alone would keep the
    // memory.
    EXPECT_FALSE(tile->resource()->texture());
    tile->dispatchEventWith(MapEvent::RESTORE);
    for (int i = 0; i < 200 && !tile->image(); ++i) {
        step();
    }
    EXPECT_EQ(imagesOf(*tile), 1);
    // One change per arriving picture; the unload in between isn't counted.
    EXPECT_EQ(changes, 2);

    // Disposed of while loading: the late picture reaches nothing.
    tile->dispatchEventWith(MapEvent::UNLOAD);
    tile->dispatchEventWith(MapEvent::RESTORE);
    tile->dispose();
    // Gives the load begun by the restore time to finish after its tile is gone.
    step(20);
    EXPECT_EQ(imagesOf(*tile), 0);
    EXPECT_FALSE(tile->resource());
}

TEST_F(MapElements, ATileThatKnowsItsExtentHoldsItsPictureOnlyOnTheStageAndNearTheView) {
    auto map = make<Map>(std::make_shared<Rect>(Rect{0, -6000, 1000, 6000}));
    auto asset = make<PNGAsset>(AssetInfo(Value::object({{"assetPath", "img/map/limiter.png"}, {"key", "limiter"}})));
    // The second argument is the tile's extent. With it the tile can tell its distance from the
    // view before any picture has loaded: placed at y -600, it reaches to -88.
    auto tile = make<MapTile>(make<TextureResource>(std::move(asset), 1.0), 512.0f);
    tile->setPosition(0, -600);
    map->addChildAtLayer(tile, 0);
    const auto arrive = [&] {
        for (int i = 0; i < 200 && !tile->image(); ++i) {
            step();
        }
    };
    // In view, but off the stage: nothing loads.
    map->setViewport({0, -1000, 1000, 1000});
    step(5);
    EXPECT_FALSE(tile->isNear());
    EXPECT_FALSE(tile->resource()->isProcessing());
    EXPECT_FALSE(tile->image());

    stage->addChild(map);
    arrive();
    ASSERT_TRUE(tile->image());
    // Out of view by less than a view's height it stays; farther away it goes with its texture.
    map->setViewport({0, -2500, 1000, 1000});
    EXPECT_TRUE(tile->image());
    map->setViewport({0, -4000, 1000, 1000});
    EXPECT_FALSE(tile->image());
    EXPECT_FALSE(tile->resource()->texture());
    EXPECT_EQ(map->nearTiles(), 0);

    // Back near the view it comes again, once; off the stage it goes.
    map->setViewport({0, -1200, 1000, 1000});
    arrive();
    EXPECT_EQ(imagesOf(*tile), 1);
    map->removeFromParent();
    EXPECT_FALSE(tile->image());
    EXPECT_FALSE(tile->resource()->texture());
    map->dispose();
}

TEST_F(MapElements, TheTilesInViewHaveTheirPicturesInTheFirstFrameOnTheStageAndAfterAnUnload) {
    auto map = make<Map>(std::make_shared<Rect>(Rect{0, -6000, 1000, 6000}));
    // Makes a tile 512 high, with the bitmap requested up front, and adds it to the map at the
    // given height.
    const auto tileAt = [&](float y, const std::string& path) {
        auto asset = make<CompressedTextureAsset>(AssetInfo(Value::object({{"assetPath", path}, {"key", path}})));
        asset->needBitmap();
        auto tile = make<MapTile>(make<TextureResource>(std::move(asset), 1.0), 512.0f);
        tile->setPosition(0, y);
        map->addChildAtLayer(tile, 0);
        return tile;
    };
    auto inView = tileAt(-600, "img/map/bg/map_01_0.ctex");
    auto alsoInView = tileAt(-1100, "img/map/bg/map_01_1.ctex");
    // The view covers -1000 to 0. This tile ends at -1188, so it is 188 outside: within a quarter
    // of the view's height, 250, but not in view. The two tiles above it meet the view.
    auto nearby = tileAt(-1700, "img/map/bg/map_01_2.ctex");
    auto missing = tileAt(-400, "img/map/bg/no_such_tile.ctex");
    map->setViewport({0, -1000, 1000, 1000});
    stage->addChild(map);
    // The frame's step alone, with no reply polled and no clock advanced: the tiles in view are there to be drawn.
    stage->advanceTime(1.0 / 60);
    EXPECT_TRUE(inView->image());
    EXPECT_TRUE(alsoInView->image());
    EXPECT_TRUE(nearby->isNear());
    // The missing file is in view too; it must stay empty without stopping the other tiles from
    // getting their pictures.
    EXPECT_FALSE(missing->image());

    // Within a quarter of a view's height, the next tile comes in on the ordinary road, as the view nears it.
    for (int i = 0; i < 200 && !nearby->image(); ++i) {
        step();
    }
    EXPECT_TRUE(nearby->image());

    map->broadcastEventWith(MapEvent::UNLOAD);
    EXPECT_FALSE(inView->image());
    map->broadcastEventWith(MapEvent::RESTORE);
    // One frame is enough after a restore as well, and the tile must not be filled twice, once by
    // the frame and once by an ordinary load.
    stage->advanceTime(1.0 / 60);
    EXPECT_EQ(imagesOf(*inView), 1);
    EXPECT_EQ(imagesOf(*alsoInView), 1);
    // A later frame brings nothing in twice.
    step(5);
    stage->advanceTime(1.0 / 60);
    EXPECT_EQ(imagesOf(*inView), 1);
    map->removeFromParent();
    map->dispose();
}

TEST_F(MapElements, AMissingTilePictureLeavesTheTileEmpty) {
    auto tile = tileOf("img/map/bg/no_such_tile.png");
    step(30);
    EXPECT_FALSE(tile->image());
    tile->dispose();
    // A tile without a resource is refused on construction, unlike one whose file turns out to be
    // missing.
    EXPECT_THROW((void)make<MapTile>(nullptr), std::exception);
}

TEST_F(MapElements, TheCloudsLabelIsSizedForTheMapScaleAndShowsOnlyWhenTheCloudIsDrawn) {
    auto overlay = make<Sprite>();
    auto cloud = make<MapCloud>(2880, overlay);
    ASSERT_TRUE(cloud->cloud());
    EXPECT_FLOAT_EQ(cloud->cloud()->width(), 2880);
    EXPECT_FALSE(cloud->touchable());
    // The font size is 200 times the scale: 0.36 gives 72, and 0.5 below gives 100. At 72 the box
    // is 2.3 times the size, 165.6, and the glow a tenth of it, 7.2.
    cloud->adjust(0.36);
    ASSERT_TRUE(cloud->label());
    EXPECT_EQ(cloud->fontSize(), 72);
    EXPECT_FLOAT_EQ(*cloud->label()->boxHeight(), 165.6f);
    ASSERT_EQ(cloud->label()->filters().size(), 1u);
    EXPECT_FLOAT_EQ(std::get<GlowFilter>(cloud->label()->filters()[0]).blurX, 7.2f);
    // The label lives in the overlay and not in the cloud, so moving or disposing of the cloud
    // doesn't take it along by itself.
    EXPECT_EQ(cloud->label()->parent(), overlay.get());
    EXPECT_FALSE(cloud->label()->visible());

    // A second fitting replaces the label.
    const auto first = cloud->label();
    cloud->adjust(0.5);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(overlay->numChildren(), 1);
    EXPECT_EQ(cloud->fontSize(), 100);

    // On the stage it bobs on the frame clock, up by at most one per cent of its height.
    stage->addChild(overlay);
    auto holder = make<Sprite>();
    holder->setScale(0.5f);
    holder->setPosition(0, 300);
    stage->addChild(holder);
    holder->addChild(cloud);
    step(157);
    const float height = cloud->cloud()->height();
    EXPECT_LT(cloud->cloud()->y(), 0);
    // Upwards is negative, so the lift is bounded from below by one per cent of the height; the
    // extra 0.01 allows for rounding.
    EXPECT_GE(cloud->cloud()->y(), -height * 0.01f - 0.01f);
    // Time on the stage alone doesn't show the label; that needs the cloud to be drawn.
    EXPECT_FALSE(cloud->label()->visible());
    cloud->removeFromParent();
    step(10);
    // Two readings ten steps apart are equal, so the cloud has stopped following the clock once
    // off the stage.
    const float still = cloud->cloud()->y();
    step(10);
    EXPECT_EQ(cloud->cloud()->y(), still);
    cloud->dispose();
    // The cloud has to take its label out of the overlay, which goes on living without it.
    EXPECT_EQ(overlay->numChildren(), 0);
}

TEST_F(MapElements, ABubbleColumnReachesUpFromItsOriginWhateverItsParticlesDo) {
    auto layer = make<Sprite>();
    auto column = make<MapBubbles>();
    column->setPosition(500, 1000);
    layer->addChild(column);
    // Measured before any step, so the area can't come from particles: 100 to each side of x 500
    // and 800 up from y 1000.
    const Rect area = column->boundsInParent();
    EXPECT_EQ(area.x, 400);
    EXPECT_EQ(area.width, 200);
    EXPECT_EQ(area.bottom(), 1000);
    EXPECT_EQ(area.height, 800);
    EXPECT_FALSE(column->touchable());
    ASSERT_TRUE(column->particles());
    EXPECT_EQ(column->particles()->scaleX(), 3);
    EXPECT_TRUE(column->particles()->isEmitting());
    step(120);
    EXPECT_GT(column->particles()->numParticles(), 0);
    column->dispose();
}

} // namespace
} // namespace tovik

namespace tovik {
namespace {

/// Decor of the name "bear": the level button's bear, registered as a map animation.
class Decor : public testing::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The manager outlives each test, so the clip is added once and found again by later
        // tests. Adding finishes over time, hence the steps. The decor name "bear" is looked up
        // with "map_" in front.
        if (!AnimManager::inst().getDataById("map_bear")) {
            AnimManager::inst().add(*EmbeddedFiles::bytes("anim_bear_button"), "map_bear");
            for (int i = 0; i < 200 && !AnimManager::inst().getDataById("map_bear"); ++i) {
                step();
            }
        }
        // A fatal failure in SetUp keeps the test body from running without its clip.
        ASSERT_TRUE(AnimManager::inst().getDataById("map_bear"));
    }
};

TEST_F(Decor, ALoopingDecorPlaysOnAndAnotherRestsBetweenItsRuns) {
    // The keys are words in one text: "big" doubles the clip's scale and "loop" keeps it playing.
    auto looping = make<MapAnimation>("bear", "big, loop");
    stage->addChild(looping);
    ASSERT_TRUE(looping->clip());
    EXPECT_EQ(looping->clip()->scaleX(), 2);
    EXPECT_TRUE(looping->clip()->isPlaying());
    EXPECT_EQ(looping->clip()->inner().currentFrame(), MapAnimation::FIRST_FRAME);
    EXPECT_GT(looping->bounds(nullptr).width, 0);
    step(600);
    EXPECT_TRUE(looping->clip()->isPlaying());

    // The same name again: the later decor takes the one clip over, the earlier stays empty.
    auto once = make<MapAnimation>("bear", "");
    stage->addChild(once);
    // There is one clip per name, so the second decor takes it from the first, which loses its
    // child as well.
    EXPECT_FALSE(looping->clip());
    EXPECT_EQ(looping->numChildren(), 0);
    ASSERT_TRUE(once->clip());
    EXPECT_EQ(once->clip()->inner().currentFrame(), 1);
    EXPECT_FALSE(once->clip()->loop());
    const double seconds = once->clip()->inner().numFrames() / once->clip()->fps();
    // Frames divided by frames per second give the length of a run; at 60 steps a second, plus 10
    // to spare, the run is over.
    step(static_cast<int>(seconds * 60) + 10);
    EXPECT_FALSE(once->clip()->isPlaying());
    int replays = 0;
    // Added after the first run has ended, so only replays are counted.
    once->clip()->addEventListener(AnimClip::EVENT_PLAY, once.get(), [&](Event&) { ++replays; });
    // About 10 steps of the rest have already passed, so these 340 bring it to 350, just short of
    // the 360 that make 6 seconds. The 870 steps after that bring it to 1220, past the 1200 of the
    // longest rest.
    step(6 * 60 - 20);
    EXPECT_EQ(replays, 0) << "a decor rests at least 6 seconds after each run";
    step(14 * 60 + 30);
    EXPECT_GE(replays, 1) << "and at most 20";

    // The unknown name leaves its decor empty.
    auto unknown = make<MapAnimation>("nothing", "loop");
    EXPECT_FALSE(unknown->clip());
    once->dispose();
    looping->dispose();
}

} // namespace
} // namespace tovik
