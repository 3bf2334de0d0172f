#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Loose.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

struct DriveRun {
    int exit = -1;
    std::vector<std::string> out;
    std::string err;
};

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The whole game on a script, in a storage folder of its own, so that every run starts as a new player.
DriveRun drive(const std::string& script, const std::string& options) {
    static int runs = 0;
    const fs::path folder = fs::path(::testing::TempDir()) /
                            ("frame-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             "-" + std::to_string(++runs));
    fs::remove_all(folder);
    fs::create_directories(folder / "storage");
    std::ofstream(folder / "script") << script;
    const std::string command = std::string("env -u DISPLAY \"") + TOVIK_DRIVE + "\" --content \"" + TOVIK_CONTENT_DIR +
                                "\" --storage \"" + (folder / "storage").string() + "\" " + options + " < \"" +
                                (folder / "script").string() + "\" > \"" + (folder / "out").string() + "\" 2> \"" +
                                (folder / "err").string() + "\"";
    const int status = std::system(command.c_str());
    DriveRun run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(slurp(folder / "out"));
    for (std::string line; std::getline(out, line);) {
        run.out.push_back(line);
    }
    run.err = slurp(folder / "err");
    return run;
}

// A new player's play leads straight into the first level, which opens with how to play.
constexpr const char* kToFirstLevel = "wait startBtn\ntap startBtn\nwait btnOk\ntap btnOk\nwait armed\n";

Value stateOf(const std::string& line) {
    auto parsed = json::parse(line);
    return parsed ? *parsed : Value();
}

bool hasAction(const Value& state, const std::string& action) {
    for (const Value& entry : state["actions"].items()) {
        if (entry.textOr("") == action) {
            return true;
        }
    }
    return false;
}

// In both orientations the frame shows the level's goal, its points and the stock of the boosters, and only the
// boosters the player has reached answer a press.
TEST(GameFrame, ShowsTheCountersAndTheBoostersInEitherOrientation) {
    for (const char* size : {"540x960", "1024x768", "960x540"}) {
        SCOPED_TRACE(size);
        const DriveRun run = drive(std::string(kToFirstLevel) + "text goalTf\ntext pointsTf\ntext counterTf\n"
                                                                "tap perkButtonPenguin\nframes 2\nstate\n"
                                                                "tap perkButtonToad\nframes 2\nstate\n",
                                   std::string("--size ") + size);
        ASSERT_EQ(run.exit, 0) << run.err;
        ASSERT_EQ(run.out.size(), 5U) << run.err;
        EXPECT_EQ(run.out[0], "0/6");
        EXPECT_EQ(run.out[1], "0");
        EXPECT_EQ(run.out[2], "+") << "a booster the player has none of offers more";
        const Value afterPenguin = stateOf(run.out[3]);
        EXPECT_FALSE(hasAction(afterPenguin, "usePerk:11")) << "the penguin is locked on the first level";
        const Value afterToad = stateOf(run.out[4]);
        EXPECT_TRUE(hasAction(afterToad, "usePerk:12"));
        EXPECT_TRUE(afterToad["errors"].items().empty());
    }
}

// Ctrl+Shift+H hides the frame of the window's orientation and shows it again, never the other orientation's, also
// when the window turns between the presses.
TEST(GameFrame, TheFrameKeyHidesAndShowsTheFrameOfTheOrientationOnly) {
    const std::string key = "key ctrl+shift+h\nframes 1\nstate\n";
    const DriveRun run =
        drive(std::string(kToFirstLevel) + "state\n" + key + key + "resize 960 540\nframes 2\nstate\n" + key + key +
                  key + "resize 540 960\nframes 2\nstate\n" + key,
              "--size 540x960");
    ASSERT_EQ(run.exit, 0) << run.err;
    ASSERT_EQ(run.out.size(), 9U) << run.err;
    struct Shown {
        bool bars;
        bool columns;
    };
    const std::vector<Shown> expected{{true, false}, {false, false}, {true, false},  {false, true}, {false, false},
                                      {false, true}, {false, false}, {false, false}, {true, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Value frame = stateOf(run.out[i])["levelFrame"];
        ASSERT_TRUE(frame.isObject());
        EXPECT_EQ(frame["bars"].boolOr(false), expected[i].bars);
        EXPECT_EQ(frame["columns"].boolOr(false), expected[i].columns);
    }
}

// The points and the goal that the field counts are the ones the frame shows.
TEST(GameFrame, FollowsTheFieldsScore) {
    const DriveRun run = drive(std::string(kToFirstLevel) +
                                   "fire 270 200\nwait armed\nfire 250 150\nwait armed\nfire 290 150\nframes 10\n"
                                   "text pointsTf\ntext goalTf\nstate\n",
                               "--size 540x960");
    ASSERT_EQ(run.exit, 0) << run.err;
    ASSERT_EQ(run.out.size(), 3U) << run.err;
    const Value field = stateOf(run.out[2])["field"];
    ASSERT_TRUE(field.isObject());
    EXPECT_GT(field["points"].numberOr(0), 0);
    EXPECT_EQ(run.out[0], loose::toText(field["points"]));
    EXPECT_EQ(run.out[1], loose::toText(field["goal"]) + "/6");
}

} // namespace
} // namespace tovik::testing
