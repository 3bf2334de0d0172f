/*
 * Checks that layout documents refer only to things that exist, and that the build packs them into
 * one gzipped JSON array. The first test hands checkLayoutDocument a prepared set of names and
 * reads the problems it returns. The fixture's tests go through the whole build, where the names
 * come from the layouts, art, sounds and locale in the source folder. One bad reference keeps the
 * packed file from being written.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LayoutCheck.h"
#include "PackFixture.h"
#include "platform/io/Gzip.h"

namespace tovik::pack::testing {
namespace {

TEST(LayoutCheck, FindsEveryReferenceThatLeadsNowhere) {
    const Json texts = Json::parse(R"({"buttons": {"play": "Play"}, "Zabble": {"id": "0"}})");
    LayoutNames names;
    // An element made from another can be named in full, as "image^ok", or by its own ident, as
    // "ok", so both forms are in the set.
    names.elements = {"image", "image^ok", "ok", "glowOrange", "perkButton"};
    names.textures = {"gui/ok"};
    names.sounds = {"button_click"};
    names.texts = &texts;
    // This document uses each kind of reference in a form that must pass. "T_Buttons::PLAY" finds
    // buttons, play in spite of its capitals, and "$_lives" is not looked up among the texts.
    const Json good = Json::parse(R"({"PROTOTYPE": {"ident": "layout", "content": [
        {"target_ident": "image^ok", "properties": {"asset_key": "gui/ok"}},
        {"target_ident": "perkButton", "properties": {"text": "T_Buttons::PLAY", "nativeFilters": ["glowOrange"]}},
        {"target_ident": "ok", "properties": {"text": "$_lives", "sounds": {"down": "button_click"}}}]}})");
    EXPECT_TRUE(checkLayoutDocument(good, names).empty());

    struct Case {
        const char* element;
        const char* key;
        const char* problem;
    };
    // Each element has one reference that leads nowhere, some of them nested in icons or filters.
    // The last shows that only the reference is put in lower case: "zabble" does not find the
    // branch "Zabble", although that holds an "id".
    const Case cases[] = {
        {R"({"target_ident": "image^gone"})", "image^gone", "names no layout element or registered type"},
        {R"({"properties": {"icons": {"up": {"target_ident": "okay"}}}})", "okay", "names no layout element"},
        {R"({"properties": {"nativeFilters": ["glowOrange", "glowBlue"]}})", "glowBlue", "names no layout element"},
        {R"({"properties": {"fragmentFilter": "grayscale"}})", "grayscale", "names no layout element"},
        {R"({"properties": {"asset_key": "gui/gone"}})", "gui/gone", "names no texture"},
        {R"({"properties": {"sounds": {"down": "click"}}})", "click", "names no key of the sound table"},
        {R"({"properties": {"text": "T_buttons::stop"}})", "T_buttons::stop", "has no text buttons::stop"},
        {R"({"properties": {"text": "T_zabble::id"}})", "T_zabble::id", "has no text zabble::id"},
    };
    for (const Case& c : cases) {
        Json document = Json::parse(R"({"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [{"ident": "dialog"}]})");
        // The element sits in an overrider, so the message must give its place as
        // layout^dialog.content[0], built from both idents and the index.
        document["OVERRIDERS"][0]["content"] = Json::array({Json::parse(c.element)});
        const auto problems = checkLayoutDocument(document, names);
        // Exactly one problem also proves that valid neighbours pass, such as "glowOrange" beside
        // "glowBlue".
        ASSERT_EQ(problems.size(), 1u) << c.element;
        EXPECT_EQ(problems[0].key, c.key);
        EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
        EXPECT_NE(problems[0].message.find("layout^dialog.content[0]"), std::string::npos) << problems[0].message;
    }
}

class LayoutsTest : public PackFixture {
protected:
    // Prepares what layouts may refer to, but no layout documents, which each test writes itself.
    // The picture's path below the atlas folder "ui" gives the texture name "gui/ok". "perkButton"
    // is registered as a type, and the sound table is empty.
    void SetUp() override {
        write("locale/locale_en_US.json", R"({"buttons": {"play": "Play"}})");
        write("layouts/layouts.json", R"({"locale": "../locale/locale_en_US.json", "types": ["perkButton"]})");
        write("art/atlases.json",
              R"({"atlases": [{"folder": "ui", "picture": "img/ui.png", "description": "img/ui.xml"}]})");
        write("art/ui/gui/ok.svg", square(8, "#FFFFFF"));
        write("sound/sounds.json", R"({"files": {}, "keys": {}})");
    }
};

TEST_F(LayoutsTest, DocumentsFromEveryFileBecomeOneGzippedArrayInFileOrder) {
    // This file is written first but sorts after a_layouts.json, so the order checked below comes
    // from the names. The other file refers to "image^ok", defined here, so the names of all files
    // must be known before any is checked.
    write("layouts/b_image.json", R"({"PROTOTYPE": {"ident": "image"}, "OVERRIDERS": [
                                        {"ident": "ok", "properties": {"asset_key": "gui/ok"}}]})");
    write("layouts/a_layouts.json", R"([{"PROTOTYPE": {"ident": "layout", "content": [{"target_ident": "image^ok"}]}},
                                        {"PROTOTYPE": {"ident": "textfield", "properties": {"text": "T_buttons::play"}}}])");
    ASSERT_TRUE(build().errors.empty());
    const std::string packed = read("data/gui.json.gz");
    const auto bytes = gzip::decompress(ByteView(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size()));
    ASSERT_TRUE(bytes);
    const Json all = Json::parse(std::string(bytes->begin(), bytes->end()));
    // The array in a_layouts.json is unrolled: its two documents and the one from b_image.json
    // make three.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["PROTOTYPE"]["ident"], "layout");
    EXPECT_EQ(all[1]["PROTOTYPE"]["ident"], "textfield");
    EXPECT_EQ(all[2]["OVERRIDERS"][0]["properties"]["asset_key"], "gui/ok");
}

TEST_F(LayoutsTest, AFaultNamesTheLayoutFileAndTheKey) {
    // The two files have one fault each: a texture that does not exist, and an "image^ok" that no
    // document defines now that image.json has no overriders.
    write("layouts/image.json", R"({"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "gui/gone"}}})");
    write("layouts/more.json", R"({"PROTOTYPE": {"ident": "layout", "content": [{"target_ident": "image^ok"}]}})");
    // The layouts are one task, so a single error holds the faults of both files.
    const std::string error = onlyError(build());
    EXPECT_NE(error.find("content/layouts/image.json: key \"gui/gone\": names no texture"), std::string::npos) << error;
    EXPECT_NE(error.find("content/layouts/more.json: key \"image^ok\": names no layout element"), std::string::npos)
        << error;
    EXPECT_FALSE(built("data/gui.json.gz"));

    // Both files now define "layout". The later one in file order gets the error, which also
    // points to the first.
    write("layouts/image.json", R"({"PROTOTYPE": {"ident": "layout"}})");
    EXPECT_NE(onlyError(build()).find("content/layouts/more.json: key \"layout\": a second document of this ident; "
                                      "the first is in content/layouts/image.json"),
              std::string::npos);
    write("layouts/image.json", R"({"OVERRIDERS": []})");
    EXPECT_NE(onlyError(build()).find("content/layouts/image.json: a layout document needs an object \"PROTOTYPE\""),
              std::string::npos);
}

TEST_F(LayoutsTest, ATextureThatGoesAwayFailsTheLayoutsThatWereBuiltBefore) {
    write("layouts/image.json", R"({"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "gui/ok"}}})");
    ASSERT_TRUE(build().errors.empty());
    // No layout file changes here. The set of texture names does, and that alone must bring the
    // layouts back for checking.
    std::filesystem::remove(source() / "art/ui/gui/ok.svg");
    EXPECT_NE(onlyError(build()).find("key \"gui/ok\": names no texture"), std::string::npos);
}

} // namespace
} // namespace tovik::pack::testing
