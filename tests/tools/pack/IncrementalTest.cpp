/*
 * Builds the same source folder repeatedly and checks how many tasks run, stay unchanged or lose
 * their outputs. Each test starts with a full build, then alters one source or the record of
 * earlier builds. The counts in the reports are tied to the four tasks that SetUp creates, so a
 * new source there changes the numbers expected everywhere.
 */
#include <gtest/gtest.h>

#include "PackFixture.h"

namespace tovik::pack::testing {
namespace {

class IncrementalTest : public PackFixture {
protected:
    // Two atlases, one loose picture and the packed layouts make four tasks. The locale is only a
    // reference for the layouts and adds none. The picture a.svg feeds both atlas "one" and the
    // loose picture, and its name "a" is the texture the layout asks for.
    void SetUp() override {
        write("art/atlases.json", R"({"atlases": [
            {"folder": "one", "picture": "img/one.png", "description": "img/one.xml"},
            {"folder": "two", "picture": "img/two.png", "description": "img/two.xml"}]})");
        write("art/pictures.json", R"({"pictures": [{"source": "one/a.svg", "output": "img/loose.png"}]})");
        write("art/one/a.svg", square(10, "#FF0000"));
        write("art/two/b.svg", square(12, "#00FF00"));
        write("locale/locale_en_US.json", R"({"a": {"b": "c"}})");
        write("layouts/layouts.json", R"({"locale": "../locale/locale_en_US.json"})");
        write("layouts/image.json", R"({"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "a"}}})");
    }

    // Throws when the output does not exist, which fails the test.
    [[nodiscard]] std::filesystem::file_time_type stamp(const std::string& path) const {
        return std::filesystem::last_write_time(output() / path);
    }
};

TEST_F(IncrementalTest, OnlyWhatAChangedSourceFeedsIsBuiltAgain) {
    BuildReport first = build();
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_EQ(first.built, 4);

    const BuildReport again = build();
    EXPECT_EQ(again.built, 0);
    EXPECT_EQ(again.unchanged, 4);

    // The same bytes written anew are no change.
    write("art/two/b.svg", square(12, "#00FF00"));
    EXPECT_EQ(build().built, 0);

    const auto two = stamp("img/two.png");
    // Only the colour changes. The texture names stay the same, so the layouts are not checked
    // again.
    write("art/one/a.svg", square(10, "#0000FF"));
    const BuildReport changed = build();
    EXPECT_EQ(changed.built, 2) << "the atlas and the loose picture drawn from that document";
    EXPECT_EQ(stamp("img/two.png"), two);

    // A new picture is a new texture name, which the layouts are checked against.
    write("art/two/c.svg", square(4, "#FFFFFF"));
    // Atlas "two" and the layouts make the two.
    EXPECT_EQ(build().built, 2);
}

TEST_F(IncrementalTest, OutputsOfSourcesThatAreGoneOrFailedAreRemoved) {
    ASSERT_TRUE(build().errors.empty());
    write("art/pictures.json", R"({"pictures": []})");
    const BuildReport fewer = build();
    EXPECT_EQ(fewer.removed, 1);
    EXPECT_FALSE(built("img/loose.png"));

    write("art/two/b.svg", "not a picture");
    EXPECT_NE(onlyError(build()).find("content/art/two/b.svg: not a readable SVG document"), std::string::npos);
    EXPECT_FALSE(built("img/two.png")) << "no stale atlas stays behind a failed one";
    EXPECT_FALSE(built("img/two.xml"));
    EXPECT_EQ(onlyError(build()).substr(0, 22), "content/art/two/b.svg:") << "a failure is tried again";

    write("art/two/b.svg", square(12, "#00FF00"));
    // The bytes equal those of the first build, yet the atlas is built, since its failure left no
    // output to keep.
    EXPECT_EQ(build().built, 1);
    EXPECT_TRUE(built("img/two.png"));
}

TEST_F(IncrementalTest, ADamagedRecordBuildsEverythingAndTwoSourcesMayNotWriteOneFile) {
    ASSERT_TRUE(build().errors.empty());
    // The record lies beside the source folder. Cut off in the middle of its JSON, it cannot be
    // used, so all four tasks run again.
    std::ofstream(source().parent_path() / "record.json") << "{\"version\": 1, \"tasks\": [";
    EXPECT_EQ(build().built, 4);

    // Atlas "one" already writes this path.
    write("art/pictures.json", R"({"pictures": [{"source": "one/a.svg", "output": "img/one.png"}]})");
    const BuildReport clash = build();
    ASSERT_EQ(clash.errors.size(), 1u);
    EXPECT_NE(clash.errors[0].find("img/one.png: written by two sources"), std::string::npos) << clash.errors[0];
}

} // namespace
} // namespace tovik::pack::testing
