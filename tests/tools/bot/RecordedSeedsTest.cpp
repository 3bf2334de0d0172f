// Every shipped level is won by the bot on the seed recorded for it in tools/levels/seeds.txt, with no uncaught
// error: a level that a change to the field, the bot or the level itself makes unwinnable fails by its number.
// tools/levels/record_seeds writes the file after a level is changed.
#include "BotFixture.h"
#include "bot/LevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tovik::testing {
namespace {

struct Recorded {
    int level = 0;
    std::uint64_t seed = 0;
};

std::string seedsPath() {
    return std::string(TOVIK_TEST_DATA) + "/../../tools/levels/seeds.txt";
}

std::vector<Recorded> recordedSeeds() {
    std::vector<Recorded> out;
    std::ifstream file(seedsPath());
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        Recorded r;
        if (fields >> r.level >> r.seed) {
            out.push_back(r);
        }
    }
    return out;
}

void PrintTo(const Recorded& r, std::ostream* out) {
    *out << "level " << r.level << " seed " << r.seed;
}

class RecordedSeed : public ::testing::TestWithParam<Recorded> {};

TEST_P(RecordedSeed, WinsTheLevel) {
    GameSetUp setUp;
    const auto [number, seed] = GetParam();
    const auto level = shippedLevel(number);
    const auto outcome = playLevel(level, seed);
    EXPECT_TRUE(outcome.won) << "level " << number << " was not won on seed " << seed << ": " << outcome.status
                             << " after " << outcome.shotsUsed << " of " << level.cannonBalls << " shots, "
                             << outcome.points << " points";
    EXPECT_GE(outcome.stars, 1) << "level " << number;
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedSeed, ::testing::ValuesIn(recordedSeeds()),
                         [](const ::testing::TestParamInfo<Recorded>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%03d", info.param.level);
                             return std::string(name);
                         });

TEST(RecordedSeeds, EveryBuiltLevelHasOne) {
    std::vector<bool> recorded(1000);
    for (const auto& r : recordedSeeds()) {
        ASSERT_TRUE(r.level >= 1 && r.level <= 999) << "a line of " << seedsPath() << " names level " << r.level;
        recorded[r.level] = true;
    }
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOVIK_CONTENT_DIR) + "/data/levels")) {
        const int number = std::atoi(entry.path().stem().string().c_str());
        if (number >= 1 && number <= 999) {
            EXPECT_TRUE(recorded[number])
                << "level " << number << " has no recorded seed; run tools/levels/record_seeds " << number;
        }
    }
}

} // namespace
} // namespace tovik::testing
