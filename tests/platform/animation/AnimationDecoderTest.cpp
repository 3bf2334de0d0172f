/*
 * Follows AnimationDecoder from `start` to its one COMPLETE or ERROR event, which comes on a later
 * advance of the shared AnimationClock or from an explicit `poll`. The Outcome helper keeps every
 * event as a line, so the tests can check what was told and also that nothing was told twice.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationDecoder.h"
#include "platform/animation/AnimationFixture.h"
#include "platform/core/Errors.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

/// Writes down the decoder's events: "complete", or "error: " and the message.
class Outcome : public Object {
public:
    std::vector<std::string> lines;
    void follow(AnimationDecoder& decoder) {
        decoder.addEventListener(AnimationDecoder::COMPLETE, this, [this](Event&) { lines.push_back("complete"); });
        decoder.addEventListener(AnimationDecoder::ERROR, this, [this](Event& e) {
            lines.push_back("error: " + e.data().textOr(std::string_view{}));
        });
    }
};

// The decoder is not handed over here: it listens to the shared clock by itself while it runs.
void nextFrame() {
    AnimationClock::shared().advanceTime(1.0 / 60);
}

TEST(AnimationDecoder, CompletesOnALaterFrameWithTheArchivesAnimations) {
    auto decoder = make<AnimationDecoder>();
    auto outcome = make<Outcome>();
    outcome->follow(*decoder);
    decoder->start(animation_archive::write(testing::walkerArchive()), "walker.zip");
    EXPECT_TRUE(decoder->isRunning());
    EXPECT_TRUE(outcome->lines.empty());
    // A second `start` during a decoding throws and leaves the first one untouched, as its
    // completion on the next frame shows.
    EXPECT_THROW(decoder->start({}, "other.zip"), IllegalOperationError);

    nextFrame();
    EXPECT_EQ(outcome->lines, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(decoder->isRunning());
    EXPECT_FALSE(decoder->isBundle());
    ASSERT_EQ(decoder->animations().size(), 1u);
    // Holds its own reference, so the animation survives the next `start`, which empties the
    // decoder's list at once.
    const auto walker = decoder->animations()[0];
    EXPECT_EQ(walker->id(), "walker");
    EXPECT_EQ(walker->partTexture(*walker->partIndex("hat"))->width(), 12); // the untrimmed frame
    nextFrame();
    EXPECT_EQ(outcome->lines.size(), 1u);

    // Decoding again replaces the results; a bundle gives all its animations in order.
    AnimationArchive bundle = testing::walkerArchive();
    bundle.bundle = true;
    bundle.animations.push_back(bundle.animations[0]);
    bundle.animations[1].id = "runner";
    decoder->start(animation_archive::write(bundle), "bundle.zip");
    EXPECT_TRUE(decoder->animations().empty());
    // `poll` delivers the result without waiting for the clock. It returns true when it has ended
    // a decoding and false when none is left to end.
    EXPECT_TRUE(decoder->poll());
    EXPECT_FALSE(decoder->poll());
    EXPECT_TRUE(decoder->isBundle());
    ASSERT_EQ(decoder->animations().size(), 2u);
    EXPECT_EQ(decoder->animations()[1]->id(), "runner");
    EXPECT_EQ(walker->id(), "walker"); // an animation handed out lives on

    // A decoding asked to complete on a later advance waits for that advance, or for a poll before it.
    const std::size_t heard = outcome->lines.size();
    // The last argument counts advances: with 3, two frames leave the decoder running and the
    // third completes it. With 60, further down, a `poll` after one frame completes early, and the
    // next frame must not report again.
    decoder->start(animation_archive::write(testing::walkerArchive()), "walker.zip", 1, 3);
    nextFrame();
    nextFrame();
    EXPECT_TRUE(decoder->isRunning());
    EXPECT_EQ(outcome->lines.size(), heard);
    nextFrame();
    EXPECT_FALSE(decoder->isRunning());
    EXPECT_EQ(outcome->lines.size(), heard + 1);
    decoder->start(animation_archive::write(testing::walkerArchive()), "walker.zip", 1, 60);
    nextFrame();
    EXPECT_TRUE(decoder->poll());
    EXPECT_EQ(outcome->lines.size(), heard + 2);
    nextFrame();
    EXPECT_EQ(outcome->lines.size(), heard + 2);
}

TEST(AnimationDecoder, ADamagedArchiveEndsInAnErrorThatNamesIt) {
    auto decoder = make<AnimationDecoder>();
    auto outcome = make<Outcome>();
    outcome->follow(*decoder);
    AnimationArchive archive = testing::walkerArchive();
    // Cut before the archive is written, so the zip itself is intact and the error has to come
    // from reading the picture.
    archive.atlases[0].png.resize(60);
    decoder->start(animation_archive::write(archive), "walker.zip");
    nextFrame();
    ASSERT_EQ(outcome->lines.size(), 1u);
    EXPECT_TRUE(outcome->lines[0].starts_with("error: walker.zip: parts.png")) << outcome->lines[0];
    // Skips the seven characters of "error: ".
    EXPECT_EQ(decoder->errorMessage(), outcome->lines[0].substr(7));
    EXPECT_TRUE(decoder->animations().empty());

    decoder->start({'P', 'K', 3, 4}, "tiny.zip");
    nextFrame();
    EXPECT_TRUE(outcome->lines[1].starts_with("error: tiny.zip: not a zip archive")) << outcome->lines[1];

    // A decoder given up before its frame comes never reports.
    decoder->start(animation_archive::write(testing::walkerArchive()), "walker.zip");
    // Giving up the test's reference has to be enough to take the decoder off the clock. The count
    // stays at 2, one line for each of the errors above.
    decoder.reset();
    nextFrame();
    EXPECT_EQ(outcome->lines.size(), 2u);
}

} // namespace
} // namespace tovik
