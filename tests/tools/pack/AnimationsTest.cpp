/*
 * Builds animation source folders into zip archives and reads those back with the game's own
 * archive reader. The tests write a description and its SVG pictures, run the build, then look at
 * either the parsed archive or the one error. A separate sequences.json states what the game needs
 * from each archive, and the build checks the descriptions against it.
 */
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "platform/animation/AnimationArchiveFormat.h"

namespace tovik::pack::testing {
namespace {

// The scale of 2 applies to pictures and pivots alike: the pivot [5, 10] is read back as (10, 20),
// and the squares of 10 and 6 become regions 20 and 12 wide. The last keyframe and the end of
// "walk" are both at 12, which gives 12 frames.
constexpr const char* walker = R"({
  "scale": 2,
  "animation": {
    "parts": [{"id": "body", "texture": "body", "pivot": [5, 10]}, {"id": "2", "texture": "parts/hat"}],
    "timeline": {"body": [{"frame": 1, "x": 0, "ease": "easeInOutSine"}, {"frame": 12, "x": 30}],
                 "2": [{"frame": 1, "y": -20, "rotation": 10}]},
    "sequences": [{"name": "walk", "start": 1, "end": 12}]
  }
})";

class AnimationsTest : public PackFixture {
protected:
    // A part's texture is the path of its picture below the animation's folder without the
    // extension, so "parts/hat" needs parts/hat.svg.
    void writeWalker() const {
        write("animations/Walker/animation.json", walker);
        write("animations/Walker/body.svg", square(10, "#AA5500"));
        write("animations/Walker/parts/hat.svg", square(6, "#0055AA"));
    }

    // Reads a built archive back from the output. A failure to parse is recorded here with the
    // reader's message, but the test goes on with an empty optional, so callers assert the result
    // before they use it.
    std::optional<AnimationArchive> archive(const std::string& name) const {
        const std::string bytes = read("embedded/anim/" + name + ".zip");
        std::string error;
        auto read = animation_archive::read(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), name, &error);
        EXPECT_TRUE(read.has_value()) << error;
        return read;
    }
};

TEST_F(AnimationsTest, ASourceFolderBecomesAnArchiveWithItsPicturesOnOneAtlas) {
    writeWalker();
    ASSERT_TRUE(build().errors.empty());
    const auto walker = archive("Walker");
    ASSERT_TRUE(walker);
    ASSERT_EQ(walker->animations.size(), 1u);
    const AnimationDescription& animation = walker->animations.front();
    EXPECT_EQ(animation.frameCount, 12);
    ASSERT_NE(animation.findSequence("walk"), nullptr);
    ASSERT_EQ(animation.parts.size(), 2u);
    EXPECT_EQ(animation.parts[0].pivot.x, 10) << "the pivot scales with its picture";
    EXPECT_EQ(animation.parts[0].pivot.y, 20);
    EXPECT_EQ(animation.parts[0].keyframes[0].easing, Ease::EaseInOutSine);
    ASSERT_EQ(walker->atlases.size(), 1u);
    const auto& regions = walker->atlases.front().description.regions;
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].name, "body");
    EXPECT_EQ(regions[0].region.width, 20);
    EXPECT_EQ(regions[1].name, "parts/hat");
    EXPECT_EQ(regions[1].region.width, 12);
}

TEST_F(AnimationsTest, AnArchiveThatLacksWhatTheGameAsksForFailsNamingTheKey) {
    writeWalker();
    struct Case {
        const char* required;
        const char* expected;
    };
    // Each requirement asks for one thing the walker lacks: it has "walk" but no "run", parts
    // "body" and "2" but no "38", 12 frames against 25, and a single animation where a bundle is
    // wanted.
    const Case cases[] = {
        {R"({"Walker": {"sequences": ["walk", "run"]}})",
         "content/animations/Walker/animation.json: key \"run\": missing animation sequence"},
        {R"({"Walker": {"parts": ["38"]}})", "key \"38\": missing part"},
        {R"({"Walker": {"frames": 25}})", "key \"frames\": 12 frames, and the game needs 25 at least"},
        {R"({"Walker": {"bundle": {"Walker_1": {}}}})", "key \"bundle\": the game reads this archive as a bundle"},
    };
    // Only the requirements change from case to case. The source stays good, so the error can come
    // from nothing else, and the archive must still not be written.
    for (const Case& c : cases) {
        write("animations/sequences.json", c.required);
        const std::string error = onlyError(build());
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_FALSE(built("embedded/anim/Walker.zip"));
    }
    write("animations/sequences.json", R"({"Walker": {"sequences": ["walk"], "parts": ["2"]}, "Gone": {}})");
    EXPECT_TRUE(build().errors.empty()) << "an archive not yet drawn is not asked for";
}

// Both animations draw the same puff.svg, which lets the last build show that a shared picture
// takes one region instead of two.
TEST_F(AnimationsTest, ABundleIsCheckedAnimationByAnimation) {
    write("animations/Obstacles/animation.json", R"({"bundle": [
        {"id": "Cloud", "parts": [{"id": "p", "texture": "puff"}], "sequences": [{"name": "Sleep", "start": 1, "end": 4}]},
        {"id": "Hive", "parts": [{"id": "p", "texture": "puff"}], "sequences": [{"name": "Hive_1", "start": 1, "end": 2}]}]})");
    write("animations/Obstacles/puff.svg", square(8, "#FFFFFF"));
    write(
        "animations/sequences.json",
        R"({"Obstacles": {"bundle": {"Cloud": {"sequences": ["Sleep"]}, "Hive": {"sequences": ["Hive_1", "Hive_2"]}}}})");
    // "Cloud" has its "Sleep" and "Hive" has "Hive_1", so "Hive_2" is the one thing missing. The
    // message names the animation as well, since the key alone would not tell where to look.
    const std::string error = onlyError(build());
    EXPECT_NE(error.find("key \"Hive_2\": in \"Hive\": missing animation sequence"), std::string::npos) << error;

    write("animations/sequences.json", R"({"Obstacles": {"bundle": {"Ding": {}}}})");
    EXPECT_NE(onlyError(build()).find("key \"Ding\": missing animation of the bundle"), std::string::npos);

    // An empty requirement asks only that the animation exists in the bundle, so this build
    // passes.
    write("animations/sequences.json", R"({"Obstacles": {"bundle": {"Cloud": {}, "Hive": {}}}})");
    ASSERT_TRUE(build().errors.empty());
    const auto obstacles = archive("Obstacles");
    ASSERT_TRUE(obstacles);
    EXPECT_TRUE(obstacles->bundle);
    EXPECT_EQ(obstacles->atlases.front().description.regions.size(), 1u) << "a shared picture is packed once";
}

TEST_F(AnimationsTest, FaultsInTheSourceNameTheFileAndWhatIsWrong) {
    writeWalker();
    // The new description names "legs", for which no picture was written. The body and hat
    // pictures that are now unused cause no error of their own.
    write("animations/Walker/animation.json", R"({"animation": {"parts": [{"id": "body", "texture": "legs"}]}})");
    EXPECT_NE(onlyError(build()).find("key \"legs\": part \"body\" names a picture, and "
                                      "content/animations/Walker/legs.svg is missing"),
              std::string::npos);
    // Frames count from 1, so a keyframe at 0 is refused even though its part and picture are in
    // order.
    write("animations/Walker/animation.json",
          R"({"animation": {"parts": [{"id": "body", "texture": "body"}], "timeline": {"body": [{"frame": 0}]}}})");
    const std::string error = onlyError(build());
    EXPECT_NE(error.find("content/animations/Walker/animation.json"), std::string::npos) << error;
    EXPECT_NE(error.find("\"frame\" must be from 1"), std::string::npos) << error;
}

} // namespace
} // namespace tovik::pack::testing
