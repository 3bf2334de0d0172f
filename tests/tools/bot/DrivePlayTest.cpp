// The driver's `play`: the bot takes a level's shots through the pointer until the level ends or waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Json.h"

namespace tovik::testing {
namespace {

struct DriveRun {
    int exit = -1;
    Value field;
    std::string err;
};

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Plays the level file to its end and reads the field's part of the last state line.
DriveRun playTo(const std::string& level, int seed) {
    static int runs = 0;
    const auto folder = std::filesystem::path(::testing::TempDir()) / "bot-play";
    std::filesystem::create_directories(folder);
    // The tests of this file run side by side in processes of their own: each names its files after itself.
    const auto stem = folder / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                std::to_string(++runs));
    std::ofstream(stem.string() + ".script") << "wait armed\nplay\nstate\n";
    const std::string command = std::string("env -u DISPLAY \"") + TOVIK_DRIVE + "\" --level \"" + level +
                                "\" --seed " + std::to_string(seed) + " < \"" + stem.string() + ".script\" > \"" +
                                stem.string() + ".out\" 2> \"" + stem.string() + ".err\"";
    const int status = std::system(command.c_str());
    DriveRun run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(slurp(stem.string() + ".out"));
    std::string last;
    for (std::string line; std::getline(out, line);) {
        last = line;
    }
    run.field = json::parse(last).value_or(Value())["field"];
    run.err = slurp(stem.string() + ".err");
    return run;
}

std::string shipped(const char* number) {
    return std::string(TOVIK_CONTENT_DIR) + "/data/levels/" + number + ".xml";
}

std::string written(const std::string& name, const std::vector<std::string>& rows, int shots, const char* start) {
    std::string text = "<xml><config><stars star1=\"100\" star2=\"200\" star3=\"300\"/><cannon balls=\"" +
                       std::to_string(shots) + "\"/></config><startballs><line>" + start +
                       "</line></startballs><balls>";
    for (const auto& row : rows) {
        text += "<line>";
        std::istringstream words(row);
        for (std::string word; words >> word;) {
            text += word == "." ? "<ball/>" : "<ball type=\"" + word + "\"/>";
        }
        text += "</line>";
    }
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path) << text << "</balls></xml>";
    return path.string();
}

} // namespace

TEST(DrivePlay, TheBotWinsShippedLevelsThroughThePointer) {
    for (const char* number : {"001", "005", "010"}) {
        const DriveRun run = playTo(shipped(number), 2);
        ASSERT_EQ(run.exit, 0) << number << ": " << run.err;
        EXPECT_EQ(run.field["status"], Value("good")) << number;
    }
}

TEST(DrivePlay, TheBotTapsTheHeroesToSwapWhenTheSecondBubbleWins) {
    // Blue comes second; only blue pops the ceiling's middle.
    const auto level = written("swap.xml", {"1 1 1 2 2 2 2 2 3 3 3", "1 1 2 2 2 2 2 3 3 .", "4 . . . 0 0 . . . . 5"},
                               10, "<ball type=\"4\"/><ball type=\"2\"/>");
    const DriveRun run = playTo(level, 1);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.field["status"], Value("good"));
}

TEST(DrivePlay, PlayStopsWhenTheFieldWaitsForItsOwner) {
    // Two shots cannot pop a ceiling where no two neighbours match: the shots run out and the field waits.
    const auto level = written("short.xml", {"0 1 2 0 1 2 0 1 2 0 1"}, 2, "<ball type=\"3\"/><ball type=\"4\"/>");
    const DriveRun run = playTo(level, 1);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.field["shots"], Value(0));
    EXPECT_TRUE(run.field["status"].isNull());
}

} // namespace tovik::testing
