/*
 * Checks the boosters from the press that loads one into the cannon to the moment the cannon is
 * armed again. Most of the tests build a field from level text, load a booster by a press or as a
 * start ball, fire at the ceiling and step frames. The count of armings is read before the shot
 * and compared afterwards, since a shot must re-arm the cannon exactly once however many ways it
 * could end. Stock, queue, shot counter and raised events show whether a press was spent.
 */
#include "KindsFixture.h"
#include "field/boosters/PerkBubbles.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <optional>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::BoosterField;
using testing::bubbleAt;

// Fills the cells a test does not care about.
constexpr const char* hc = R"(type="honeycomb")";

/// A ceiling row of honeycomb with the given cells replaced, so that no shot here clears the ceiling.
std::vector<std::string> ceiling(const std::vector<std::pair<int, const char*>>& cells) {
    // Eleven cells, so a column must be 0 to 10: the index below is not checked. If a column is
    // given twice, the last one wins.
    std::vector<std::string> row(11, hc);
    for (const auto& [column, ball] : cells) {
        row[static_cast<std::size_t>(column)] = ball;
    }
    return row;
}

// Makes the start balls in firing order: {"0", "1"} puts "0" first in the cannon and "1" behind it
// as the alternate.
std::string starts(std::initializer_list<const char*> types) {
    std::string text;
    for (const char* type : types) {
        text += std::string("<ball type=\"") + type + "\"/>";
    }
    return text;
}

TEST(Boosters, APressReplacesTheFirstBubbleAndKeepsTheLastShot) {
    struct Case {
        int shots;
        const char* start;
        int shotsAfter;
        std::vector<std::string> queue;
    };
    // With one shot left, the "0" is also the last shot, so it moves behind the penguin and is not
    // lost. With three, the "0" is replaced and the "1" stays second. Either way the counter rises
    // by one, 1 to 2 and 3 to 4.
    for (const Case& c : {Case{1, R"(<ball type="0"/>)", 2, {"penguin", "0"}},
                          Case{3, R"(<ball type="0"/><ball type="1"/>)", 4, {"penguin", "1"}}}) {
        BoosterField f(ballsLevel({ceiling({{0, R"(type="0")"}, {1, R"(type="1")"}})}, c.shots, c.start));
        ASSERT_EQ(f.scene->cannonBallsCounter(), c.shots);
        f.scene->usePerk_TMP("penguin");
        EXPECT_EQ(f.scene->cannonBallsCounter(), c.shotsAfter) << c.shots;
        EXPECT_EQ(f.queue(), c.queue) << c.shots;
        EXPECT_EQ(f.stock("penguin"), 2);
        EXPECT_EQ(f.count(GameSceneEvent::USE_BOOSTER), 1);
    }
}

TEST(Boosters, PressesThatDoNothingSpendNothing) {
    // The last argument stocks one of each booster, so the second penguin press finds none.
    BoosterField f(ballsLevel({ceiling({{0, R"(type="0")"}, {1, R"(type="1")"}})}, 5, starts({"0", "1"})), 1);
    f.scene->usePerk_TMP("penguin");
    f.scene->usePerk_TMP("crab"); // a penguin is first: nothing
    EXPECT_EQ(f.stock("crab"), 1);
    f.scene->usePerk_TMP("penguin"); // none left: the player is offered one
    EXPECT_EQ(f.count(GameSceneEvent::BUY_BOOSTER), 1);
    EXPECT_EQ(f.count(GameSceneEvent::USE_BOOSTER), 1);
    EXPECT_EQ(f.queue(), (std::vector<std::string>{"penguin", "1"}));
    // Five shots and the one added by the first press; the two later presses add none.
    EXPECT_EQ(f.scene->cannonBallsCounter(), 6);
}

TEST(Boosters, TheToadNeverShowsTheAlternateColourAndDrawsAgainWhenPressedAgain) {
    // The field holds three colours and the alternate is "1", so the toad can show only "0" or
    // "2". Each further press must therefore switch between those two. Ten in stock cover the
    // first press and the five in the loop, which makes six uses.
    BoosterField f(
        ballsLevel({ceiling({{0, R"(type="0")"}, {1, R"(type="1")"}, {2, R"(type="2")"}})}, 5, starts({"0", "1"})), 10);
    f.scene->usePerk_TMP("toad");
    auto* toad = dynamic_cast<RandomFrogBubble*>(f.scene->cannon().first().get());
    ASSERT_NE(toad, nullptr);
    EXPECT_NE(toad->currentType(), "1");
    for (int i = 0; i < 5; ++i) {
        const auto before = toad->currentType();
        f.scene->usePerk_TMP("toad");
        EXPECT_NE(toad->currentType(), before);
        EXPECT_NE(toad->currentType(), "1");
    }
    EXPECT_EQ(f.count(GameSceneEvent::USE_BOOSTER), 6);

    // The aim line shows the toad's colour whenever it is first, also after swaps.
    EXPECT_EQ(f.scene->spinner().colorKey(), toad->currentType());
    // The swap brings the "1" to the front, and the second swap brings the toad back with the
    // colour it had.
    f.scene->changeBubbles();
    EXPECT_EQ(f.scene->spinner().colorKey(), "1");
    f.scene->changeBubbles();
    EXPECT_EQ(f.scene->spinner().colorKey(), toad->currentType());
}

TEST(Boosters, TheToadOnAOneColourFieldIsRefusedWithNothingSpent) {
    // The only colour on the field is also the alternate's, so once that is ruled out the toad has
    // nothing left to show.
    BoosterField f(ballsLevel({ceiling({{0, R"(type="0")"}})}, 5, starts({"0", "0"})));
    f.scene->usePerk_TMP("toad");
    EXPECT_EQ(f.stock("toad"), 3);
    EXPECT_EQ(f.count(GameSceneEvent::USE_BOOSTER), 0);
    EXPECT_EQ(f.queue(), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(f.scene->cannonBallsCounter(), 5);
}

TEST(Boosters, AToadLandsAsItsColourOnlyInAGroupAndNeverFromTheCeiling) {
    struct Case {
        const char* under;
        std::size_t gridAfter;
    };
    // Beside a single bubble of its colour, or beside none, it is taken away at once; under a gap it meets the
    // ceiling.
    for (const Case& c : {Case{R"(type="0")", 11}, Case{hc, 11}, Case{"-", 10}}) {
        // Column 5 is what the shot meets. The row starts with 11 bubbles, or 10 when that cell is
        // a gap, and the size must not change: a toad and one "0" make only two of a colour, too
        // few to stay.
        BoosterField f(
            ballsLevel({ceiling({{0, R"(type="1")"}, {1, R"(type="0")"}, {5, c.under}})}, 5, starts({"0", "1"})));
        f.scene->usePerk_TMP("toad"); // it shows "0": never the alternate's colour
        ASSERT_EQ(f.queue().front(), "toad");
        const auto armings = f.scene->shot().armings();
        f.fireAt({320, 0});
        // Stops at the first new arming, so the grid is measured as the shot ends; the 400 frames
        // keep a shot that never ends from hanging the test.
        for (int i = 0; i < 400 && f.scene->shot().armings() == armings; ++i) {
            f.frames(1);
        }
        EXPECT_EQ(f.scene->shot().armings(), armings + 1) << c.under;
        EXPECT_EQ(f.scene->grid().size(), c.gridAfter) << c.under;
    }
}

TEST(Boosters, ABoosterThatMeetsACactusChecksTheShotsEndOnceAfterAllItsPops) {
    for (const char* perk : {"crab", "penguin"}) {
        // The perk is a start ball here, so it is first in the cannon without a press and no stock
        // is involved.
        BoosterField f(ballsLevel({ceiling({{4, R"(type="0")"}, {5, R"(type="cactus")"}, {6, R"(type="1")"}})}, 2,
                                  starts({perk, "0"})));
        const auto armings = f.scene->shot().armings();
        f.fireAt({320, 0});
        ASSERT_EQ(f.count(GameSceneEvent::FIRE), 1);
        // Stays empty until the first new arming, which tells a cannon that never re-armed from
        // one that re-armed too early.
        std::optional<bool> armedAfterThePops;
        for (int i = 0; i < 400; ++i) {
            f.frames(1);
            if (!armedAfterThePops && f.scene->shot().armings() > armings) {
                // Sampled once, on the first frame that shows the arming: by then popping must be
                // over and the cactus gone from column 5. The loop still runs its full length, so
                // that a second arming would show in the last check.
                armedAfterThePops = !f.scene->matcher().popping() && bubbleAt(*f.scene, 0, 5) == nullptr;
            }
        }
        ASSERT_TRUE(armedAfterThePops.has_value()) << perk << " never re-armed";
        EXPECT_TRUE(*armedAfterThePops) << perk;
        EXPECT_EQ(f.scene->shot().armings(), armings + 1) << perk;
    }
}

TEST(Boosters, ACrabKnocksDownWhatItTouchesAndEndsOnceAtItsLimit) {
    BoosterField f(
        ballsLevel({ceiling({{4, R"(type="0")"}, {5, R"(type="1")"}, {6, R"(type="2")"}})}, 5, starts({"0", "0"})));
    f.scene->usePerk_TMP("crab");
    const auto armings = f.scene->shot().armings();
    f.fireAt({320, 0});
    for (int i = 0; i < 400 && f.scene->shot().armings() == armings; ++i) {
        f.frames(1);
    }
    EXPECT_EQ(f.scene->shot().armings(), armings + 1);
    EXPECT_EQ(bubbleAt(*f.scene, 0, 5), nullptr);
    // Goes on well past the crab's end, to give a second arming time to happen and fallen bubbles
    // time to leave the live objects.
    f.frames(300);
    EXPECT_EQ(f.scene->shot().armings(), armings + 1) << "re-armed once";
    EXPECT_TRUE(f.scene->liveObjects().empty());
}

TEST(Boosters, ACrabEndsByLogicOnceWhenItsLimitAndItsTimeRunOutTogether) {
    testing::KindsScope kinds;
    auto clock = std::make_shared<ManualClock>(0);
    // The crab's lifetime is read from the installed clock, so a clock moved by hand makes the
    // expiry exact.
    Clock::install(clock);
    auto crab = std::dynamic_pointer_cast<CrabBubble>(BubbleFactory::getBallFromXML(BallSpec("crab")));
    ASSERT_NE(crab, nullptr);
    int ended = 0;
    crab->addEventListener(BubbleFriendEvent::DESTROY_BY_LOGIC, crab.get(), [&](Event&) { ++ended; });
    // Ten seconds pass before any touch and must not count, though two are enough to end the crab
    // after it has touched something.
    clock->advance(10'000);
    EXPECT_TRUE(crab->runDestructionChecks()) << "the lifetime starts at the first touch";
    crab->plusCollision();
    EXPECT_TRUE(crab->runDestructionChecks());
    crab->plusCollision();
    // Now the second touch and the elapsed two seconds both call for the end. The first check
    // raises the event, and the repeated check still answers false but must not raise it again, so
    // the count stays at one.
    clock->advance(2'000);
    EXPECT_FALSE(crab->runDestructionChecks());
    EXPECT_FALSE(crab->runDestructionChecks());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(crab->mode(), BubbleMode::DESTROY_BY_LOGIC);
    // The clock is shared by the whole process, so the system one is put back for the tests that
    // follow.
    Clock::install(std::make_shared<SystemClock>());
}

TEST(Boosters, APenguinEndsOnceAtAnObstacleOrOutOfItsArea) {
    struct Case {
        const char* at;
        bool reaches;
    };
    // The hive and the honeycomb stop the penguin and are still in column 5 afterwards, while the
    // plain ball is knocked out and the penguin flies on out of its area.
    for (const Case& c : {Case{R"(type="hive" counter="3")", true}, Case{hc, true}, Case{R"(type="0")", false}}) {
        BoosterField f(ballsLevel({ceiling({{5, c.at}, {4, R"(type="1")"}})}, 5, starts({"0", "0"})));
        f.scene->usePerk_TMP("penguin");
        const auto armings = f.scene->shot().armings();
        f.fireAt({320, 0});
        // A fixed run rather than a wait for the arming, so that a second one would be counted
        // too.
        f.frames(600);
        EXPECT_FALSE(f.scene->shot().inFlight()) << c.at;
        EXPECT_EQ(f.scene->shot().armings(), armings + 1) << c.at;
        EXPECT_EQ(bubbleAt(*f.scene, 0, 5) != nullptr, c.reaches) << c.at;
    }
}

} // namespace
} // namespace tovik
