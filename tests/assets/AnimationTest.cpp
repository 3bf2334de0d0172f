/*
 * Plays animation clips, idle clips and the animation registry against a clock that the tests move
 * by hand. Clips and idle clips run on the decoded clip.json, with a Journal listening to them, so
 * that the order and the times of sequence events can be compared with the frames advanced. The
 * registry and decoder tests start from archive bytes instead and run whole frames until decoding
 * has finished. Both fixtures rest on AssetWorld, which clears the shared clock and resets the
 * AnimManager singleton after each test.
 */
#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimClipWithIdle.h"
#include "assets/anim/AnimDecoder.h"
#include "platform/animation/MovieClip.h"
#include "platform/io/LogCapture.h"

namespace tovik {
namespace {

using testing::AssetWorld;

/// The sequence events of a clip, as "start:name" and "end:name".
struct Journal : Object {
    // lines and times grow together: times[i] is the shared clock's reading when lines[i] was
    // noted.
    std::vector<std::string> lines;
    std::vector<double> times;
    void follow(AnimClip& clip) {
        clip.addEventListener(AnimClip::EVENT_SEQUENCE_START, this, [this](Event& e) { note("start:", e); });
        clip.addEventListener(AnimClip::EVENT_SEQUENCE_END, this, [this](Event& e) { note("end:", e); });
    }
    void note(const char* what, Event& e) {
        lines.push_back(what + e.data().textOr("?"));
        times.push_back(AnimationClock::shared().elapsedTime());
    }
};

class Clips : public AssetWorld {
protected:
    std::shared_ptr<const Animation> hero = testing::decodedAnimation("clip.json");
    Ref<Journal> journal = make<Journal>();
    /// Frames of the clip's own rate, 10 a second.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            AnimationClock::shared().advanceTime(0.1);
        }
    }
};

// play() with one argument starts its sequence at once, while false as the second puts it behind
// those already queued. The queue includes the sequence now playing, hence three names before a
// frame has passed.
TEST_F(Clips, QueuedSequencesFollowOneAnotherWithTheirEvents) {
    auto clip = make<AnimClip>(hero);
    journal->follow(*clip);
    clip->play("swap_p1");
    clip->play("swap_p2", false);
    clip->play("swap_p3", false);
    EXPECT_EQ(clip->queue(), (std::vector<std::string>{"swap_p1", "swap_p2", "swap_p3"}));
    frames(10);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start:swap_p1", "end:swap_p1", "start:swap_p2", "end:swap_p2",
                                                        "start:swap_p3", "end:swap_p3"}));
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->inner().currentFrame(), 9);

    // A stopped clip starts an unforced sequence at once; the next one waits for its end.
    journal->lines.clear();
    clip->play("waiting_p1", false);
    clip->play("waiting_p2", false);
    EXPECT_EQ(journal->lines, std::vector<std::string>{"start:waiting_p1"});
    frames(2);
    EXPECT_EQ(journal->lines.size(), 3u);
    EXPECT_EQ(journal->lines[2], "start:waiting_p2");
}

TEST_F(Clips, AFreshClipPlaysItsTimelineAndStartsAnUnforcedSequenceAtOnce) {
    auto clip = make<AnimClip>(hero);
    journal->follow(*clip);
    EXPECT_TRUE(clip->isPlaying());
    // A fresh clip is running, but with no sequence selected, so an unforced play has no end to
    // wait for.
    EXPECT_FALSE(clip->sequence());
    clip->play("waiting_p1", false);
    EXPECT_EQ(journal->lines, std::vector<std::string>{"start:waiting_p1"});
    EXPECT_EQ(clip->sequence(), "waiting_p1");

    clip->play();
    EXPECT_TRUE(clip->queue().empty());
    EXPECT_FALSE(clip->sequence());
    EXPECT_EQ(journal->lines.size(), 1u);
    frames(3);
    // play() without a name drops the selection but not the position: the clip goes on from frame
    // 10, where waiting_p1 begins, and three frames lead to 13.
    EXPECT_EQ(clip->inner().currentFrame(), 13);
    EXPECT_EQ(journal->lines.size(), 1u) << "no end is told without a selected sequence";
}

// swap_p2 spans frames 4 to 6. Nineteen steps are six passes of three and one step more, 4 + 1 =
// 5. A pass that starts over tells no event; the end comes only once another sequence waits in the
// queue.
TEST_F(Clips, ALoopingSequenceAloneNeverEnds) {
    auto clip = make<AnimClip>(hero);
    journal->follow(*clip);
    clip->setLoop(true);
    clip->play("swap_p2");
    // Nineteen frames later it shows frame 5, in its seventh pass.
    frames(19);
    EXPECT_EQ(journal->lines, std::vector<std::string>{"start:swap_p2"});
    EXPECT_EQ(clip->inner().currentFrame(), 5);
    clip->play("swap_p3", false);
    frames(3);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start:swap_p2", "end:swap_p2", "start:swap_p3"}));
}

TEST_F(Clips, JugglingPartsTintAndMisuse) {
    // The second argument keeps the clip off the shared clock, so moving that clock shows no
    // frames; advanceTime must be called on the clip itself. At 10 frames a second, 0.25 s gives
    // two whole frames.
    auto juggled = make<AnimClip>(hero, true);
    EXPECT_FALSE(juggled->inner().isOnSharedClock());
    int played = 0;
    int framesSeen = 0;
    juggled->addEventListener(AnimClip::EVENT_FRAME, journal.get(), [&](Event& e) {
        ++framesSeen;
        EXPECT_EQ(e.target(), juggled.get());
    });
    juggled->addEventListener(AnimClip::EVENT_PLAY, journal.get(), [&played](Event&) { ++played; });
    frames(3);
    EXPECT_EQ(framesSeen, 0);
    juggled->advanceTime(0.25);
    EXPECT_EQ(framesSeen, 2);
    juggled->stop();
    juggled->play("swap_p1");
    EXPECT_EQ(played, 1);

    auto clip = make<AnimClip>(hero);
    EXPECT_THROW(clip->advanceTime(0.1), IllegalOperationError);
    try {
        clip->play("nope");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "AnimClip has no sequence: nope");
    }
    EXPECT_THROW(clip->playFromFrame(0), RangeError);
    clip->play("swap_p2");
    // Frame 5 lies within swap_p2, so the selection stays; frame 10 lies outside it and clears the
    // selection.
    clip->playFromFrame(5);
    EXPECT_EQ(clip->sequence(), "swap_p2");
    EXPECT_TRUE(clip->queue().empty());
    clip->playFromFrame(10);
    EXPECT_FALSE(clip->sequence());

    const auto ball = make<Sprite>();
    const std::size_t parts = clip->inner().numChildren();
    clip->setReplacer("no such part", ball);
    EXPECT_EQ(clip->inner().numChildren(), parts);
    clip->setReplacer("38", ball);
    EXPECT_EQ(clip->inner().replacement("38"), ball.get());
    // The list names the parts that keep their colour: body turns red while 38 stays at 0xFFFFFF,
    // the neutral tint.
    clip->colorize(0xFF0000, std::vector<std::string>{"38"}, true);
    EXPECT_EQ(clip->inner().tint("body"), 0xFF0000u);
    EXPECT_EQ(clip->inner().tint("38"), 0xFFFFFFu);
    EXPECT_EQ(clip->inner().smoothing(), TextureSmoothing::Trilinear);
}

TEST_F(Clips, AnIdleClipPlaysFromItsPoolThreeToSixSecondsAfterEachEnd) {
    // With no IDLE_ANIMATIONS given, turnIdle has nothing to pick, and ten seconds pass without an
    // event.
    auto lazy = make<AnimClipWithIdle>(hero);
    journal->follow(*lazy);
    lazy->stop();
    lazy->turnIdle();
    frames(100);
    EXPECT_TRUE(journal->lines.empty());

    auto idle = make<AnimClipWithIdle>(hero);
    idle->IDLE_ANIMATIONS = {"waiting_p1", "waiting_p2"};
    journal->follow(*idle);
    idle->stop();
    idle->turnIdle();
    const double started = AnimationClock::shared().elapsedTime();
    // Thirty seconds in steps of 0.05 s. A pause can overrun its six seconds by up to one step, as
    // time is only looked at when the clock advances, hence the + 0.05 below.
    for (int i = 0; i < 600; ++i) {
        AnimationClock::shared().advanceTime(0.05);
    }
    ASSERT_GE(journal->lines.size(), 8u);
    EXPECT_GE(journal->times[0] - started, 3 - 1e-6);
    EXPECT_LE(journal->times[0] - started, 6 + 0.05);
    // Starts and ends alternate from index 0, so an even i is a start and i - 1 is the end before
    // it; their distance is the idle pause.
    for (std::size_t i = 2; i < journal->lines.size(); i += 2) {
        ASSERT_TRUE(journal->lines[i].starts_with("start:")) << journal->lines[i];
        const double pause = journal->times[i] - journal->times[i - 1];
        EXPECT_GE(pause, 3 - 1e-6);
        EXPECT_LE(pause, 6 + 0.05);
    }
    idle->turnIdle(false);
    const std::size_t heard = journal->lines.size();
    // Ten seconds, longer than the longest pause, so a start still pending would show itself.
    for (int i = 0; i < 200; ++i) {
        AnimationClock::shared().advanceTime(0.05);
    }
    EXPECT_LE(journal->lines.size(), heard + 1) << "only the sequence that was playing may still end";
    EXPECT_FALSE(idle->hasPendingIdle());
}

struct Fly : Object {
    static constexpr const char* CLASS_NAME = "Fly";
};
// Derives from Fly but has a CLASS_NAME of its own, so a lookup by class finds nothing for it: the
// base's animation is not used instead.
struct SuperFly : Fly {
    static constexpr const char* CLASS_NAME = "SuperFly";
};

class Registry : public AssetWorld {
protected:
    Ref<Journal> owner = make<Journal>();
    const Object* journal() const { return owner.get(); }
};

TEST_F(Registry, AnimationsAppearWhenTheirDecodingCompletes) {
    auto& registry = AnimManager::inst();
    registry.add(testing::archiveBytes("clip.json"), "tovik");
    registry.add(testing::archiveBytes("clip.json"), "Fly");
    const auto tutorial = registry.add(testing::archiveBytes("bubbles.json"), "tutorial");
    // A bundle is entered under the ids of its animations, without a decoder to be asked for by
    // such an id; add() uses the given key, whatever id the animation has.
    registry.addBundle(testing::archiveBytes("bubbles.json"));
    EXPECT_FALSE(registry.getDataById("tovik"));
    EXPECT_TRUE(tutorial->isDecoding());
    ASSERT_TRUE(frameUntil([&] { return !tutorial->isDecoding(); }));
    frame();
    EXPECT_EQ(registry.getDataById("tovik")->id(), "hero");
    EXPECT_EQ(registry.getDataById("tutorial")->id(), "Bubbles_Flower");
    EXPECT_EQ(registry.getDecoder("tutorial")->results().size(), 2u);
    EXPECT_TRUE(registry.getDataById("Bubbles_Cloud"));
    EXPECT_FALSE(registry.getDecoder("Bubbles_Cloud"));
    EXPECT_TRUE(registry.getDataByClass<Fly>());
    EXPECT_FALSE(registry.getDataByClass<SuperFly>());

    // Decodings due on a later advance complete when the screen that shows them asks.
    registry.add(testing::archiveBytes("clip.json"), "zabble", "Bear.zip", 60);
    registry.addBundle(testing::archiveBytes("bubbles.json"), "Tutorial.zip", 60);
    frame();
    EXPECT_FALSE(registry.getDataById("zabble"));
    registry.finishDecoding();
    EXPECT_EQ(registry.getDataById("zabble")->id(), "hero");
    EXPECT_FALSE(registry.getDecoder("zabble")->isDecoding());
    // With nothing left to decode, a further call does no harm.
    registry.finishDecoding();
    try {
        AnimManager second;
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Use inst method!");
    }
}

TEST_F(Registry, ADecoderRunsOneDecodingAtATimeAndSaysCompleteAlsoOnFailure) {
    auto decoder = make<AnimDecoder>();
    int completes = 0;
    decoder->addEventListener(AnimDecoder::COMPLETE, journal(), [&completes](Event&) { ++completes; });
    decoder->decodeByteArray(testing::archiveBytes("bubbles.json"), "Bubbles.zip");
    try {
        decoder->decodeByteArray(testing::archiveBytes("clip.json"));
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Decoder is already running");
    }
    ASSERT_TRUE(frameUntil([&] { return completes == 1; }));
    // A copy, because starting the next decoding empties the decoder's own results.
    const auto earlier = decoder->results();
    decoder->decodeByteArray(testing::archiveBytes("clip.json"));
    EXPECT_TRUE(decoder->results().empty());
    ASSERT_TRUE(frameUntil([&] { return completes == 2; }));
    EXPECT_EQ(earlier.size(), 2u);
    EXPECT_EQ(decoder->result()->id(), "hero");

    testing::LogCapture log;
    decoder->decodeByteArray(bytesOf("PK but damaged"), "embedded/anim/crab.zip");
    ASSERT_TRUE(frameUntil([&] { return completes == 3; }));
    // COMPLETE comes for a damaged archive too, so a listener must ask isSuccess() before it uses
    // a result.
    EXPECT_FALSE(decoder->isSuccess());
    EXPECT_TRUE(log.contains("[AnimAssetDecoder] Successfully decoding has no results"));
    EXPECT_TRUE(log.contains("embedded/anim/crab.zip"));
    EXPECT_NE(decoder->errorMessage().find("crab.zip"), std::string::npos);
}

} // namespace
} // namespace tovik
