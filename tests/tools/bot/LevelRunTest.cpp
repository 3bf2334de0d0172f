/*
 * Plays whole levels with the bot through playLevel and checks how the games end: won with a star,
 * repeatable for a seed, unaffected by the clock, or lost with the right status. The tests lean on
 * process-wide state, namely the skin and bubble kinds that GameSetUp installs and the current
 * Clock. GameSetUp therefore has to come before the first level is loaded and outlive the last
 * game, and a test that swaps the clock has to put the system one back.
 */
#include "bot/LevelRun.h"
#include "BotFixture.h"
#include "platform/core/Clock.h"

#include <memory>

namespace tovik::testing {

TEST(LevelRun, WinsTheFirstTenLevelsOnEverySeed) {
    GameSetUp setUp;
    for (int number = 1; number <= 10; ++number) {
        const auto level = shippedLevel(number);
        for (std::uint64_t seed : {1, 2, 3}) {
            const auto outcome = playLevel(level, seed);
            EXPECT_TRUE(outcome.won) << "level " << number << " seed " << seed << ": " << outcome.status << " after "
                                     << outcome.shotsUsed << " of " << level.cannonBalls << " shots, " << outcome.points
                                     << " points";
            EXPECT_GE(outcome.stars, 1) << "level " << number << " seed " << seed;
        }
    }
}

// Level and seed are the only inputs, so a difference here means that something else, such as
// state left by the first game, reached the second.
TEST(LevelRun, TheSameSeedPlaysTheSameGame) {
    GameSetUp setUp;
    const auto level = shippedLevel(6);
    const auto first = playLevel(level, 5);
    const auto again = playLevel(level, 5);
    EXPECT_EQ(first.status, again.status);
    EXPECT_EQ(first.shotsUsed, again.shotsUsed);
    EXPECT_EQ(first.points, again.points);
    EXPECT_EQ(first.stars, again.stars);
}

// The clock of a machine so slow that a second passes between any two readings.
class CrawlingClock final : public Clock {
public:
    [[nodiscard]] std::int64_t unixMs() const override { return runMs(); }
    // Reading moves the time on: the first call gives 1000, the next 2000. The method is const in
    // Clock, hence the mutable counter.
    [[nodiscard]] std::int64_t runMs() const override { return run_ += 1000; }

private:
    mutable std::int64_t run_ = 0;
};

// Both games of a seed differ only in the installed clock. If a wait inside the game were measured
// on it, the crawling clock would end that wait within a reading or two, and the shots or points
// would drift apart.
TEST(LevelRun, ASeedPlaysTheSameGameHoweverFastTheMachine) {
    GameSetUp setUp;
    // Its super flies copy falling bubbles, which waits a number of milliseconds between two copies.
    const auto level = shippedLevel(83);
    for (std::uint64_t seed : {1, 2}) {
        Clock::install(std::make_shared<ManualClock>());
        const auto fast = playLevel(level, seed);
        Clock::install(std::make_shared<CrawlingClock>());
        const auto slow = playLevel(level, seed);
        EXPECT_EQ(fast.status, slow.status) << "seed " << seed;
        EXPECT_EQ(fast.shotsUsed, slow.shotsUsed) << "seed " << seed;
        EXPECT_EQ(fast.points, slow.points) << "seed " << seed;
    }
    // The EXPECT checks above do not leave the test when they fail, so this line still runs and
    // later tests do not inherit the crawling clock.
    Clock::install(std::make_shared<SystemClock>());
}

TEST(LevelRun, ALevelThatCannotBeWonEndsWithItsReason) {
    GameSetUp setUp;
    struct Case {
        const char* name;
        std::string balls;
        int shots;
        const char* status;
    };
    // No two neighbours share a colour: two shots pop nothing.
    std::string mixedCeiling = "<line>";
    // The types run 0 1 2 0 1 2 0 1 2 0 1. A cell below the ceiling touches two different types,
    // and the start bubbles are a 1 and a 2, so a shot makes a pair at best.
    for (int column = 0; column < 11; ++column) {
        mixedCeiling += "<ball type=\"" + std::to_string(column % 3) + "\"/>";
    }
    mixedCeiling += "</line>";
    const Case cases[] = {
        {"too few shots", mixedCeiling, 2, "no_shots"},
        // Flowers hang under the whole ceiling: wherever a shot settles, one is beside it.
        {"flowers everywhere",
         "<line><ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/>"
         "<ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/><ball type=\"0\"/>"
         "<ball type=\"0\"/></line><line><ball type=\"flower\"/><ball type=\"flower\"/><ball type=\"flower\"/>"
         "<ball type=\"flower\"/><ball type=\"flower\"/><ball type=\"flower\"/><ball type=\"flower\"/>"
         "<ball type=\"flower\"/><ball type=\"flower\"/><ball type=\"flower\"/></line>",
         10, "flower"},
    };
    for (const auto& c : cases) {
        const std::string text = "<xml><config><stars star1=\"100\" star2=\"200\" star3=\"300\"/><cannon balls=\"" +
                                 std::to_string(c.shots) +
                                 "\"/></config><startballs><line><ball type=\"1\"/>"
                                 "<ball type=\"2\"/></line></startballs><balls>" +
                                 c.balls + "</balls></xml>";
        const auto outcome = playLevel(LevelFile::parse(text, "test.xml"), 1);
        EXPECT_FALSE(outcome.won) << c.name;
        EXPECT_EQ(outcome.stars, 0) << c.name;
        // The status tells the two defeats apart: with ten shots to spare, the second level has to
        // end on a flower and not by running out.
        EXPECT_EQ(outcome.status, c.status) << c.name;
        // An upper bound, since a flower can end the game before the shots are spent.
        EXPECT_LE(outcome.shotsUsed, c.shots) << c.name;
    }
}

} // namespace tovik::testing
