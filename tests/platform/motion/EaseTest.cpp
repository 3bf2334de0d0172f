/*
 * Checks the easing curves as plain functions from a run's progress, 0 to 1, to a share of the
 * change. One test walks easeTable and looks each entry up by name, by enum value and by function;
 * the others reach the curves through easeFunction and compare sample points, symmetry and
 * direction. No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/motion/Ease.h"

namespace tovik {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndIsFoundByItsName) {
    for (const EaseEntry& entry : easeTable) {
        SCOPED_TRACE(std::string(entry.name));
        // Near rather than equal, so a curve built on sines or powers may miss its end values by
        // rounding.
        EXPECT_NEAR(entry.function(0.0), 0.0, 1e-12);
        EXPECT_NEAR(entry.function(1.0), 1.0, 1e-12);
        EXPECT_EQ(easeNamed(entry.name), entry.ease);
        EXPECT_EQ(easeName(entry.ease), entry.name);
        EXPECT_EQ(easeFunction(entry.ease), entry.function);
    }
    // An unknown name gives nullopt, not a default curve, so the caller has to choose what happens
    // then.
    EXPECT_EQ(easeNamed("easeOutWobble"), std::nullopt);
    EXPECT_EQ(easeNamed(""), std::nullopt);
}

TEST(Ease, ShapeAtPointsOfTheRun) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // The plain pair is cubic: 0.5 cubed is 0.125, and the ease-out gives 1 - 0.125. In-out curves
    // squeeze two halves together, so EaseInOut at 0.25 is half of EaseIn at 0.5, 0.0625. The Back
    // values fall below 0 and above 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::EaseIn, 0.5, 0.125},
        {Ease::EaseOut, 0.5, 0.875},
        {Ease::EaseInOut, 0.25, 0.0625},
        {Ease::EaseOutIn, 0.25, 0.4375},
        {Ease::EaseInQuad, 0.5, 0.25},
        {Ease::EaseOutQuad, 0.5, 0.75},
        {Ease::EaseOutCubic, 0.5, 0.875},
        {Ease::EaseInSine, 0.5, 1.0 - std::cos(std::numbers::pi / 4.0)},
        {Ease::EaseOutSine, 0.5, std::sin(std::numbers::pi / 4.0)},
        {Ease::EaseInExpo, 0.5, 0.03125},
        {Ease::EaseOutExpo, 0.5, 0.96875},
        {Ease::EaseInBack, 0.5, -0.0876975},
        {Ease::EaseOutBack, 0.5, 1.0876975},
        {Ease::EaseOutBounce, 0.5, 0.765625},
        {Ease::EaseInBounce, 0.5, 0.234375},
        // The elastic ease-out overshoots by a half at a tenth of the run and then rings down.
        {Ease::EaseOutElastic, 0.1, 1.25},
        {Ease::EaseOutElastic, 0.5, 1.015625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(easeFunction(c.ease)(c.t), c.expected, 1e-7);
    }
}

TEST(Ease, InOutCurvesArePointSymmetricAndEaseInMirrorsEaseOut) {
    const std::pair<Ease, Ease> mirrors[] = {
        {Ease::EaseIn, Ease::EaseOut},
        {Ease::EaseInQuad, Ease::EaseOutQuad},
        {Ease::EaseInSine, Ease::EaseOutSine},
        {Ease::EaseInExpo, Ease::EaseOutExpo},
        {Ease::EaseInBack, Ease::EaseOutBack},
        {Ease::EaseInElastic, Ease::EaseOutElastic},
        {Ease::EaseInBounce, Ease::EaseOutBounce},
    };
    const Ease inOut[] = {Ease::EaseInOut,     Ease::EaseInOutQuad,    Ease::EaseInOutSine,  Ease::EaseInOutExpo,
                          Ease::EaseInOutBack, Ease::EaseInOutElastic, Ease::EaseInOutBounce};
    // The steps 0.05, 0.15 and so on pass around 0.5, so t and 1 - t lie in different halves of
    // the in-out curves.
    for (double t = 0.05; t < 1.0; t += 0.1) {
        for (const auto& [in, out] : mirrors) {
            // An ease-in is its ease-out turned by half a circle: at 0.5 the bounce pair gives
            // 0.234375 and 1 - 0.765625.
            EXPECT_NEAR(easeFunction(in)(t), 1.0 - easeFunction(out)(1.0 - t), 1e-9) << easeName(in) << " at " << t;
        }
        for (const Ease ease : inOut) {
            EXPECT_NEAR(easeFunction(ease)(t) + easeFunction(ease)(1.0 - t), 1.0, 1e-9)
                << easeName(ease) << " at " << t;
        }
    }
}

TEST(Ease, PlainCurvesNeverTurnBack) {
    // The Back curves are left out because they overshoot: EaseOutBack is at 1.0876975 halfway and
    // has to come back to 1.
    const Ease rising[] = {Ease::Linear,      Ease::EaseIn,      Ease::EaseOut,       Ease::EaseInOut,
                           Ease::EaseInQuad,  Ease::EaseOutQuad, Ease::EaseInOutQuad, Ease::EaseInSine,
                           Ease::EaseOutSine, Ease::EaseInExpo,  Ease::EaseOutExpo,   Ease::EaseInOutExpo};
    for (const Ease ease : rising) {
        double last = 0.0;
        for (int i = 1; i <= 100; ++i) {
            // Dividing the integer makes the last sample exactly 1.0, which adding up 0.01 would
            // not promise.
            const double value = easeFunction(ease)(i / 100.0);
            EXPECT_GE(value, last) << easeName(ease) << " at " << i / 100.0;
            last = value;
        }
    }
}

} // namespace
} // namespace tovik
