/*
 * Builds maps from record lists and by direct calls, and checks where the elements land, which
 * layer they take and how the finished map handles taps and scrolling. Records go as JSON into the
 * builder, which keeps each object with its layer index and hands them over to the map it returns;
 * the bounds must be known by then, from a background record or set by hand. The world has to be
 * made before records are read, since levels are looked up in it. The last test works on the layer
 * stack without a builder.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "assets/resources/TextureResource.h"
#include "map/Map.h"
#include "map/MapBuilder.h"
#include "map/MapEvent.h"
#include "map/elements/MapAnimation.h"
#include "map/elements/MapBubbles.h"
#include "map/elements/MapLevelButton.h"
#include "map/elements/MapTile.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/display/Quad.h"

namespace tovik {
namespace {

using testing::mapRecords;
using testing::MapTest;
using testing::parseJson;

// Takes the element's parent as its layer and dereferences the result, so the element must be a
// direct child of one of the map's layers.
int layerOf(const Map& map, const DisplayObject& element) {
    return *map.layers().indexOf(element.parent());
}

// Turns a thrown error into its text, and a run without one into "no error", so a refusal that
// fails to happen shows up as an ordinary mismatch of strings.
std::string messageOf(const std::function<void()>& build) {
    try {
        build();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

using MapBuilding = MapTest;

TEST_F(MapBuilding, TilesAreNumberedRowByRowAndTheLastRowLiesOneLayerLower) {
    makeWorld(mapRecords(0));
    MapBuilder builder;
    builder.addBackground(0, "tile_{0}_{0}.ctex", 256, 2, 3, 1.5, 10, -20);
    const auto tiles = builder.getObjectByType<MapTile>();
    ASSERT_EQ(tiles.size(), 6u);
    // Keyed by path, so that the checks don't depend on the order in which the builder keeps its
    // tiles.
    std::map<std::string, std::pair<Point, int>> byPath;
    for (const auto& [object, layer] : builder.objects()) {
        // The cast holds because this builder was given a background and nothing else.
        const auto& tile = static_cast<const MapTile&>(*object);
        byPath[tile.resource()->key()] = {{tile.x(), tile.y()}, layer};
        EXPECT_EQ(tile.scaleX(), 1.5f);
    }
    // Column 1, row 2 is tile 5: 1 x 384 + 10 and 2 x 384 - 20; only the first "{0}" is a number.
    EXPECT_EQ(byPath.at("tile_5_{0}.ctex").first, (Point{394, 748}));
    // With two columns the number is row x 2 + column, so the last of three rows holds tiles 4 and
    // 5. Those go to layer -1, while tiles 0 to 3 stay on layer 0.
    EXPECT_EQ(byPath.at("tile_4_{0}.ctex").second, -1);
    EXPECT_EQ(byPath.at("tile_5_{0}.ctex").second, -1);
    EXPECT_EQ(byPath.at("tile_3_{0}.ctex").second, 0);
    EXPECT_EQ(byPath.at("tile_0_{0}.ctex").first, (Point{10, -20}));

    MapBuilder flat;
    // Three columns and one row: the first row is also the last, so the whole background lies on
    // the lower layer.
    flat.addBackground(0, "row_{0}", 100, 3, 1, 1, 0, 0);
    for (const auto& entry : flat.objects()) {
        EXPECT_EQ(entry.second, -1);
    }
}

TEST_F(MapBuilding, EachLandsLastRowLiesUnderTheLandBelowEvenWhenThatLandHasOneRow) {
    // The map's records go from the bottom land up; the middle land has one row, which is its top and its last, and
    // must still lie over the last row of the land above it, where it fades in.
    makeWorld(mapRecords(0));
    MapBuilder builder;
    // The lands overlap by 20: low covers y 0 to 200, middle -80 to 20 and high -260 to -60.
    // Together they span -260 to 200, which is the height of 460 set as bounds below.
    builder.addBackground(0, "low_{0}.ctex", 100, 1, 2, 1, 0, 0);
    builder.addBackground(0, "middle_{0}.ctex", 100, 1, 1, 1, 0, -80);
    builder.addBackground(0, "high_{0}.ctex", 100, 1, 2, 1, 0, -260);
    builder.setBounds({0, -260, 100, 460});
    const auto map = builder.getResult();
    const DisplayObjectContainer* bottom = map->layers().getLayer(MapBuilder::LAYER_TILES_BOTTOM);
    ASSERT_NE(bottom, nullptr);
    std::vector<std::string> drawn;
    for (int i = 0; i < bottom->numChildren(); ++i) {
        drawn.push_back(static_cast<const MapTile*>(bottom->childAt(i))->resource()->key());
    }
    // Children are drawn in list order, so the land added last comes first here. low_0 and high_0
    // are missing because they are first rows of two; middle_0 is there because its land has no
    // other row.
    EXPECT_EQ(drawn, (std::vector<std::string>{"high_1.ctex", "middle_0.ctex", "low_1.ctex"}))
        << "each last row is drawn over the one above it";
    map->dispose();
}

TEST_F(MapBuilding, TheListPlacesEveryKindOnItsLayerAndOnlyBackgroundsMakeTheBounds) {
    Value records = mapRecords(4);
    records.push(parseJson(R"({"type": "background", "tileAsset": "top_{0}.ctex", "tileSize": 512,
        "tileColumns": 1, "tileRows": 1, "tileScale": 1, "x": 0, "y": -3000, "width": 1024, "height": 1464})"));
    // The bubble at y -5000 and level 5 at x 5000 lie far outside the backgrounds. Had they
    // counted, the bounds would be wider and higher.
    records.push(parseJson(R"({"type": "bubble", "x": 100, "y": -5000})"));
    records.push(parseJson(R"({"type": "level", "ident": "5", "x": 5000, "y": 900})"));
    records.push(parseJson(R"({"type": "limiter"})"));
    makeWorld(records, parseJson(R"({"levels": [{"ident": "1", "points": 10, "starsNum": 3},
        {"ident": "2", "points": 10, "starsNum": 1}]})"));
    // Written out to text and read back, so this test goes through the text entry point; others
    // hand the parsed value over directly.
    MapBuilder builder = MapBuilder::fromJSON(json::stringify(records), *world);
    // The added background covers y -3000 to -1536 and the ones from mapRecords() reach down to 0,
    // so the union is 3000 high.
    EXPECT_EQ(*builder.bounds(), (Rect{0, -3000, 1024, 3000}));
    EXPECT_EQ(builder.getObjectByType<MapTile>().size(), 7u);
    EXPECT_EQ(builder.getObjectByType<MapBubbles>().size(), 1u);
    const auto buttons = builder.getObjectByType<MapLevelButton>();
    // The list is indexed below up to 4, so a wrong count has to end the test here. The buttons
    // keep the order of the records: index 2 is level 3.
    ASSERT_EQ(buttons.size(), 5u);

    const auto map = builder.getResult();
    // Compared by address: map and builder hold one rectangle, so a later change to it is seen by
    // both.
    EXPECT_EQ(&map->mapBounds(), builder.bounds().get());
    // Level 3 is the player's current level: it and the bubbles stand above the other buttons.
    EXPECT_EQ(layerOf(*map, *buttons[2]), MapBuilder::LAYER_CURRENT);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(layerOf(*map, *buttons[static_cast<std::size_t>(i)]), MapBuilder::LAYER_LEVELS) << i;
    }
    EXPECT_EQ(layerOf(*map, *builder.getObjectByType<MapBubbles>()[0]), MapBuilder::LAYER_CURRENT);
    EXPECT_EQ(buttons[4]->x(), 5000);
    std::vector<int> drawn;
    for (int i = 0; i < map->layers().numChildren(); ++i) {
        drawn.push_back(*map->layers().indexOf(static_cast<const DisplayObjectContainer*>(map->layers().childAt(i))));
    }
    // Layers are drawn in rising index. Index 1 is absent because nothing in this list was put on
    // it.
    EXPECT_EQ(drawn, (std::vector<int>{-1, 0, 2, 3}));
    map->dispose();
}

TEST_F(MapBuilding, HiddenLevelsHaveButtonsOnlyInDeveloperBuildsAndDecorOnlyOffPhones) {
    Value records = mapRecords(0);
    records.push(parseJson(R"({"type": "level", "ident": "180", "x": 0, "y": -100})"));
    records.push(parseJson(R"({"type": "level", "ident": "181", "x": 0, "y": -200})"));
    records.push(parseJson(R"({"type": "decor", "asset": "tree", "keys": "loop", "x": 0, "y": -300})"));
    struct Case {
        bool developer;
        bool mobile;
        std::size_t buttons;
        std::size_t decor;
    };
    // Level 180 gets a button in all three runs and 181 needs the developer flag; the decor goes
    // when the mobile flag is on. Both flags are set before the world and the builder are made, so
    // the whole build runs under them.
    for (const Case c : {Case{false, false, 1, 1}, Case{true, false, 2, 1}, Case{false, true, 1, 0}}) {
        ApplicationProperties::IS_DEVELOPER = c.developer;
        ApplicationProperties::IS_MOBILE = c.mobile;
        makeWorld(records);
        const MapBuilder builder = MapBuilder::fromValue(records, *world);
        EXPECT_EQ(builder.getObjectByType<MapLevelButton>().size(), c.buttons) << c.developer;
        const auto decor = builder.getObjectByType<MapAnimation>();
        ASSERT_EQ(decor.size(), c.decor) << c.mobile;
        if (!decor.empty()) {
            // The build carries no decor animations: the element stays empty and sizeless.
            EXPECT_FALSE(decor[0]->clip());
            EXPECT_TRUE(decor[0]->loops());
            EXPECT_EQ(decor[0]->bounds(nullptr).width, 0);
        }
        builder.getResult()->dispose();
    }
    // The flags are static, so the last row's mobile setting would otherwise reach the tests that
    // follow.
    ApplicationProperties::IS_DEVELOPER = false;
    ApplicationProperties::IS_MOBILE = false;
}

TEST_F(MapBuilding, ABadListFailsTheWholeBuildWithAMessageThatNamesTheRecord) {
    makeWorld(mapRecords(2));
    // Each message is searched for as a part of the error text, so the row for broken JSON can
    // leave out the parser's own details. Records are counted from 0.
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {R"([{"type": "tree", "x": 1}])", "Unknown type of object: tree"},
        {R"([{"type": "bubble", "x": 1}])", "map record 0 (\"bubble\") lacks \"y\""},
        {R"([{"type": "level", "ident": 1, "x": 0, "y": 0}])", "map record 0 (\"level\"): \"ident\" must be a text"},
        {R"([{"type": "level", "ident": "77", "x": 0, "y": 0}])", "the catalogue has no level \"77\""},
        {R"([{"x": 0}])", "map record 0 is not an object with a \"type\""},
        {R"({"type": "bubble"})", "The map list must be an array of records"},
        {R"([{"type": )", "The map list is not JSON"},
    };
    for (const auto& c : cases) {
        const std::string message = messageOf([&] { (void)MapBuilder::fromJSON(c.list, *world); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.list << " gave: " << message;
    }
    // A new builder has neither a background nor bounds set by hand, so getResult() refuses.
    EXPECT_EQ(messageOf([] { (void)MapBuilder().getResult(); }), "Map bounds is not set (user setBounds() method)");
}

TEST_F(MapBuilding, ATapOnAButtonOfAScaledAndScrolledMapReachesTheMapAsOneEventWithItsLevel) {
    Value records = mapRecords(12);
    makeWorld(records, parseJson(R"({"levels": [{"ident": "1", "points": 10, "starsNum": 2}]})"));
    MapBuilder builder = MapBuilder::fromValue(records, *world);
    const auto buttons = builder.getObjectByType<MapLevelButton>();
    auto map = builder.getResult();
    std::vector<std::string> tapped;
    // The listener sits on the map and not on a button, so a tap has to travel up from the button
    // through its layer. One entry per tap also shows that the event isn't delivered twice.
    map->addEventListener(MapEvent::TRIGGERED, map.get(), [&](Event& event) {
        tapped.push_back(static_cast<MapEvent&>(event).subjectAs<UserLevelData>()->proto().ident());
    });
    // At half scale the viewport of 2048 by 1456 map units covers 1024 by 728 on the stage.
    // localToGlobal() below takes in scale, offset and scrolling, so the taps land where the
    // buttons are at that moment.
    map->setScale(0.5f);
    map->setPosition(0, 40);
    stage->addChild(map);
    // The view shows levels 6 to 9 or so; level 8 is out of the bottom ones.
    map->setViewport({0, -2800, 2048, 1456});
    for (const char* ident : {"2", "8"}) {
        // Idents count from 1 and the list from 0, so level "8" is at index 7.
        const auto& button = *buttons[static_cast<std::size_t>(std::stoi(ident) - 1)];
        const Point at = button.localToGlobal({0, 0});
        press(at);
        release(at);
    }
    // Level 2 lies below the view: culled, it takes no tap; level 8 is locked. Level 7 is not open either.
    EXPECT_TRUE(tapped.empty());

    map->setViewport({0, -900, 2048, 1456});
    for (const char* ident : {"1", "2", "3"}) {
        const Point at = buttons[static_cast<std::size_t>(std::stoi(ident) - 1)]->localToGlobal({0, 0});
        press(at);
        release(at);
    }
    // Level 1 is passed and level 2 is the current one, so both answer; level 3 is in view but
    // locked.
    EXPECT_EQ(tapped, (std::vector<std::string>{"1", "2"}));
    map->dispose();
}

TEST(MapLayers, LayersDrawByIndexAndTheStackAndTheMapRefuseOtherChildren) {
    auto bounds = std::make_shared<Rect>(Rect{0, -2000, 1000, 2000});
    auto map = make<Map>(bounds);
    auto high = make<Quad>(10, 10);
    auto low = make<Quad>(10, 10);
    // A layer is made when its index is first used. The order here is 3, 0, -1, so that draw order
    // and order of creation differ.
    map->addChildAtLayer(high, 3);
    map->addChildAtLayer(make<Quad>(10, 10), 0);
    map->addChildAtLayer(low, -1);
    EXPECT_EQ(map->layers().childAt(0), map->getLayer(-1));
    EXPECT_EQ(map->layers().childAt(2), map->getLayer(3));
    // layers() keeps the order of creation, so its front is layer 3, although that layer is the
    // last child and is drawn on top.
    EXPECT_EQ(map->layers().layers().front().get(), map->getLayer(3));

    // The usual child methods would place objects without a layer index, so they throw, and most
    // of the messages name the method to call instead.
    EXPECT_EQ(messageOf([&] { map->addChild(make<Quad>(1, 1)); }), "Use addChildAtLayer method");
    EXPECT_EQ(messageOf([&] { map->layers().addChild(make<Quad>(1, 1)); }), "Use addLayerChild method");
    EXPECT_EQ(messageOf([&] { map->layers().addChildAt(make<Quad>(1, 1), 0); }), "Use addLayer method");
    EXPECT_EQ(messageOf([&] { map->layers().sortChildren({}); }), "Method is unavailable");
    EXPECT_EQ(messageOf([&] { map->layers().addLayer(0, make<Sprite>()); }), "Layer with index 0 already exists");
    EXPECT_EQ(messageOf([&] { map->layers().addLayer(5, nullptr); }), "Parameter layer must be non-null");
    // Layer 7 doesn't exist yet: the call makes it, and as the highest index so far it becomes the
    // last child.
    map->layers().addLayerChild(7, make<Quad>(1, 1));
    EXPECT_EQ(map->layers().childAt(map->layers().numChildren() - 1), map->layers().getLayer(7));

    // The map screen moves the top edge of the bounds it holds; the cloud's layer is made over the moved rectangle.
    map->mapBounds().y = -3000;
    map->addChildAtLayer(make<Quad>(10, 10), 100);
    EXPECT_EQ(bounds->y, -3000);

    // The viewport's corner is drawn at the map's origin, and only what meets it is drawn.
    high->setPosition(100, -1500);
    // The quad was moved after it had been added, so its layer is told of the new place before the
    // viewport asks which children it meets.
    map->getLayer(3)->reindex(*high);
    // This view covers y -1000 to -500 and misses the quad at -1500; the next one, -1600 to -1100,
    // contains it. The layers' y is the viewport's y with the sign turned.
    map->setViewport({0, -1000, 1000, 500});
    EXPECT_EQ(map->layers().x(), 0);
    EXPECT_EQ(map->layers().y(), 1000);
    EXPECT_TRUE(map->getLayer(3)->visibleChildren().empty());
    map->setViewport({0, -1600, 1000, 500});
    EXPECT_EQ(map->getLayer(3)->visibleChildren().size(), 1u);
    EXPECT_EQ(map->getLayer(100)->viewport(), (Rect{0, -1600, 1000, 500}));

    map->dispose();
    // The quads were handed to layers, so disposing of the map has to reach them through the
    // stack.
    EXPECT_TRUE(high->isDisposed());
    EXPECT_TRUE(low->isDisposed());
}

} // namespace
} // namespace tovik
