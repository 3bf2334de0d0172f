#include "JourneySupport.h"

#include <gtest/gtest.h>

#include <set>

namespace tovik::testing {
namespace {

/// The levels whose first play opens with a tutorial.
const std::set<int> kTutorials{1, 2, 3, 4, 5, 6, 7, 9};

/// One try at a level from the start screen, by the road a player takes: straight into the first level while it is
/// the only one open, else the map's button and the start window's play; the tutorial closed, the bot's shots; then
/// the end window and the map.
std::string attempt(int level) {
    std::string script = level == 1 ? "wait startBtn\ntap startBtn\nwait screen scene\n"
                                    : "wait startBtn\ntap startBtn\nwait screen map\nlevel " + std::to_string(level) +
                                          "\nwait startLevelDialog\ntap level:play\nwait screen scene\n";
    if (kTutorials.contains(level)) {
        script += "wait tutorialDialog\ntap close:root\n";
    }
    script += "wait armed\nplay\nstate\nframes 420\nstate\n";
    return script;
}

TEST_F(Journey, TheFirstTenLevelsArePlayedFromAFreshInstallByTheMapsButtons) {
    constexpr int kTries = 4;
    // Each try starts the game anew three hours on, so that the lives of a lost try have come back.
    std::int64_t now = kStart;
    for (int level = 1; level <= 10; ++level) {
        bool won = false;
        std::string tries;
        for (int tryNumber = 1; tryNumber <= kTries && !won; ++tryNumber) {
            const fs::path script = folder.path() / ("level" + std::to_string(level) + ".drive");
            ASSERT_TRUE(files::writeAtomically(script, bytesOf(attempt(level))));
            now += 3 * 3'600'000;
            const DriveRun run =
                drive(script.string(), storage,
                      "--time " + std::to_string(now) + " --seed " + std::to_string(level * 10 + tryNumber));
            ASSERT_EQ(run.exit, 0) << "level " << level << ": " << run.errors;
            ASSERT_EQ(run.states.size(), 2u) << "level " << level;
            EXPECT_TRUE(run.states[1]["errors"].empty()) << "level " << level << ": " << json::stringify(run.states[1]);
            const std::string status = run.states[0]["field"]["status"].textOr("");
            tries += " " + (status.empty() ? json::stringify(run.states[0]["dialogs"]) : status);
            won = status == "good";
            if (won) {
                EXPECT_EQ(run.states[1]["screen"].textOr(""), "map") << "level " << level;
                EXPECT_TRUE(hasDialog(run.states[1], "endLevelDialog")) << "level " << level;
                EXPECT_EQ(run.states[1]["player"]["levels"].numberOr(0), level + 1) << "the next level opens";
            }
        }
        ASSERT_TRUE(won) << "level " << level << " was not won in " << kTries << " tries:" << tries;
    }
    const Value levels = savedState(storage)["levels"];
    ASSERT_TRUE(levels.isArray() && levels.size() >= 10);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_GT(levels[i]["starsNum"].numberOr(0), 0) << "level " << i + 1 << " has its stars";
    }
}

TEST_F(Journey, LivesLostOneByOneAreBoughtBackWithDiamondsAndThePlayGoesOn) {
    Value levels = Value::array();
    for (int level = 1; level <= 7; ++level) {
        levels.push(Value::object({{"ident", std::to_string(level)}, {"starsNum", 2}, {"points", 20000}}));
    }
    levels.push(Value::object({{"ident", "8"}}));
    writeState(storage, Value::object({{"lives", 5}, {"cash", 20}, {"levels", levels}}));
    const DriveRun run = drive(journey("out_of_lives.drive"), storage, "--time " + std::to_string(kStart));
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["player"]["lives"].numberOr(-1), 0) << "five quits, five lives";
    EXPECT_EQ(run.states[1]["player"]["lives"].numberOr(-1), 5);
    EXPECT_EQ(run.states[1]["player"]["cash"].numberOr(-1), 9) << "a refill costs 11 diamonds";
    EXPECT_TRUE(hasDialog(run.states[1], "startLevelDialog"));
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["lives"].numberOr(-1), 5);
    EXPECT_EQ(saved["cash"].numberOr(-1), 9);
    EXPECT_EQ(saved["levels"][7]["attempts"].numberOr(0), 5);
}

} // namespace
} // namespace tovik::testing
