/*
 * Draws the shipped map through a real GL context and writes three PNG pictures of it, checking
 * along the way that the cloud's label follows the cloud. The fixture reads the records from the
 * built configuration and sets up a player with two friends. The test then builds one map and
 * hangs it into a fresh window, stage and renderer for each shot, so the map must leave each stage
 * before the next shot and is disposed only at the end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MapFixture.h"
#include "map/Map.h"
#include "map/MapBuilder.h"
#include "map/elements/MapCloud.h"
#include "map/elements/MapLevelButton.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "platform/core/Json.h"
#include "platform/display/Quad.h"
#include "platform/io/Files.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::GlContext;
using testing::parseJson;
using testing::ScreenWindow;

/// The shipped map records, for a player who has passed the first six levels; two friends wait on the seventh and
/// one leads the second.
class MapPicture : public testing::MapTest {
protected:
    void SetUp() override {
        // A failure returns before the base set-up has run, which leaves the stage null for
        // TearDown.
        ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
        MapTest::SetUp();
        const auto config = files::readText(std::filesystem::path(TOVIK_CONTENT_DIR) / "data/main_config.json");
        ASSERT_TRUE(config);
        records = parseJson(*config)["level_protos"];
        makeWorld(records, parseJson(R"({"levels": [{"ident": "1", "points": 900, "starsNum": 3},
            {"ident": "2", "points": 500, "starsNum": 2}, {"ident": "3", "points": 700, "starsNum": 3},
            {"ident": "4", "points": 300, "starsNum": 1}, {"ident": "5", "points": 800, "starsNum": 3},
            {"ident": "6", "points": 600, "starsNum": 2}]})"));
        // Only a fragment, without outer braces, so that each friend's name can be put before it.
        // Its 990 points on level 2 beat the player's 500; on the other five levels 5 points stay
        // below the player's.
        const char* passed = R"("levels": [{"ident": "1", "points": 5, "starsNum": 1},
            {"ident": "2", "points": 990, "starsNum": 3}, {"ident": "3", "points": 5, "starsNum": 1},
            {"ident": "4", "points": 5, "starsNum": 1}, {"ident": "5", "points": 5, "starsNum": 1},
            {"ident": "6", "points": 5, "starsNum": 1}])";
        addFriend("ann", parseJson(std::string(R"({"firstName": "Ann", "installed": true, )") + passed + "}"));
        addFriend("bob", parseJson(std::string(R"({"firstName": "Bob", "installed": true, )") + passed + "}"));
        // Read last, when both ids already have a user in the world. Only Ann is listed as still
        // without a gift.
        player->readExternal(parseJson(R"({"appFriends": ["ann", "bob"], "nonGiftedFriends": ["ann"]})"));
    }

    Value records;
};

TEST_F(MapPicture, TheFirstLevelsOfTheShippedMapDrawnOnAPhoneAndUpClose) {
    // The pictures go to the folder named by TOVIK_SCREENSHOTS, or to GoogleTest's temporary
    // folder when it is not set.
    const char* out = std::getenv("TOVIK_SCREENSHOTS");
    const std::filesystem::path folder = out != nullptr ? out : ::testing::TempDir();
    MapBuilder builder = MapBuilder::fromValue(records, *world);
    const auto buttons = builder.getObjectByType<MapLevelButton>();
    // Guards the access to buttons[6] below.
    ASSERT_GE(buttons.size(), 10u);
    auto map = builder.getResult();
    const Rect bounds = map->mapBounds();

    struct Shot {
        const char* name;
        int width, height;
        float scale;
        Point centre;
        bool cloudInView;
        int frames;
    };
    // The whole width on a phone; the seventh level's neighbourhood at the map's own size; the first bubble column.
    const Point seventh{buttons[6]->x(), buttons[6]->y()};
    // Used only when the records hold no "bubble"; otherwise the view centres 300 units above the
    // first one.
    Point firstColumn{802, -450};
    for (const Value& record : records.items()) {
        if (record["type"].textOr("") == "bubble") {
            firstColumn = {static_cast<float>(record["x"].numberOr(0)),
                           static_cast<float>(record["y"].numberOr(0)) - 300};
            break;
        }
    }
    for (const Shot shot :
         {Shot{"map_phone_540x960", 540, 960, 1024 / bounds.width, {bounds.width / 2, -1300}, true, 40},
          Shot{"map_levels_close", 512, 512, 1, seventh, false, 40},
          Shot{"map_bubbles_close", 512, 512, 0.7f, firstColumn, false, 300}}) {
        ScreenWindow window(shot.width, shot.height);
        ASSERT_TRUE(window.ok()) << SDL_GetError();
        // The stage is 1024 units wide in each shot and its height follows the window: 540 by 960
        // gives about 1820, a square gives 1024.
        const float stageHeight = 1024.0f * static_cast<float>(shot.height) / static_cast<float>(shot.width);
        auto shown = make<Stage>(1024, stageHeight, 0x7EC8F0);
        Renderer renderer;
        renderer.setViewport(shot.width, shot.height);
        // Window pixels per stage unit, about 0.53 for a width of 540.
        TextSprite::setDefaultPixelScale(static_cast<float>(shot.width) / 1024);
        auto overlay = make<Sprite>();
        map->setScale(shot.scale);
        shown->addChild(map);
        shown->addChild(overlay);
        // The visible part in map units: at scale 0.7 the 1024 units of the stage show about 1463
        // of the map.
        const Rect view{shot.centre.x - 512 / shot.scale, shot.centre.y - stageHeight / 2 / shot.scale,
                        1024 / shot.scale, stageHeight / shot.scale};
        map->setViewport(view);
        auto cloud = make<MapCloud>(static_cast<int>(bounds.width), overlay);
        // Either just below the upper edge of the view, by 2% of its height, or at the top of the
        // whole map, away from the close views.
        cloud->setPosition(0, shot.cloudInView ? view.y + view.height * 0.02f : bounds.y);
        map->addChildAtLayer(cloud, MapBuilder::LAYER_CLOUD);
        cloud->adjust(shot.scale);
        for (int frame = 0; frame < shot.frames; ++frame) {
            step();
            renderer.render(*shown);
        }
        writePng(renderer.readPixels(), (folder / (std::string(shot.name) + ".png")).string());
        // The label shows, centred on the cloud, in the frames in which the cloud is drawn, and only then.
        EXPECT_EQ(cloud->label()->visible(), shot.cloudInView) << shot.name;
        if (shot.cloudInView) {
            // The phone view is centred on the map, so this comes to 512, the middle of the stage.
            EXPECT_NEAR(cloud->label()->x(), (bounds.width / 2 - view.x) * shot.scale, 1);
        }
        cloud->removeFromParent(true);
        overlay->removeFromParent(true);
        // Detached without the flag given to the cloud and overlay, since the next shot shows the
        // same map.
        map->removeFromParent();
    }
    map->dispose();
}

} // namespace
} // namespace tovik
