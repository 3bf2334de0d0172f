#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tovik {

/// The field's own clock of frames: calls and linear tweens counted in whole frames, all owned by the field and
/// cancelled with it. A delay of 0 or of half a frame runs on the next frame; 8.7 frames run on the ninth.
class FrameTimeline {
public:
    using Id = std::uint64_t;

    Id after(double frames, std::function<void()> call);
    /// Calls `update` with the progress 0..1 on each of the next frames; the last frame gives 1 and then `complete`.
    Id tween(double frames, std::function<void(double)> update, std::function<void()> complete = {});
    void cancel(Id id);
    /// Cancels everything pending.
    void clear();

    /// Advances one frame and runs what falls due, in the order it was asked for.
    void tick();
    [[nodiscard]] std::uint64_t frame() const { return frame_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        std::uint64_t start;
        std::uint64_t due;
        double frames;
        std::function<void()> call;
        std::function<void(double)> update;
    };
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
    Id nextId_ = 1;
};

} // namespace tovik
