#pragma once

#include <optional>
#include <string_view>

namespace tovik {

/// How a part moves from one keyframe to the next: the share of the way covered at each share of the time.
enum class Easing : unsigned char {
    Linear,
    /// Holds the keyframe's pose until the next keyframe.
    Step,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
};

/// The share of the way at share `t` of the time, both from 0 to 1 (the back easings overshoot).
[[nodiscard]] float ease(Easing easing, float t);
/// The name that animation descriptions use ("linear", "step", "quadIn", ...), and back.
[[nodiscard]] std::string_view easingName(Easing easing);
[[nodiscard]] std::optional<Easing> easingNamed(std::string_view name);

} // namespace tovik
