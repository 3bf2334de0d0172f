#pragma once

#include "field/GameScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tovik {

/// A complete play field with no window and no level controller around it, stepped a frame at a time: what the bot
/// plays on when it runs a level by itself. It notes the events to which a controller would answer with a dialog.
/// Its field keeps the time of its own frames, 60 to a second however fast they are stepped, so that a seed plays
/// the same game on every machine and in every build.
class HeadlessField {
public:
    /// A wait that runs this many frames has failed, as the driver's does.
    static constexpr int kWaitFrames = 7200;

    HeadlessField(const LevelFile& level, std::uint64_t seed);
    ~HeadlessField();
    HeadlessField(const HeadlessField&) = delete;
    HeadlessField& operator=(const HeadlessField&) = delete;

    [[nodiscard]] GameScene& scene() { return *scene_; }
    /// The cannon can fire.
    [[nodiscard]] bool armed() const;
    /// Why play cannot go on without a controller: "no_shots", "flower", "counter", or empty.
    [[nodiscard]] const std::string& stop() const { return stop_; }
    /// The field's end reason, the stop, or empty while the level runs on.
    [[nodiscard]] std::string status() const;

    void frames(int count);
    /// Runs until the cannon is armed or the level ends or stops; false when neither came in `kWaitFrames`.
    bool untilArmed();
    /// Aims along `direction` from the cannon with a finger in the aim zone and releases; false when the cannon
    /// did not fire.
    bool fire(Point direction);

private:
    Random random_;
    ManualClock clock_;
    // What the frames so far left over of a millisecond, in sixtieths: 60 frames make a second exactly.
    int carry_ = 0;
    std::string stop_;
    Ref<GameScene> scene_;
};

} // namespace tovik
