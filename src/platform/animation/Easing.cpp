/*
 * Turns a share of the time between two keyframes into a share of the way, and maps easings to
 * their names and back through one table. `ease` computes "out" and "in-out" forms by mirroring
 * the "in" curve of the same family, so each family's formula stands once, in `easeIn`.
 */
#include "platform/animation/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tovik {
namespace {

constexpr std::array<std::pair<Easing, std::string_view>, 14> names{{
    {Easing::Linear, "linear"},
    {Easing::Step, "step"},
    {Easing::QuadIn, "quadIn"},
    {Easing::QuadOut, "quadOut"},
    {Easing::QuadInOut, "quadInOut"},
    {Easing::CubicIn, "cubicIn"},
    {Easing::CubicOut, "cubicOut"},
    {Easing::CubicInOut, "cubicInOut"},
    {Easing::SineIn, "sineIn"},
    {Easing::SineOut, "sineOut"},
    {Easing::SineInOut, "sineInOut"},
    {Easing::BackIn, "backIn"},
    {Easing::BackOut, "backOut"},
    {Easing::BackInOut, "backInOut"},
}};

// The usual overshoot of the back easings: about 10 % past the target.
constexpr float backOvershoot = 1.70158f;

// Defined for the "in" forms; anything else comes back as `t`. The back form dips below 0 before
// it rises: at t = 0.5 it gives 0.25 * (2.70158 * 0.5 - 1.70158), about -0.088.
float easeIn(Easing easing, float t) {
    switch (easing) {
    case Easing::QuadIn:
        return t * t;
    case Easing::CubicIn:
        return t * t * t;
    case Easing::SineIn:
        return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Easing::BackIn:
        return t * t * ((backOvershoot + 1) * t - backOvershoot);
    default:
        return t;
    }
}

/// The "out" and "in-out" forms are built from the "in" form of the same family.
Easing inFormOf(Easing easing) {
    switch (easing) {
    case Easing::QuadOut:
    case Easing::QuadInOut:
        return Easing::QuadIn;
    case Easing::CubicOut:
    case Easing::CubicInOut:
        return Easing::CubicIn;
    case Easing::SineOut:
    case Easing::SineInOut:
        return Easing::SineIn;
    case Easing::BackOut:
    case Easing::BackInOut:
        return Easing::BackIn;
    default:
        return easing;
    }
}

} // namespace

float ease(Easing easing, float t) {
    const Easing in = inFormOf(easing);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::Step:
        return t < 1 ? 0.0f : 1.0f;
    case Easing::QuadOut:
    case Easing::CubicOut:
    case Easing::SineOut:
    case Easing::BackOut:
        // The "in" curve turned half round: quadOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        return 1 - easeIn(in, 1 - t);
    case Easing::QuadInOut:
    case Easing::CubicInOut:
    case Easing::SineInOut:
    case Easing::BackInOut:
        // Two half-size copies meet at 0.5: quadInOut gives 0.125 at 0.25 and 0.875 at 0.75.
        return t < 0.5f ? easeIn(in, 2 * t) / 2 : 1 - easeIn(in, 2 - 2 * t) / 2;
    default:
        return easeIn(easing, t);
    }
}

std::string_view easingName(Easing easing) {
    for (const auto& [e, name] : names) {
        if (e == easing) {
            return name;
        }
    }
    // Reached only by a value that has no row in the table.
    return "linear";
}

std::optional<Easing> easingNamed(std::string_view name) {
    for (const auto& [e, n] : names) {
        if (n == name) {
            return e;
        }
    }
    // The match is exact, case included; the caller decides what an unknown name means.
    return std::nullopt;
}

} // namespace tovik
