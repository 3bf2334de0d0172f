/*
 * Checks how animation archives are written, read and refused, and how poses are worked out
 * between keyframes. The tests work mainly on the fixture's walker, either as a finished archive
 * or as separate files that are damaged one at a time and zipped again. Frame numbers and text
 * snippets in the expectations come from walker.json, so a change there has to be followed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/animation/AnimationFixture.h"
#include "platform/animation/ZipWriter.h"

namespace tovik {
namespace {

using testing::readTestFile;
using testing::walkerArchive;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AnimationArchive, RoundTripKeepsEverythingAndGivesTheSameBytes) {
    AnimationArchive single = walkerArchive();
    AnimationArchive bundle = single;
    // The second archive adds what the walker alone does not cover: two animations, a frame rate
    // of 0, an empty list of sequences, a changed colour and a filter that is taken away.
    bundle.bundle = true;
    bundle.animations.push_back(single.animations[0]);
    bundle.animations[1].id = "runner";
    bundle.animations[1].frameRate = 0;
    bundle.animations[1].sequences.clear();
    bundle.animations[1].parts[0].keyframes[0].pose.color = 0x102030;
    bundle.animations[1].parts[1].keyframes[2].filter = Value();

    for (const AnimationArchive* archive : {&single, &bundle}) {
        const auto bytes = animation_archive::write(*archive);
        std::string error;
        const auto back = animation_archive::read(bytes, "walker.zip", &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, *archive);
        // The same content has to give the same bytes, so nothing that varies from one write to
        // the next, such as the current time, may enter the file.
        EXPECT_EQ(animation_archive::write(*back), bytes);
    }
}

TEST(AnimationArchive, KeyframesKeepWhatTheyLeaveOut) {
    const AnimationDescription walker = walkerArchive().animations[0];
    EXPECT_EQ(walker.frameRate, 10);
    EXPECT_EQ(walker.frameCount, 12);
    const auto& arm = walker.parts[1].keyframes;
    ASSERT_EQ(arm.size(), 3u);
    // The place (10, 40) is carried over from the arm's first keyframe. In the same way the third
    // keyframe keeps depth 5 and the red colour that were in force at the second.
    EXPECT_EQ(arm[1].pose.x, 10);
    EXPECT_EQ(arm[1].pose.y, 40);
    EXPECT_EQ(arm[1].pose.rotation, 90);
    EXPECT_EQ(arm[2].pose.depth, 5);
    EXPECT_EQ(arm[2].pose.color, 0xFF0000u);
    EXPECT_TRUE(arm[2].hold);
    EXPECT_EQ(arm[2].filter["type"].textOr(std::string_view{}), "glow");
    EXPECT_EQ(walker.parts[1].pivot, (Point{2, 2}));
    // A first keyframe starts from the defaults, with the part's place as its depth.
    const Keyframe& hat = walker.parts[2].keyframes[0];
    // The hat is `parts[2]`, hence depth 2. Its keyframe sets "scaleX" to 2 and leaves `scaleY` at
    // the default of 1.
    EXPECT_EQ(hat.pose.depth, 2);
    EXPECT_EQ(hat.pose.scaleX, 2);
    EXPECT_EQ(hat.pose.scaleY, 1);
    EXPECT_TRUE(hat.pose.visible);

    // Gives neither a frame count nor a frame rate. The count becomes the furthest frame that is
    // reached, here the sequence's end at 7 rather than the keyframe at 3, and the rate stays 0.
    const char* derived = R"({"format": 1, "atlases": [], "animation": {"parts": [{"id": "a", "texture": "t"}],
        "timeline": {"a": [{"frame": 3}]}, "sequences": [{"name": "s", "start": 2, "end": 7}]}})";
    std::string error;
    const auto document = animation_archive::readDocument(derived, "derived.json", &error);
    ASSERT_TRUE(document) << error;
    EXPECT_EQ(document->animations[0].frameCount, 7);
    EXPECT_EQ(document->animations[0].frameRate, 0);
}

TEST(AnimationArchive, PosesMoveByTheEarlierKeyframesEasing) {
    const AnimationDescription walker = walkerArchive().animations[0];
    const auto& body = walker.parts[0];
    const auto& arm = walker.parts[1];
    const auto& hat = walker.parts[2];
    // The body moves 10 points a frame from x = 0 at frame 1, so frame 6 gives 5 * 10 = 50.
    EXPECT_FLOAT_EQ(partStateAt(body, 6)->pose.x, 50);
    EXPECT_FLOAT_EQ(partStateAt(body, 6)->pose.y, 50);
    // From frame 1 to 5 the arm turns from 0 to 90 degrees. Frame 3 is at t = 2/4 = 0.5, and the
    // easing gives 0.5 * 0.5 * 90 = 22.5.
    EXPECT_FLOAT_EQ(partStateAt(arm, 3)->pose.rotation, 22.5f); // half way through a quadratic ease-in
    EXPECT_FLOAT_EQ(partStateAt(arm, 8)->pose.rotation, 90);    // a step holds until the next keyframe
    EXPECT_EQ(partStateAt(arm, 8)->pose.depth, 5);
    EXPECT_FLOAT_EQ(partStateAt(arm, 9)->pose.rotation, 0);
    // Before its first keyframe, at frame 3, the hat has no state at all. A keyframe that hides it
    // does give a state, with `visible` false, so callers have to tell the two apart.
    EXPECT_FALSE(partStateAt(hat, 2));
    ASSERT_TRUE(partStateAt(hat, 12));
    EXPECT_FALSE(partStateAt(hat, 12)->pose.visible);
    // The state points at the keyframe inside the description instead of copying it, so the
    // description has to outlive the state.
    EXPECT_EQ(partStateAt(hat, 12)->keyframe, &hat.keyframes[1]);
}

/// Files of a walker archive, to be damaged one at a time.
std::map<std::string, std::vector<std::uint8_t>> walkerFiles() {
    const AnimationArchive archive = walkerArchive();
    return {{"animation.json", bytesOf(readTestFile("animation/walker.json"))},
            {"parts.xml", bytesOf(readTestFile("animation/parts.xml"))},
            {"parts.png", archive.atlases[0].png}};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. A snippet that is no longer in walker.json fails the test
    // here, where the text would otherwise go on undamaged.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(AnimationArchive, DamageGivesAMessageThatNamesTheFile) {
    const auto files = walkerFiles();
    const std::string description = readTestFile("animation/walker.json");
    const auto withDescription = [&](const std::string& text) {
        // Works on a copy, so that each case carries its own damage and nothing from the others.
        auto changed = files;
        changed["animation.json"] = bytesOf(text);
        return zip_writer::write(changed);
    };
    const auto valid = zip_writer::write(files);
    auto truncated = valid;
    // A zip keeps its directory at the end, so half the file has lost it.
    truncated.resize(truncated.size() / 2);
    auto flipped = valid;
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G'};
    // Finds the picture inside the zip by its PNG signature, which works because those bytes stand
    // there unpacked. The byte flipped 40 places further on lies in the entry's data, so the
    // message has to name that entry.
    const auto png = std::search(flipped.begin(), flipped.end(), std::begin(signature), std::end(signature));
    ASSERT_NE(png, flipped.end());
    *(png + 40) ^= 0xFF;
    auto noPicture = files;
    noPicture.erase("parts.png");
    auto badAtlas = files;
    badAtlas["parts.xml"] = bytesOf(R"(<TextureAtlas imagePath="parts.png"><SubTexture name="walker/body" x="0"/>)");

    // `message` is a piece to be found anywhere in the error, not the whole text. In "frames out
    // of order", for example, the arm's third keyframe moves from frame 9 to 4, behind the second
    // one at frame 5.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"no zip", bytesOf("hello"), "walker.zip: not a zip"},
        {"cut short", truncated, "walker.zip: "},
        {"flipped byte", flipped, "walker.zip: the entry \"parts.png\": damaged data"},
        {"no description", zip_writer::write({{"parts.png", files.at("parts.png")}}),
         "walker.zip: animation.json is missing"},
        {"broken JSON", withDescription(description.substr(0, 200)), "walker.zip: animation.json: not valid JSON"},
        {"wrong type", withDescription(replaced(description, R"("rotation": 90)", R"("rotation": "ninety")")),
         "walker.zip: animation.json: animation: timeline \"arm\": keyframe 2: \"rotation\" must be a number"},
        {"typo", withDescription(replaced(description, R"("scaleX": 2)", R"("scalex": 2)")),
         "timeline \"hat\": keyframe 1: unknown field \"scalex\""},
        {"frames out of order",
         withDescription(replaced(description, R"("frame": 9, "rotation")", R"("frame": 4, "rotation")")),
         "keyframe 3: frame 4 does not follow frame 5"},
        {"frame 0", withDescription(replaced(description, R"("frame": 1, "x": 0)", R"("frame": 0, "x": 0)")),
         "keyframe 1: \"frame\" must be from 1 to"},
        {"backwards sequence",
         withDescription(replaced(description, R"("start": 5, "end": 8)", R"("start": 8, "end": 5)")),
         "animation: sequence 3: ends at frame 5 before it starts at frame 8"},
        {"sequence past the end", withDescription(replaced(description, R"("end": 12)", R"("end": 13)")),
         "\"frames\" is 12, but the timeline and the sequences reach frame 13"},
        {"unknown part", withDescription(replaced(description, R"("hat": [)", R"("cap": [)")),
         "timeline \"cap\": no part has this id"},
        {"unknown picture", withDescription(replaced(description, R"("walker/hat")", R"("walker/cap")")),
         "walker.zip: animation.json: part \"hat\": no atlas holds the picture \"walker/cap\""},
        {"bad easing", withDescription(replaced(description, R"("ease": "step")", R"("ease": "wobbly")")),
         "\"ease\" names no easing: \"wobbly\""},
        {"no picture", zip_writer::write(noPicture), "walker.zip: parts.png is missing"},
        {"broken atlas", zip_writer::write(badAtlas), "walker.zip: atlas parts.xml: not well-formed XML"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(animation_archive::read(c.bytes, "walker.zip", &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace tovik
