/*
 * Checks the way from layout JSON to built elements. UIManager takes in documents, merges each
 * variant over its PROTOTYPE and finds the result by key. UIFactory looks a key up there, merges
 * the caller's own object over a copy and builds a view or a filter from it. The fixture loads one
 * shared set of documents before each of its tests, and a test that needs others calls reset()
 * first. Some tests also count log lines, so an extra or a lost warning makes them fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "platform/core/Json.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIPrototypeData.h"
#include "ui/managers/UITweenManager.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIImage.h"

namespace tovik::testing {
namespace {

// Several entries exist for their edge cases. "octopus" stands under both image and button, so its
// bare key is ambiguous; one image9scale variant has no ident; and "stray" is a document that has
// data but no builder.
constexpr const char* documents = R"([
  {"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "gui/bearHat", "alpha": 1}},
   "OVERRIDERS": [{"ident": "bumbel", "properties": {"asset_key": "gui/bumbel", "size": {"width": "51", "height": "51"}}},
                  {"ident": "octopus", "properties": {"asset_key": "gui/octopus"}}]},
  {"PROTOTYPE": {"ident": "button", "properties": {"action": ""}},
   "OVERRIDERS": [{"ident": "octopus", "properties": {"action": "usePerk:crab"}}]},
  {"PROTOTYPE": {"ident": "image9scale",
                 "properties": {"size": {"width": "70", "height": "66"}, "asset_key": "gui/frFieldBg",
                                "scale_grid": [30, 30, 1, 1]}},
   "OVERRIDERS": [{"ident": "headerBg", "properties": {"asset_key": "gui/header_bg", "scale_grid": [87, 20, 35, 10]}},
                  {"ident": "dialogBg2", "properties": {"asset_key": "gui/dialog_bg"}},
                  {"properties": {"asset_key": "nameless"}}]},
  {"PROTOTYPE": {"ident": "filterGlow", "properties": {"blurX": 6, "strength": 2, "color": "0xFF0000"}},
   "OVERRIDERS": [{"ident": "glowOrange", "properties": {"blurX": 1.5, "blurY": 1.5, "strength": 12,
                                                          "quality": 2, "color": "0xa9350a"}}]},
  {"PROTOTYPE": {"ident": "fragmentColorMatrix"},
   "OVERRIDERS": [{"ident": "grayscale", "properties": {"saturation": -1}}]},
  {"PROTOTYPE": {"ident": "stray"}, "OVERRIDERS": [{"ident": "strayChild"}]}
])";

// A type that is not registered with UIManager, so that getKeyByElement has something it can't
// name.
class Stranger : public Object {};

class LayoutDocuments : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* key :
             {"gui/bearHat", "gui/bumbel", "gui/octopus", "gui/frFieldBg", "gui/header_bg", "gui/dialog_bg"}) {
            textures->add(key, 108, 60);
        }
        addDocuments(documents);
    }
};

TEST_F(LayoutDocuments, VariantsAreMergedOverThePrototypeAndFoundBareOrQualified) {
    const UIManager& store = UIManager::inst();
    const Value* header = store.getDataByKey("headerBg");
    ASSERT_NE(header, nullptr);
    // This compares pointers: the store and the document must hand out the same merged value, not
    // equal copies.
    EXPECT_EQ(header, store.getWholePrototype("image9scale")->getDataByKey("headerBg"));
    EXPECT_EQ(json::stringify(*header), json::stringify(*store.getDataByKey("image9scale^headerBg")));
    // The variant gives no size, so the 70 comes from the prototype, while its asset_key and
    // scale_grid replace the prototype's.
    EXPECT_EQ((*header)["properties"]["size"]["width"].textOr(""), "70");
    EXPECT_EQ((*header)["properties"]["asset_key"].textOr(""), "gui/header_bg");
    EXPECT_EQ((*header)["properties"]["scale_grid"][0].numberOr(0), 87);
    // The document's own ident gives the PROTOTYPE unmerged.
    EXPECT_EQ((*store.getDataByKey("image9scale"))["properties"]["asset_key"].textOr(""), "gui/frFieldBg");
    // The variant without an ident is reported once, and the documents after it are still read.
    EXPECT_EQ(linesContaining("CHILD ERROR: no ident!"), 1);
}

TEST_F(LayoutDocuments, AbsentKeysWarnEachTimeAndGiveNothing) {
    EXPECT_EQ(UIManager::inst().getDataByKey("nowhere"), nullptr);
    EXPECT_EQ(UIManager::inst().getDataByKey("nowhere"), nullptr);
    EXPECT_EQ(linesContaining("UIManager: WARNING! Can't find data by key 'nowhere'!"), 2);
    EXPECT_EQ(UIManager::inst().getDataByKey("Bumbel"), nullptr) << "keys are compared exactly";
}

TEST_F(LayoutDocuments, TheBareIconKeyFindsThePictureBeforeTheButton) {
    const auto element = UIFactory::inst().createViewElement("octopus");
    ASSERT_TRUE(element);
    EXPECT_NE(dynamic_cast<UIImage*>(element.get()), nullptr);
    // The cast pointer is compared within this one statement because the temporary that owns the
    // view ends with it.
    EXPECT_NE(dynamic_cast<UIButton*>(UIFactory::inst().createViewElement("button^octopus").get()), nullptr);
}

TEST_F(LayoutDocuments, ADocumentWithoutPrototypeStopsTheReadingAfterTheOnesBeforeIt) {
    // Drops the fixture's documents, so the lookups below can only find what this test adds.
    UIManager::inst().reset();
    const Value input =
        parse(R"([{"PROTOTYPE": {"ident": "first"}}, {"nothing": 1}, {"PROTOTYPE": {"ident": "third"}}])");
    try {
        UIManager::inst().addPrototype(input);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UIPrototype: 'PROTOTYPE' tag not found");
    }
    // There is no rollback: what was read before the bad document stays registered, and what
    // follows it is never reached.
    EXPECT_NE(UIManager::inst().getWholePrototype("first"), nullptr);
    EXPECT_EQ(UIManager::inst().getWholePrototype("third"), nullptr);
    // A single object is accepted in place of a list, and the earlier failure doesn't keep the
    // manager from reading on.
    UIManager::inst().addPrototype(parse(R"({"PROTOTYPE": {"ident": "single"}})"));
    EXPECT_NE(UIManager::inst().getWholePrototype("single"), nullptr);
    // The two lines come from "first" and "single", which have no OVERRIDERS. The fixture's
    // documents all have them and add none.
    EXPECT_EQ(linesContaining("Overriders not found!"), 2);
}

TEST(DeepMerge, ObjectsMergeArraysAndScalarsReplace) {
    struct Case {
        const char* base;
        const char* over;
        const char* merged;
    };
    // Objects merge key by key, and a list replaces a list, even with an empty one. A scalar or
    // null replaces a scalar but never an object, so "x" and null leave {"a":1} and {"d":1} alone.
    // A list laid over an object is merged by index, which turns [7, 8] into the keys "0" and "1".
    const Case cases[] = {
        {R"({"properties": {"size": {"width": "66", "height": "70"}, "alpha": 1}})",
         R"({"properties": {"size": {"width": "100%"}}})",
         R"({"properties":{"size":{"width":"100%","height":"70"},"alpha":1}})"},
        {R"({"content": [1, 2, 3]})", R"({"content": []})", R"({"content":[]})"},
        {R"({"properties": {"a": 1}})", R"({"properties": "x"})", R"({"properties":{"a":1}})"},
        {R"({"a": "text", "b": 2, "c": {"d": 1}})", R"({"a": null, "b": null, "c": null})",
         R"({"a":null,"b":null,"c":{"d":1}})"},
        {R"({"grid": {"x": 1}})", R"({"grid": [7, 8]})", R"({"grid":{"x":1,"0":7,"1":8}})"},
    };
    for (const Case& c : cases) {
        const Value base = json::parse(c.base).value();
        // The text is taken before the merge because a merge that wrote into nested objects of the
        // base would otherwise go unseen.
        const std::string before = json::stringify(base);
        EXPECT_EQ(json::stringify(UIPrototypeData::mergeTwoObjects(base, json::parse(c.over).value())), c.merged)
            << c.over;
        EXPECT_EQ(json::stringify(base), before) << "the base stays as it was";
    }
}

TEST_F(LayoutDocuments, TheFactoryMergesTheCallersObjectOverACopy) {
    const auto image =
        UIFactory::inst().createViewElement("image^bumbel", parse(R"({"properties": {"align": "C,M"}})"));
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->config()->align);
    EXPECT_EQ(image->config()->align->horizontal->value, "center");
    EXPECT_EQ(image->width(), 51);
    // The caller's align must not reach the stored data, or each later build of "bumbel" would be
    // centred too.
    EXPECT_FALSE((*UIManager::inst().getDataByKey("bumbel"))["properties"].has("align"));
    // Two builds of one key are two views; a registered key that is a document ident builds its PROTOTYPE.
    EXPECT_NE(UIFactory::inst().createViewElement("dialogBg2"), UIFactory::inst().createViewElement("dialogBg2"));
    EXPECT_NE(dynamic_cast<UI9ScaleImage*>(UIFactory::inst().createViewElement("dialogBg2").get()), nullptr);
    const auto prototype = UIFactory::inst().createViewElement("image");
    // The bare document ident builds the PROTOTYPE itself, so the picture is that of the prototype
    // and not of a variant.
    EXPECT_EQ(static_cast<const UIImageData*>(prototype->config())->assetKey, "gui/bearHat");
}

TEST_F(LayoutDocuments, KeysWithoutABuilderFail) {
    // The two keys fail for different reasons but with one message: "strayChild" has data whose
    // document has no builder, and "nowhere" has no data.
    for (const char* key : {"strayChild", "nowhere"}) {
        try {
            (void)UIFactory::inst().createUiElementByKey(key);
            FAIL() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("UIFactory: can't create element '") + key + "'");
        }
    }
    // A second builder for a key is refused and doesn't replace the first.
    EXPECT_THROW(UIManager::inst().registerConstructor("image", [](const Value&) { return UIElement{}; }),
                 std::runtime_error);
    // A filter key builds no view.
    EXPECT_EQ(UIFactory::inst().createViewElement("glowOrange"), nullptr);
}

TEST_F(LayoutDocuments, FiltersAreBuiltFromTheirProperties) {
    const UIElement orange = UIFactory::inst().createUiElementByKey("glowOrange");
    ASSERT_TRUE(orange.bitmapFilter);
    const auto& glow = std::get<GlowFilter>(*orange.bitmapFilter);
    EXPECT_EQ(glow.color, 0xa9350au);
    EXPECT_FLOAT_EQ(glow.blurX, 1.5f);
    EXPECT_EQ(glow.quality, 2);
    // An empty object gives the factory's own defaults. The prototype's values, such as its red
    // color, belong to the document and don't show up here.
    const GlowFilter bare = UIFactory::createGlowFilter(Value::object());
    EXPECT_EQ(bare, (GlowFilter{0, 1, 6, 6, 6, 1, false, false}));
    const DropShadowFilter shadow = UIFactory::createTextFilterShadow(Value::object());
    EXPECT_EQ(shadow.alpha, 1) << "the default alpha of 6 counts as opaque";
    EXPECT_EQ(shadow.distance, 4);
    const UIElement grey = UIFactory::inst().createUiElementByKey("grayscale");
    ASSERT_TRUE(grey.fragmentFilter);
    // The expected matrix is made by the same filter class, so this checks that the saturation
    // arrives, not the numbers in the matrix.
    ColorMatrixFilter expected;
    expected.adjustSaturation(-1);
    EXPECT_EQ(grey.fragmentFilter->matrix(), expected.matrix());
}

TEST_F(LayoutDocuments, TheRegistryNamesAnElementsKeyAndTheTweenRegistryStaysEmpty) {
    const auto button = UIFactory::inst().createViewElement("button");
    EXPECT_EQ(UIManager::inst().getKeyByElement(*button), "button");
    EXPECT_THROW((void)UIManager::inst().getKeyByElement(*make<Stranger>()), std::runtime_error);
    ASSERT_TRUE(UITweenManager::inst());
    try {
        (void)UITweenManager::inst()->getTweenConfigByKey("modal_window_intro");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TweenManager: can't find config by key 'modal_window_intro'");
    }
    // A config can be parsed without the registry. Only a state that is written gets set: "end"
    // fills stateEnd, and the absent start stays empty instead of becoming a default state.
    const UITweenData intro = UITweenData::parse(parse(R"({"ident": "x", "time": 0.2, "end": {"scale": 1.1}})"));
    EXPECT_EQ(intro.time, 0.2);
    ASSERT_TRUE(intro.stateEnd);
    EXPECT_EQ(intro.stateEnd->scale, 1.1);
    EXPECT_FALSE(intro.stateStart);
}

} // namespace
} // namespace tovik::testing
