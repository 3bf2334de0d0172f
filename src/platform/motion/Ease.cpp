/*
 * Maps progress t, meant to run from 0 to 1, to eased progress that starts at 0 and ends at 1. The
 * families are built from an in curve and an out curve, and joined() puts two such curves together
 * at half scale for combined ones. The back and elastic curves leave the 0 to 1 range on the way,
 * and callers get those values unclamped.
 */
#include "platform/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace tovik {
namespace {

// Checked at compile time: entry i must hold the curve whose enum value is i, so that an Ease can
// serve as an index into the table.
constexpr bool tableFollowsEnum() {
    for (std::size_t i = 0; i < easeTable.size(); ++i) {
        if (static_cast<std::size_t>(easeTable[i].ease) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsEnum(), "easeTable must list the curves in the order of Ease");

constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 0.3;

// The first half of the run shows `first` compressed, the second half `second`.
double joined(EaseFunction first, EaseFunction second, double t) {
    // easeInOut(0.25) is 0.5 * easeIn(0.5) = 0.0625. The halves meet at 0.5 only if `first` ends
    // on 1 and `second` starts on 0.
    return t < 0.5 ? 0.5 * first(2.0 * t) : 0.5 * second(2.0 * t - 1.0) + 0.5;
}

} // namespace

namespace easing {

double linear(double t) {
    return t;
}
double easeIn(double t) {
    return t * t * t;
}
double easeOut(double t) {
    const double u = t - 1.0;
    return u * u * u + 1.0;
}
double easeInOut(double t) {
    return joined(easeIn, easeOut, t);
}
double easeOutIn(double t) {
    return joined(easeOut, easeIn, t);
}

double easeInBack(double t) {
    // Negative until t passes about 0.63: at 0.5 it gives about -0.088, a pull backwards before
    // the run.
    return t * t * ((backOvershoot + 1.0) * t - backOvershoot);
}
double easeOutBack(double t) {
    const double u = t - 1.0;
    return u * u * ((backOvershoot + 1.0) * u + backOvershoot) + 1.0;
}
double easeInOutBack(double t) {
    return joined(easeInBack, easeOutBack, t);
}
double easeOutInBack(double t) {
    return joined(easeOutBack, easeInBack, t);
}

double easeInElastic(double t) {
    // The formula gives about -0.0005 at 0, so the ends are returned directly.
    if (t <= 0.0 || t >= 1.0) {
        return t;
    }
    const double u = t - 1.0;
    return -std::pow(2.0, 10.0 * u) * std::sin((u - elasticPeriod / 4.0) * 2.0 * std::numbers::pi / elasticPeriod);
}
double easeOutElastic(double t) {
    // Here the formula would end near 1.0005 instead of 1.
    if (t <= 0.0 || t >= 1.0) {
        return t;
    }
    return std::pow(2.0, -10.0 * t) * std::sin((t - elasticPeriod / 4.0) * 2.0 * std::numbers::pi / elasticPeriod) +
           1.0;
}
double easeInOutElastic(double t) {
    return joined(easeInElastic, easeOutElastic, t);
}
double easeOutInElastic(double t) {
    return joined(easeOutElastic, easeInElastic, t);
}

double easeOutBounce(double t) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Four parabolas of equal steepness, each shifted to its own low point; neighbours meet at 1.
    // At t = 0.5 the second one applies and gives about 0.0156 + 0.75 = 0.7656.
    if (t < 1.0 / p) {
        return s * t * t;
    }
    if (t < 2.0 / p) {
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}
double easeInBounce(double t) {
    // The out curve run backwards and upside down: at 0.5 it gives 1 - 0.7656 = 0.2344.
    return 1.0 - easeOutBounce(1.0 - t);
}
double easeInOutBounce(double t) {
    return joined(easeInBounce, easeOutBounce, t);
}
double easeOutInBounce(double t) {
    return joined(easeOutBounce, easeInBounce, t);
}

double easeInQuad(double t) {
    return t * t;
}
double easeOutQuad(double t) {
    return t * (2.0 - t);
}
double easeInOutQuad(double t) {
    return joined(easeInQuad, easeOutQuad, t);
}
double easeInCubic(double t) {
    return easeIn(t);
}
double easeOutCubic(double t) {
    return easeOut(t);
}
double easeInOutCubic(double t) {
    return easeInOut(t);
}

double easeInSine(double t) {
    // cos(pi / 2) is not quite 0 in doubles; the curve must end on 1.
    return t >= 1.0 ? 1.0 : 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double easeOutSine(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}
double easeInOutSine(double t) {
    // Needs no joined(): half a cosine wave already eases at both ends.
    return 0.5 * (1.0 - std::cos(t * std::numbers::pi));
}

double easeInExpo(double t) {
    // The power is about 0.001 at 0, not 0, so the start is pinned; easeOutExpo pins its end for
    // the same reason.
    return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
}
double easeOutExpo(double t) {
    return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}
double easeInOutExpo(double t) {
    return joined(easeInExpo, easeOutExpo, t);
}

} // namespace easing
} // namespace tovik
