#pragma once

#include <cmath>
#include <cstdint>

namespace tovik {

/// The game steps 60 times a second on any display; a frame is one such step.
inline constexpr double framesPerSecond = 60.0;
inline constexpr double frameSeconds = 1.0 / framesPerSecond;

/// What a delay or a duration on the animation clock is counted in.
enum class TimeUnit : std::uint8_t { Seconds, Frames };

/// A span of time on the animation clock: seconds, or frames of the game's fixed step (fractions allowed).
struct Duration {
    double amount = 0.0;
    TimeUnit unit = TimeUnit::Seconds;

    [[nodiscard]] static constexpr Duration seconds(double amount) { return {amount, TimeUnit::Seconds}; }
    [[nodiscard]] static constexpr Duration frames(double amount) { return {amount, TimeUnit::Frames}; }
    friend constexpr bool operator==(const Duration&, const Duration&) = default;
};

/// The time that has passed for one tween or delayed call since it began, in its own unit. Seconds flow on; frames
/// are counted whole, so a frame-counted motion moves only when another step of 1/60 s has passed.
class ElapsedTime {
public:
    explicit ElapsedTime(TimeUnit unit = TimeUnit::Seconds) : unit_(unit) {}

    void advance(double seconds) { seconds_ += seconds; }
    void restart(TimeUnit unit) {
        unit_ = unit;
        seconds_ = 0.0;
    }
    [[nodiscard]] TimeUnit unit() const { return unit_; }

    /// Seconds, or whole frames.
    [[nodiscard]] double value() const {
        // Sixty steps of 1/60 s add up to a hair below one second; the tolerance keeps them a whole second.
        return unit_ == TimeUnit::Frames ? std::floor(seconds_ * framesPerSecond + 1e-6) : seconds_;
    }
    /// Whether `mark` (in the same unit) has come.
    [[nodiscard]] bool reached(double mark) const { return value() + 1e-9 >= mark; }

private:
    TimeUnit unit_;
    double seconds_ = 0.0;
};

/// A delay or duration that a caller gave: not a number and negative values count as 0.
[[nodiscard]] inline double sanitizedSpan(double amount) {
    return amount > 0.0 ? amount : 0.0;
}

} // namespace tovik
