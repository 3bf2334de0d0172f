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

} // namespace tovik::testing
