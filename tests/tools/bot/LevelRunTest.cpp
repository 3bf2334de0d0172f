#include "bot/LevelRun.h"
#include "BotFixture.h"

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
        }
    }
}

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
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_LE(outcome.shotsUsed, c.shots) << c.name;
    }
}

} // namespace tovik::testing
