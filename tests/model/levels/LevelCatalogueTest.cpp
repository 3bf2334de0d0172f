#include <gtest/gtest.h>

#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"

namespace tovik {
namespace {

using testing::ModelWorld;
using testing::parse;

/// Developer mode is process-wide: put it back.
class DeveloperMode {
public:
    explicit DeveloperMode(bool on) : saved_(ApplicationProperties::IS_DEVELOPER) {
        ApplicationProperties::IS_DEVELOPER = on;
    }
    ~DeveloperMode() { ApplicationProperties::IS_DEVELOPER = saved_; }

private:
    bool saved_;
};

TEST(LevelCatalogue, ReadsLevelEntriesInFileOrderAndHandsTheMapEverything) {
    ModelWorld game(0);
    auto& catalogue = game.world->levelPrototypes();
    const char* section = R"({"level_protos": [
        {"type": "background", "x": 1}, {"type": "level", "ident": "1"}, {"type": "decor", "asset": "tree"},
        {"type": "level", "ident": 2}, {"type": "limiter"}, {"type": "level", "ident": "3"}, 5]})";
    catalogue.readExternal(parse(section));
    EXPECT_EQ(catalogue.length(), 3);
    ASSERT_EQ(catalogue.numChildren(), 3);
    EXPECT_EQ(static_cast<LevelPrototypeData&>(*catalogue.getChildAt(1)).ident(), "2");
    EXPECT_EQ(catalogue.getProtoByNumber(2)->worldData(), game.world.get());
    const auto map = parse(*LevelPrototypesCollectionData::MAP_DATA());
    EXPECT_EQ(map, parse(section)["level_protos"]);

    catalogue.readExternal(parse("{}"));
    EXPECT_EQ(*LevelPrototypesCollectionData::MAP_DATA(), json::stringify(map));
    EXPECT_EQ(catalogue.length(), 3);
}

TEST(LevelCatalogue, NumbersAndFileNames) {
    struct Case {
        const char* ident;
        int number;
        const char* url;
    };
    const Case cases[] = {{"1", 1, "001.xml"},     {"7", 7, "007.xml"},        {"42", 42, "042.xml"},
                          {"180", 180, "180.xml"}, {"1000", 1000, "1000.xml"}, {"x1", 0, "000.xml"}};
    for (const Case& c : cases) {
        auto level = make<LevelPrototypeData>();
        level->readExternal(Value::object({{"ident", c.ident}, {"x", 3}}));
        EXPECT_EQ(level->number(), c.number) << c.ident;
        EXPECT_EQ(level->url(), c.url) << c.ident;
    }
}

TEST(LevelCatalogue, LevelsAbove180AreHiddenOutsideDeveloperMode) {
    ModelWorld game(181);
    auto& catalogue = game.world->levelPrototypes();
    LevelPrototypeData* last = catalogue.getProtoByNumber(180);
    LevelPrototypeData* hidden = catalogue.getProtoByNumber(181);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(last->next(), nullptr);
    EXPECT_EQ(hidden->prev(), last);
    EXPECT_EQ(catalogue.getProtoByNumber(1)->prev(), nullptr);
    {
        DeveloperMode developer(true);
        EXPECT_EQ(last->next(), hidden);
    }
    EXPECT_EQ(catalogue.totalStars(), 540);
}

TEST(LevelCatalogue, StarsStopAtAGapAndAreCountedOnce) {
    ModelWorld game(0);
    auto& catalogue = game.world->levelPrototypes();
    catalogue.readExternal(parse(R"({"level_protos": [{"type": "level", "ident": "1"}, {"type": "level", "ident": "2"},
        {"type": "level", "ident": "3"}, {"type": "level", "ident": "4"}, {"type": "level", "ident": "6"}]})"));
    EXPECT_EQ(catalogue.getProtoByNumber(4)->next(), nullptr);
    EXPECT_EQ(catalogue.totalStars(), 12);
    catalogue.readExternal(parse(R"({"level_protos": [{"type": "level", "ident": "5"}]})"));
    EXPECT_EQ(catalogue.totalStars(), 12);
}

TEST(LevelCatalogue, LookupsByNumberUseTheDecimalTextAndALaterIdentTakesTheIndex) {
    ModelWorld game(0);
    auto& catalogue = game.world->levelPrototypes();
    catalogue.readExternal(parse(R"({"level_protos": [{"type": "level", "ident": "07"},
        {"type": "level", "ident": "8"}, {"type": "level", "ident": "8"}]})"));
    EXPECT_EQ(catalogue.getProtoByNumber(7), nullptr);
    EXPECT_EQ(catalogue.getProtoByIdent("07")->number(), 7);
    EXPECT_EQ(catalogue.length(), 3);
    EXPECT_EQ(catalogue.getProtoByIdent("8"), catalogue.list()[2].get());
}

TEST(LevelCatalogue, OnlyTheRootOfAnAddedSubtreeIsLinked) {
    ModelWorld game(0);
    auto inner = make<LevelPrototypeData>();
    auto holder = make<testing::Holder>();
    holder->addChild(inner);
    game.world->addChild(holder);
    EXPECT_EQ(inner->worldData(), nullptr);
    auto direct = make<LevelPrototypeData>();
    game.world->addChild(direct);
    EXPECT_EQ(direct->worldData(), game.world.get());
    game.world->removeChild(direct.get());
    EXPECT_EQ(direct->worldData(), nullptr);
}

} // namespace
} // namespace tovik
