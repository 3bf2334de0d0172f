#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tovik {

/// How a tween's value moves from start to end: maps the run's elapsed fraction (0 to 1) to the fraction of the change
/// shown. Every curve starts at 0 and ends at 1; back and elastic curves overshoot on the way.
using EaseFunction = double (*)(double);

/// The easing curves by name. The plain "easeIn" family is cubic; "easeOutIn" runs the ease-out first, then the
/// ease-in.
enum class Ease : std::uint8_t {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
};

namespace easing {
double linear(double t);
double easeIn(double t);
double easeOut(double t);
double easeInOut(double t);
double easeOutIn(double t);
/// Overshoots by about 10 % (the usual back constant 1.70158).
double easeInBack(double t);
double easeOutBack(double t);
double easeInOutBack(double t);
double easeOutInBack(double t);
/// Amplitude 1, period 0.3 of the run.
double easeInElastic(double t);
double easeOutElastic(double t);
double easeInOutElastic(double t);
double easeOutInElastic(double t);
double easeInBounce(double t);
double easeOutBounce(double t);
double easeInOutBounce(double t);
double easeOutInBounce(double t);
double easeInQuad(double t);
double easeOutQuad(double t);
double easeInOutQuad(double t);
double easeInCubic(double t);
double easeOutCubic(double t);
double easeInOutCubic(double t);
double easeInSine(double t);
double easeOutSine(double t);
double easeInOutSine(double t);
double easeInExpo(double t);
double easeOutExpo(double t);
double easeInOutExpo(double t);
} // namespace easing

struct EaseEntry {
    std::string_view name;
    Ease ease;
    EaseFunction function;
};

/// Every curve under the name that content and code use for it, in the order of `Ease`.
inline constexpr std::array<EaseEntry, 29> easeTable{{
    {"linear", Ease::Linear, &easing::linear},
    {"easeIn", Ease::EaseIn, &easing::easeIn},
    {"easeOut", Ease::EaseOut, &easing::easeOut},
    {"easeInOut", Ease::EaseInOut, &easing::easeInOut},
    {"easeOutIn", Ease::EaseOutIn, &easing::easeOutIn},
    {"easeInBack", Ease::EaseInBack, &easing::easeInBack},
    {"easeOutBack", Ease::EaseOutBack, &easing::easeOutBack},
    {"easeInOutBack", Ease::EaseInOutBack, &easing::easeInOutBack},
    {"easeOutInBack", Ease::EaseOutInBack, &easing::easeOutInBack},
    {"easeInElastic", Ease::EaseInElastic, &easing::easeInElastic},
    {"easeOutElastic", Ease::EaseOutElastic, &easing::easeOutElastic},
    {"easeInOutElastic", Ease::EaseInOutElastic, &easing::easeInOutElastic},
    {"easeOutInElastic", Ease::EaseOutInElastic, &easing::easeOutInElastic},
    {"easeInBounce", Ease::EaseInBounce, &easing::easeInBounce},
    {"easeOutBounce", Ease::EaseOutBounce, &easing::easeOutBounce},
    {"easeInOutBounce", Ease::EaseInOutBounce, &easing::easeInOutBounce},
    {"easeOutInBounce", Ease::EaseOutInBounce, &easing::easeOutInBounce},
    {"easeInQuad", Ease::EaseInQuad, &easing::easeInQuad},
    {"easeOutQuad", Ease::EaseOutQuad, &easing::easeOutQuad},
    {"easeInOutQuad", Ease::EaseInOutQuad, &easing::easeInOutQuad},
    {"easeInCubic", Ease::EaseInCubic, &easing::easeInCubic},
    {"easeOutCubic", Ease::EaseOutCubic, &easing::easeOutCubic},
    {"easeInOutCubic", Ease::EaseInOutCubic, &easing::easeInOutCubic},
    {"easeInSine", Ease::EaseInSine, &easing::easeInSine},
    {"easeOutSine", Ease::EaseOutSine, &easing::easeOutSine},
    {"easeInOutSine", Ease::EaseInOutSine, &easing::easeInOutSine},
    {"easeInExpo", Ease::EaseInExpo, &easing::easeInExpo},
    {"easeOutExpo", Ease::EaseOutExpo, &easing::easeOutExpo},
    {"easeInOutExpo", Ease::EaseInOutExpo, &easing::easeInOutExpo},
}};

[[nodiscard]] constexpr EaseFunction easeFunction(Ease ease) {
    return easeTable[static_cast<std::size_t>(ease)].function;
}
[[nodiscard]] constexpr std::string_view easeName(Ease ease) {
    return easeTable[static_cast<std::size_t>(ease)].name;
}
/// The curve of that name, or none for a name that no curve has.
[[nodiscard]] constexpr std::optional<Ease> easeNamed(std::string_view name) {
    for (const EaseEntry& entry : easeTable) {
        if (entry.name == name) {
            return entry.ease;
        }
    }
    return std::nullopt;
}

} // namespace tovik
