// The star bar across the levels of one run: the in-game frame and its bar are made once, and each level's score
// model must reach the bar to empty it and to give it its own marks.
#include "JourneySupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovik::testing {
namespace {

int litMarks(const Value& state) {
    int lit = 0;
    for (const Value& mark : state["starBar"]["marks"].items()) {
        lit += mark["lit"].boolOr(false) ? 1 : 0;
    }
    return lit;
}

TEST_F(Journey, EachLevelOfARunStartsItsStarBarDarkWithItsOwnMarksAndAStarLightsAsTheFillPassesItsMark) {
    const DriveRun run = drive(journey("two_levels_stars.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_GE(run.states.size(), 3u);
    const Value& firstEnd = run.states[0];
    const Value& start = run.states[1];
    EXPECT_EQ(firstEnd["field"]["status"].textOr(""), "good");
    EXPECT_GT(litMarks(firstEnd), 0) << "the first level's win lit its stars";

    const Value& stars = start["field"]["stars"];
    ASSERT_EQ(stars.size(), 3u);
    ASSERT_NE(json::stringify(stars), json::stringify(firstEnd["field"]["stars"]))
        << "the two levels need thresholds of their own to tell the marks apart";
    const double top = stars[2].numberOr(0);
    ASSERT_GT(top, 0);
    const Value& bar = start["starBar"];
    ASSERT_EQ(bar["marks"].size(), 3u);
    EXPECT_EQ(bar["fill"].numberOr(-1), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(bar["marks"][i]["lit"].boolOr(true)) << "star " << i + 1 << " lit at the second level's start";
        EXPECT_NEAR(bar["marks"][i]["at"].numberOr(-1), stars[i].numberOr(0) / top * 100, 0.051)
            << "star " << i + 1 << " stands at the last level's threshold";
    }

    // After each shot, once the fill has come to the points: a star is lit exactly when the fill has passed its mark.
    int settled = 0;
    for (std::size_t s = 2; s < run.states.size(); ++s) {
        const Value& state = run.states[s];
        ASSERT_TRUE(state["errors"].empty()) << json::stringify(state["errors"]);
        if (state["field"].isNull()) {
            continue;
        }
        const double points = state["field"]["points"].numberOr(0);
        const double fill = state["starBar"]["fill"].numberOr(-1);
        if (std::abs(fill - std::round(points / top * 1000) / 10) > 0.051) {
            continue;
        }
        ++settled;
        for (std::size_t i = 0; i < 3; ++i) {
            const Value& mark = state["starBar"]["marks"][i];
            const double at = mark["at"].numberOr(-1);
            const bool lit = mark["lit"].boolOr(false);
            EXPECT_EQ(lit, points > stars[i].numberOr(0)) << "star " << i + 1 << " at " << points << " points";
            EXPECT_TRUE(lit ? fill >= at : fill <= at)
                << "star " << i + 1 << (lit ? " lit" : " grey") << " with the fill at " << fill << " % and its mark at "
                << at << " %";
        }
    }
    EXPECT_GE(settled, 4);
    const Value& last = run.states.back();
    EXPECT_EQ(last["field"]["status"].textOr(""), "good") << "the second level is won within the script's shots";
    EXPECT_GT(litMarks(last), 0);
}

} // namespace
} // namespace tovik::testing
