/*
 * Covers how a MovieClip plays, selects sequences, swaps parts and tints them, mostly by advancing
 * time by hand and comparing the Journal's lines. The walker runs at 10 frames a second, so 0.1
 * seconds is one frame. Many expectations rest on its sequences: "walk" and "wave" both end at
 * frame 4, "jump" runs from 5 to 8 and "land" from 9 to 12.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/motion/AnimationClock.h"
#include "platform/render/Filter.h"

namespace tovik {
namespace {

using Lines = std::vector<std::string>;

/// Writes down what a clip tells, a line an event: "play", "stop", "frame 3", "end walk".
class Journal : public Object {
public:
    Lines lines;
    void follow(MovieClip& clip) {
        // A "frame" line asks this clip for its current frame when the event comes. After a second
        // `follow` the first clip's listeners remain, but their "frame" lines would then read the
        // newer clip.
        clip_ = &clip;
        clip.addEventListener(MovieClip::PLAY, this, [this](Event&) { lines.push_back("play"); });
        clip.addEventListener(MovieClip::STOP, this, [this](Event&) { lines.push_back("stop"); });
        clip.addEventListener(MovieClip::FRAME, this,
                              [this](Event&) { lines.push_back("frame " + std::to_string(clip_->currentFrame())); });
        clip.addEventListener(MovieClip::SEQUENCE_END, this,
                              [this](Event& e) { lines.push_back("end " + e.data().textOr(std::string_view{})); });
    }
    // Empties the journal as it hands the lines over, so each check sees only what was told since
    // the last one.
    Lines take() { return std::exchange(lines, {}); }

private:
    MovieClip* clip_ = nullptr;
};

class MovieClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = make<MovieClip>(testing::walkerAnimation());
        journal = make<Journal>();
        // Attached after the clip is built, so the journal holds nothing about the frame the clip
        // starts on.
        journal->follow(*clip);
    }
    /// Frames at the walker's 10 a second.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clip->advanceTime(0.1);
        }
    }
    // Children run from back to front, so the last name is the part on top.
    [[nodiscard]] Lines childNames() const {
        Lines names;
        for (const auto& child : clip->children()) {
            names.push_back(child->name());
        }
        return names;
    }

    Ref<MovieClip> clip;
    Ref<Journal> journal;
};

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

TEST_F(MovieClipTest, FramesCountFromOneAndPartsAndSequencesAreFoundByName) {
    EXPECT_EQ(clip->numFrames(), 12);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->loop());

    Image* arm = clip->partImage("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->texture()->width(), 4);
    EXPECT_EQ(arm->pivotX(), 2);
    EXPECT_EQ(arm->x(), 10);
    EXPECT_EQ(arm->y(), 40);
    EXPECT_EQ(clip->partImage("leg"), nullptr);
    // The hat comes on at frame 3.
    EXPECT_FALSE(clip->partImage("hat")->visible());
    // The body, 16 points square about (0, 50), covers x from -8 to 8 and y from 42 to 58. The arm
    // starts at (8, 38) and reaches x = 12, which makes 20 by 20; the hidden hat adds nothing.
    EXPECT_EQ(clip->bounds(clip.get()), (Rect{-8, 38, 20, 20})); // the body and the arm

    const AnimationSequence* jump = clip->findSequence("jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->startFrame, 5);
    EXPECT_EQ(jump->endFrame, 8);
    EXPECT_EQ(clip->findSequence("fly"), nullptr);
}

TEST_F(MovieClipTest, FrameRateIsTheAnimationsOwnElseThirty) {
    EXPECT_EQ(clip->fps(), 10);
    // At 20 frames a second, 0.1 seconds is two frames, from 1 to 3.
    clip->setFps(20);
    clip->play();
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 3);
    // A rate of zero or NaN is refused before anything is stored, so the 20 remains in force.
    EXPECT_THROW(clip->setFps(0), ArgumentError);
    EXPECT_THROW(clip->setFps(std::nan("")), ArgumentError);
    EXPECT_EQ(clip->fps(), 20);

    AnimationDescription plain = clip->animation().description();
    plain.frameRate = 0;
    // An Animation takes one texture for each part. The arm's picture serves for all, as nothing
    // here looks at them.
    auto textures = std::vector<std::shared_ptr<Texture>>(plain.parts.size(), clip->partImage("arm")->texture());
    const auto other = make<MovieClip>(std::make_shared<const Animation>(plain, textures));
    EXPECT_EQ(other->fps(), MovieClip::DEFAULT_FPS);
}

TEST_F(MovieClipTest, PlayAndStopTellOnlyWhenTheyChangeSomething) {
    clip->play();
    clip->play();
    EXPECT_TRUE(clip->isPlaying());
    clip->stop();
    clip->stop();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(journal->take(), (Lines{"play", "stop"}));

    AnimationDescription still = clip->animation().description();
    // Sequences and later keyframes have to go as well, since they would reach beyond the single
    // frame. With nowhere to go, `play` neither starts the clip nor tells anything.
    still.frameCount = 1;
    still.sequences.clear();
    for (AnimationPart& part : still.parts) {
        part.keyframes.resize(1);
    }
    auto textures = std::vector<std::shared_ptr<Texture>>(still.parts.size(), clip->partImage("arm")->texture());
    const auto single = make<MovieClip>(std::make_shared<const Animation>(still, textures));
    journal->follow(*single);
    single->play();
    EXPECT_FALSE(single->isPlaying());
    EXPECT_TRUE(journal->take().empty());
}

TEST_F(MovieClipTest, RunsOnTheSharedClockUntilItsOwnerTakesItOff) {
    EXPECT_TRUE(clip->isOnSharedClock());
    clip->play();
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 2);

    // Off the clock, the clip still moves by direct calls, so an owner can run it on a time of its
    // own. Left on the clock, it would be advanced from both sides.
    clip->setOnSharedClock(false);
    EXPECT_FALSE(clip->isOnSharedClock());
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 3);

    // A disposed clip leaves the clock.
    clip->setOnSharedClock(true);
    clip->dispose();
    EXPECT_FALSE(clip->isOnSharedClock());
}

TEST_F(MovieClipTest, AdvancesFrameByFrameAndStopsOrLoopsAtTheEnd) {
    clip->play();
    // Half a frame's time shows nothing new but is kept, so the next 0.05 seconds complete the
    // step.
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->advanceTime(0.35); // three frames, and half a frame kept
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 6);
    frames(6);
    EXPECT_EQ(clip->currentFrame(), 12);
    // Reaching frame 12 does not stop the clip: the last frame keeps its full time, and the stop
    // comes with the next step.
    EXPECT_TRUE(clip->isPlaying());
    frames(1); // past the last frame, not looping
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(clip->isPlaying());
    const Lines told = journal->take();
    EXPECT_EQ(told.front(), "play");
    // Frames 2 to 12 make eleven lines; frame 1 was showing already.
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("frame"); }), 11);
    EXPECT_EQ(told.back(), "stop");

    clip->setLoop(true);
    clip->play();
    // The first step wraps from 12 to 1, the second goes to 2.
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(journal->take(), (Lines{"play", "frame 1", "frame 2"}));

    // Within a sequence: from its start frame to its end frame, and round again.
    clip->selectSequence("jump");
    // Three steps lead from 5 to 8 and the fourth wraps to 5. Without looping, the next three
    // reach 8 again and the fourth stops the clip there.
    frames(4);
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->setLoop(false);
    frames(4);
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, ReportsTheEndOfEverySequenceWhoseEndFrameItDraws) {
    clip->play();
    frames(12);
    EXPECT_EQ(journal->take(),
              (Lines{"play", "frame 2", "frame 3", "frame 4", "end walk", "end wave", "frame 5", "frame 6", "frame 7",
                     "frame 8", "end jump", "frame 9", "frame 10", "frame 11", "frame 12", "end land", "stop"}));

    // A looping one-sequence run reports its end on every pass.
    clip->setLoop(true);
    clip->selectSequence("walk");
    // From frame 1, eight steps pass frame 4 twice, at the third and the seventh step.
    frames(8);
    const Lines told = journal->take();
    EXPECT_EQ(std::count(told.begin(), told.end(), "end walk"), 2);

    // Going to an end frame draws it, and so reports; redrawing it for a replaced or tinted part does not.
    clip->gotoAndStop(8);
    EXPECT_EQ(journal->take(), (Lines{"stop", "end jump"}));
    clip->setReplacement("arm", make<Sprite>());
    clip->setTint(0x808080);
    EXPECT_TRUE(journal->take().empty());
}

TEST_F(MovieClipTest, AListenerMayMoveOrDisposeOfTheClipWhileItReports) {
    // Moved on at the end of "walk": "wave", which ends at the same frame, is no longer drawn and is not reported.
    clip->addEventListener(MovieClip::SEQUENCE_END, journal.get(), [this](Event& e) {
        if (e.data().textOr(std::string_view{}) == "walk") {
            clip->selectSequence("land");
        }
    });
    clip->gotoAndPlay(3);
    frames(1);
    EXPECT_EQ(journal->take(), (Lines{"play", "frame 3", "frame 4", "end walk", "frame 9"}));
    EXPECT_EQ(*clip->sequenceName(), "land");

    clip->addEventListener(MovieClip::FRAME, journal.get(), [this](Event&) {
        if (clip->currentFrame() == 11) {
            clip->dispose();
            clip.reset();
        }
    });
    // The listener above resets `clip` in the middle of the call, hence the raw pointer. Ten
    // seconds are more than enough to pass frame 11, where the advance has to end because the clip
    // is disposed of.
    MovieClip* raw = clip.get();
    raw->advanceTime(10);
    EXPECT_EQ(clip, nullptr);
}

TEST_F(MovieClipTest, SelectingASequenceShowsItsStartAndPlaysOn) {
    clip->gotoAndStop(2);
    journal->take();
    EXPECT_TRUE(clip->selectSequence("jump"));
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(journal->take(), (Lines{"play", "frame 5"}));
    EXPECT_EQ(clip->sequenceName(), "jump");
    EXPECT_EQ(clip->selectedSequence(), clip->findSequence("jump"));

    // A name the animation lacks clears the selection where it stands.
    frames(1);
    // An unknown name returns false and drops the old selection, but the clip keeps its frame and
    // plays on.
    EXPECT_FALSE(clip->selectSequence("fly"));
    EXPECT_EQ(clip->sequenceName(), std::nullopt);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_TRUE(clip->isPlaying());
    // Goes past 8, the end of "jump", which no longer binds the clip.
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 9); // on through the whole timeline

    clip->selectSequence("walk");
    // Clears the selection but not the frame: the clip stays at 1, where "walk" begins.
    clip->clearSequence();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->selectedSequence(), nullptr);
}

TEST_F(MovieClipTest, ASequenceHasEndedAtItsEndFrameOrWhenNoneIsSelected) {
    // With nothing selected there is nothing to wait for, so the answer is true.
    EXPECT_TRUE(clip->isSequenceEnded());
    clip->selectSequence("jump");
    EXPECT_FALSE(clip->isSequenceEnded());
    frames(2);
    EXPECT_FALSE(clip->isSequenceEnded());
    // The third step from 5 reaches 8, and the end frame itself already counts as ended. The
    // fourth step only stops the clip.
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_TRUE(clip->isSequenceEnded());
    frames(1);
    EXPECT_TRUE(clip->isSequenceEnded());
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, GoingToAFrameKeepsOnlyASequenceThatHoldsIt) {
    clip->play();
    clip->gotoAndStop(3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 3);

    clip->selectSequence("jump");
    // Frame 7 lies within 5 to 8, so "jump" stays selected; frame 2 lies outside and clears it.
    clip->gotoAndPlay(7);
    EXPECT_EQ(clip->sequenceName(), "jump");
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->sequenceName(), std::nullopt);

    // Frames outside 1 to 12 throw before anything changes, so the clip is still at 2 afterwards.
    EXPECT_THROW(clip->gotoAndPlay(0), RangeError);
    EXPECT_THROW(clip->gotoAndStop(13), RangeError);
    EXPECT_EQ(clip->currentFrame(), 2);
}

/// A filter that only tells what it was made from.
class MarkFilter : public Filter {
public:
    explicit MarkFilter(std::string kind) : kind(std::move(kind)) {}
    [[nodiscard]] std::string_view fragmentShader() const override { return "void main() {}"; }
    void setUniforms(FilterUniforms&) const override {}
    std::string kind;
};

TEST_F(MovieClipTest, AReplacementTakesThePartsPoseDepthAndFilter) {
    int made = 0;
    // The clip calls this to turn a keyframe's filter description into a filter. Counting the
    // calls shows whether it reuses the one it has.
    clip = make<MovieClip>(testing::walkerAnimation(), [&made](const Value& description) {
        ++made;
        return std::make_shared<MarkFilter>(description["type"].textOr(std::string_view{}));
    });
    journal->follow(*clip);
    clip->gotoAndStop(4);
    // Each part starts at the depth of its place in the list: body 0, arm 1, hat 2.
    EXPECT_EQ(childNames(), (Lines{"body", "arm", "hat"}));

    auto prop = make<Sprite>();
    prop->setPosition(3, 4); // the owner's own offset stays
    clip->setReplacement("arm", prop);
    EXPECT_EQ(clip->replacement("arm"), prop.get());
    // The clip poses this holder instead of the replacement, which is why `prop` keeps its own
    // position. The holder also takes over the part's name and its place among the children.
    DisplayObject* holder = prop->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parent(), clip.get());
    EXPECT_EQ(clip->partImage("arm")->parent(), nullptr);
    EXPECT_EQ(childNames(), (Lines{"body", "arm", "hat"}));
    EXPECT_EQ(prop->x(), 3);

    clip->gotoAndStop(5); // the arm turns and comes to the front
    // The arm's keyframe at frame 5 raises its depth to 5, above the hat's 2.
    EXPECT_EQ(childNames(), (Lines{"body", "hat", "arm"}));
    EXPECT_EQ(clip->childAt(2), holder);
    EXPECT_EQ(holder->x(), 10);
    // Keyframes give degrees, display objects take radians: 90 becomes half of pi.
    EXPECT_FLOAT_EQ(holder->rotation(), quarterTurn);
    EXPECT_EQ(holder->filter(), nullptr);

    clip->gotoAndStop(9); // half seen, through a filter
    EXPECT_EQ(holder->alpha(), 0.5f);
    ASSERT_NE(holder->filter(), nullptr);
    EXPECT_EQ(static_cast<MarkFilter&>(*holder->filter()).kind, "glow");
    // The arm's own image is off the display list but goes on receiving the filter, so it is up to
    // date when it comes back.
    EXPECT_EQ(holder->filter(), clip->partImage("arm")->filter());
    // The keyframe of frame 9 is still in force at 12 and at 10, so neither jump asks for a new
    // filter.
    clip->gotoAndStop(12);
    clip->gotoAndStop(10);
    EXPECT_EQ(made, 1); // the same description keeps its filter

    // Another replacement takes the place of the first; none gives the part its picture back.
    auto other = make<Sprite>();
    clip->setReplacement("arm", other);
    EXPECT_EQ(prop->parent(), nullptr);
    EXPECT_EQ(other->parent(), holder);
    // The image returns with the pose of the current frame, including its alpha of 0.5, without
    // waiting for the next frame.
    clip->setReplacement("arm", nullptr);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(clip->partImage("arm")->parent(), clip.get());
    EXPECT_EQ(clip->partImage("arm")->alpha(), 0.5f);
    EXPECT_EQ(childNames(), (Lines{"body", "hat", "arm"}));

    // A part the animation lacks: nothing happens.
    clip->setReplacement("leg", make<Sprite>());
    EXPECT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->replacement("leg"), nullptr);
    // The ends come from going to frames 4 and 12. No "stop" is told, because this clip never
    // played.
    EXPECT_EQ(journal->take(), (Lines{"end walk", "end wave", "end land"}));
}

TEST_F(MovieClipTest, TintsAllPartsTheListedOnesOrAllButThose) {
    clip->gotoAndStop(5); // the arm is keyed red here
    clip->setTint(0x808080);
    EXPECT_EQ(clip->partImage("body")->color(), 0x808080u);
    // Tint and keyed colour are multiplied channel by channel: 0x80 grey times 0xFF0000 leaves
    // 0x800000.
    EXPECT_EQ(clip->partImage("arm")->color(), 0x800000u);

    clip->setTint(0xFFFFFF);
    clip->setTint(0x00FF00, {"hat"});
    EXPECT_EQ(clip->partImage("hat")->color(), 0x00FF00u);
    EXPECT_EQ(clip->partImage("body")->color(), 0xFFFFFFu);

    // `true` turns the list round: all parts but the hat are tinted, and the hat keeps its earlier
    // green.
    clip->setTint(0x0000FF, {"hat"}, true);
    EXPECT_EQ(clip->partImage("hat")->color(), 0x00FF00u);
    EXPECT_EQ(clip->partImage("body")->color(), 0x0000FFu);
    EXPECT_EQ(clip->tint("arm"), 0x0000FFu);
    // Blue times the keyed red leaves no channel, hence black, although `tint` still gives the
    // plain blue. At frame 1 the arm is not keyed red and shows the blue in full.
    EXPECT_EQ(clip->partImage("arm")->color(), 0x000000u);
    clip->gotoAndStop(1); // a tint holds from frame to frame
    EXPECT_EQ(clip->partImage("arm")->color(), 0x0000FFu);
}

TEST_F(MovieClipTest, SmoothingReachesEveryPart) {
    clip->setSmoothing(TextureSmoothing::Trilinear);
    EXPECT_EQ(clip->smoothing(), TextureSmoothing::Trilinear);
    // The hat is hidden at frame 1 but has to take the setting too, or it would come on with the
    // old one at frame 3.
    for (const char* id : {"body", "arm", "hat"}) {
        EXPECT_EQ(clip->partImage(id)->smoothing(), TextureSmoothing::Trilinear) << id;
    }
}

} // namespace
} // namespace tovik
