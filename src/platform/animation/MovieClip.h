#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/motion/Animatable.h"
#include "platform/render/Texture.h"

namespace tovik {

class Filter;
class Image;
class Sprite;

/// A decoded cut-out animation on stage. Frames count from 1; the clip shows one frame at a time, each part as an
/// image posed by the timeline, and plays at its frame rate while something advances it: the shared animation clock,
/// which it joins when made, or its owner.
///
/// While it plays it runs through the selected sequence (or, with none selected, the whole timeline) and, past its
/// end, starts it over when looping, else stops. It tells what happens through events on itself: "play" and "stop"
/// when it starts and stops playing, "frame" each time the frame shown changes while it plays, and "sequenceEnd",
/// with the sequence's name as data, for every named sequence whose end frame it draws. A redraw for a replaced part
/// is silent: it reports no end.
class MovieClip : public DisplayObjectContainer, public Animatable {
public:
    static constexpr const char* PLAY = "play";
    static constexpr const char* STOP = "stop";
    static constexpr const char* FRAME = "frame";
    static constexpr const char* SEQUENCE_END = "sequenceEnd";
    /// Frames a second of an animation that does not give its own.
    static constexpr double DEFAULT_FPS = 30;

    /// Turns a keyframe's filter description into a filter; the clip makes one each time a part's description changes.
    using FilterMaker = std::function<std::shared_ptr<Filter>(const Value& description)>;

    /// Shows frame 1, stopped, not looping. Without a filter maker the timeline's filters are left out.
    explicit MovieClip(std::shared_ptr<const Animation> animation, FilterMaker filterMaker = {});

    [[nodiscard]] const Animation& animation() const { return *animation_; }
    [[nodiscard]] const std::shared_ptr<const Animation>& sharedAnimation() const { return animation_; }
    [[nodiscard]] int numFrames() const { return animation_->frameCount(); }
    /// From 1.
    [[nodiscard]] int currentFrame() const { return frame_; }

    /// Frames a second: the animation's own, else `DEFAULT_FPS`. Setting a rate that is not above 0 throws an
    /// argument error.
    [[nodiscard]] double fps() const { return fps_; }
    void setFps(double fps);

    /// Only an animation of more than one frame plays; "play" comes when it was not playing.
    void play();
    /// "stop" comes when it was playing.
    void stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    /// Moves the animation on by `seconds` while it plays, a frame for every 1 / fps seconds.
    void advanceTime(double seconds) override;
    /// Whether the shared animation clock advances the clip; an owner that advances it takes it off.
    [[nodiscard]] bool isOnSharedClock() const;
    void setOnSharedClock(bool on);

    /// Shows the sequence's start frame and plays on from there; true when the animation has it. A name the
    /// animation lacks clears the selection, as `clearSequence` does, and the frame stays.
    bool selectSequence(std::string_view name);
    /// From now on the whole timeline plays; the frame stays.
    void clearSequence();
    /// The selected sequence, or none.
    [[nodiscard]] const AnimationSequence* selectedSequence() const;
    [[nodiscard]] std::optional<std::string> sequenceName() const;
    /// True when no sequence is selected or the current frame is the selected sequence's end frame.
    [[nodiscard]] bool isSequenceEnded() const;
    /// A sequence of the animation by name, or none.
    [[nodiscard]] const AnimationSequence* findSequence(std::string_view name) const;

    /// Shows a frame (from 1) and plays on from it, or stops at it. A selected sequence that does not hold the frame
    /// is cleared. A frame outside the timeline throws a range error.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// The picture of the part with that id, posed by the timeline; none when the animation has no such part.
    [[nodiscard]] Image* partImage(std::string_view id) const;
    /// Draws `replacement` in place of the part, with the part's position, scale, rotation, skew, alpha, visibility,
    /// depth and filter; the replacement's own origin stands where the part's pivot stands. None gives the part its
    /// own picture back. An id that the animation lacks changes nothing. The frame is redrawn at once, silently.
    void setReplacement(std::string_view id, std::shared_ptr<DisplayObject> replacement);
    [[nodiscard]] DisplayObject* replacement(std::string_view id) const;

    /// Tints every part's picture (0xRRGGBB; white is none), or the listed parts, or all parts but the listed ones.
    void setTint(std::uint32_t color);
    void setTint(std::uint32_t color, const std::vector<std::string>& ids, bool allButListed = false);
    [[nodiscard]] std::uint32_t tint(std::string_view id) const;

    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing smoothing);

    /// The bounds of the parts that show.
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    /// Leaves the shared clock and disposes of the parts and replacements.
    void dispose() override;

protected:
    void created() override;

private:
    enum class Draw { Reported, Silent };
    struct Slot {
        std::shared_ptr<Image> image;
        std::shared_ptr<DisplayObject> replacement;
        /// Holds the replacement and takes the part's pose, so that the replacement keeps its own transform.
        std::shared_ptr<Sprite> holder;
        std::uint32_t tint = 0xFFFFFF;
        bool usesFilters = false;
        const Value* filterShown = nullptr;
        int depth = 0;
    };

    [[nodiscard]] DisplayObject& shown(const Slot& slot) const;
    [[nodiscard]] Slot* slotOf(std::string_view id);
    [[nodiscard]] const Slot* slotOf(std::string_view id) const;
    void startPlaying();
    void stopPlaying();
    void show(int frame, Draw draw);
    void applyFrame();
    void applyPart(std::size_t index);
    void orderByDepth();
    void checkFrame(int frame) const;

    std::shared_ptr<const Animation> animation_;
    FilterMaker filterMaker_;
    std::vector<Slot> slots_;
    /// The parts as drawn, bottom first, and room to sort them.
    std::vector<DisplayObject*> order_;
    std::vector<std::size_t> ranks_;
    int frame_ = 1;
    double fps_ = DEFAULT_FPS;
    double elapsed_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    std::optional<std::size_t> selected_;
    /// Counts the frames drawn, so that a report can tell when a listener has moved the clip on.
    std::uint64_t draws_ = 0;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace tovik
