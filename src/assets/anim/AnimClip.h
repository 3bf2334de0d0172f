#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class Animation;
class Event;
class MovieClip;

/// The game's animated character or effect: one decoded animation shown through a movie clip, with a queue of
/// named sequences that play one after another and say "typeSequenceStart" and "typeSequenceEnd" with their names.
/// Parts of the animation can be drawn as other display objects (a hero holds the real bubble this way) and tinted.
/// The clip runs on the shared animation clock, or, made with `juggle`, is advanced by its owner.
///
/// It passes on its movie clip's "play", "stop" and "frame" as its own.
class AnimClip : public Sprite, public Animatable {
public:
    static constexpr const char* EVENT_SEQUENCE_START = "typeSequenceStart";
    static constexpr const char* EVENT_SEQUENCE_END = "typeSequenceEnd";
    static constexpr const char* EVENT_PLAY = "play";
    static constexpr const char* EVENT_STOP = "stop";
    static constexpr const char* EVENT_FRAME = "frame";

    /// Starts playing the whole timeline once from frame 1. Made by `make<AnimClip>(animation, juggle)`.
    explicit AnimClip(std::shared_ptr<const Animation> timeline, bool juggle = false);

    /// Plays a named sequence now when `forced`, or when nothing waits and the current sequence has ended; else
    /// queues it behind the ones that wait. Without a name the whole timeline plays on from the current frame.
    /// Throws "AnimClip has no sequence: <name>" for a name that the animation lacks.
    virtual void play(std::optional<std::string> sequence = std::nullopt, bool forced = true);
    /// Empties the queue and plays on from a frame (from 1); a selected sequence stays only if it holds the frame.
    void playFromFrame(int frameNumber);
    /// Stops, or shows frame 1 and stops; the queue stays.
    void stop();
    void reset();

    [[nodiscard]] bool hasSequence(std::string_view sequence) const;
    /// Draws the part as `replacer` from now on; an empty sprite shows nothing there.
    void setReplacer(std::string_view id, std::shared_ptr<DisplayObject> replacer);
    /// Tints every part (0xRRGGBB), the listed parts, or all parts but the listed ones.
    void colorize(std::uint32_t color, const std::optional<std::vector<std::string>>& ids = std::nullopt,
                  bool except = false);

    [[nodiscard]] bool loop() const;
    void setLoop(bool loop);
    [[nodiscard]] double fps() const;
    void setFps(double fps);
    /// The selected sequence's name, or none.
    [[nodiscard]] std::optional<std::string> sequence() const;
    [[nodiscard]] bool isPlaying() const;
    /// The names that play and wait, the playing one first.
    [[nodiscard]] const std::vector<std::string>& queue() const { return queue_; }
    [[nodiscard]] bool juggle() const { return juggle_; }
    [[nodiscard]] MovieClip& inner() const { return *inner_; }
    [[nodiscard]] const std::shared_ptr<const Animation>& timeline() const { return timeline_; }

    /// For a clip made with `juggle` only: moves it on by `time` seconds. Throws an illegal-operation error on a
    /// clip of the shared clock, which must not be advanced twice.
    void advanceTime(double time) override;

    void dispose() override;

protected:
    void created() override;

private:
    void startSequence(const std::optional<std::string>& sequence);
    void onInnerPlay();
    void onInnerStop();
    void onInnerFrame();
    void onSequenceEnd();
    void raise(const char* type, const std::string& sequence);

    std::shared_ptr<const Animation> timeline_;
    std::shared_ptr<MovieClip> inner_;
    bool juggle_;
    std::vector<std::string> queue_;
    /// Counts the starts, so that an end report can tell when a listener has started something else.
    std::uint64_t starts_ = 0;
};

} // namespace tovik
