// The play field alone in the driver: a level file from the command line, shots through the pointer's road, and the
// field's part of the state line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Json.h"

namespace tovik {
namespace {

// exit keeps -1 when the driver ended in some way other than a normal exit, such as a signal.
// states has one entry per line the driver printed, in order, and err is its whole error output.
struct DriveRun {
    int exit = -1;
    std::vector<Value> states;
    std::string err;
};

// Gives the empty string for a file that cannot be opened, since the failed stream just yields no
// characters.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path scratch(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "field-game";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Runs the driver as a child process with the script on its standard input, then reads back its
// two output files. options reaches the shell as it stands, so it may hold several words and must
// bring its own quotes.
DriveRun drive(const std::string& script, const std::string& options) {
    // The tests of this file run side by side in processes of their own: each names its files after itself.
    static int runs = 0;
    // The test's name keeps parallel processes apart and the counter keeps apart several drives of
    // one process: the second drive writes files whose stem ends in -2.
    const std::string stem =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(++runs);
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the shell opens it.
    std::ofstream(scratch(stem + ".script")) << script;
    const std::string command = std::string("env -u DISPLAY \"") + TOVIK_DRIVE + "\" " + options + " < \"" +
                                scratch(stem + ".script").string() + "\" > \"" + scratch(stem + ".out").string() +
                                "\" 2> \"" + scratch(stem + ".err").string() + "\"";
    const int status = std::system(command.c_str());
    DriveRun run;
    // system() returns a wait status, not the exit code; the code can be read from it only after a
    // normal exit.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(slurp(scratch(stem + ".out")));
    for (std::string line; std::getline(out, line);) {
        // An unreadable line still takes its place as a null value, so the number of states equals
        // the number of printed lines.
        run.states.push_back(json::parse(line).value_or(Value()));
    }
    run.err = slurp(scratch(stem + ".err"));
    return run;
}

std::string levelOption(const std::string& number) {
    return "--level \"" + std::string(TOVIK_CONTENT_DIR) + "/data/levels/" + number + ".xml\"";
}

TEST(FieldGame, AShotAimedThroughThePointerPopsTheGroupItPointsAt) {
    // The first level: a funnel whose tip, straight above the cannon, is three blue bubbles; blue comes first.
    const DriveRun run = drive("wait armed\nstate\nfire 320 300\nstate\n", levelOption("001"));
    ASSERT_EQ(run.exit, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    const Value before = run.states[0]["field"];
    ASSERT_EQ(before["rows"].size(), 7u);
    for (std::size_t row = 0; row < 7; ++row) {
        // Rows alternate between 11 and 10 cells, so row 6, the funnel's tip, is a long one and
        // its column 5 is the middle of 0 to 10.
        EXPECT_EQ(before["rows"][row].size(), row % 2 == 0 ? 11u : 10u) << row;
    }
    EXPECT_EQ(before["rows"][0][0].textOr(""), "3");
    EXPECT_TRUE(before["rows"][2][2].isNull());
    EXPECT_EQ(before["rows"][6][5].textOr(""), "1");
    EXPECT_EQ(before["queue"][0].textOr(""), "1");
    EXPECT_EQ(before["shots"].numberOr(0), 40);
    // The fallback is -1, so that a missing points member cannot pass for a score of zero.
    EXPECT_EQ(before["points"].numberOr(-1), 0);
    EXPECT_TRUE(before["status"].isNull());

    const Value after = run.states[1]["field"];
    EXPECT_EQ(after["shots"].numberOr(0), 39);
    EXPECT_GT(after["points"].numberOr(0), 0);
    EXPECT_TRUE(after["rows"][5][4].isNull());
    // This cell of the tip held "1" before the shot; null now shows that it was popped.
    EXPECT_TRUE(after["rows"][6][5].isNull());
    EXPECT_EQ(after["queue"].size(), 2u);
    EXPECT_TRUE(run.states[1]["errors"].empty());
}

TEST(FieldGame, EveryKindOfBubbleSetsUpFromTheAuthorsFormAndTakesShots) {
    const std::string level = std::string(TOVIK_TEST_DATA) + "/levels/kinds.lvl";
    const DriveRun run = drive("wait armed\nstate\nfire 100 250\nfire 540 250\nstate\n", "--level \"" + level + "\"");
    ASSERT_EQ(run.exit, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    std::set<std::string> kinds;
    for (const Value& row : run.states[0]["field"]["rows"].items()) {
        for (const Value& cell : row.items()) {
            // Cells without a text go in as "-", which matches none of the kinds looked for below.
            kinds.insert(cell.textOr("-"));
        }
    }
    for (const char* kind :
         {"honeycomb", "cactus", "cloud", "hive", "bumblebee", "game_over", "flower", "morph", "present"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
    EXPECT_EQ(run.states[1]["field"]["shots"].numberOr(0), 18);
    EXPECT_TRUE(run.states[1]["errors"].empty());
}

TEST(FieldGame, AShotOutsideTheFiringZonesOrBeforeArmingIsRefused) {
    // The band beside the cannon fires nothing.
    DriveRun run = drive("wait armed\nfire 320 760\n", levelOption("001"));
    // Exit code 1 stands for a script command that was refused while running; a level that cannot
    // be loaded gives 2 in the next test.
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("outside the firing zones"), std::string::npos) << run.err;
    // Before the field has set itself up.
    run = drive("fire 320 300\n", levelOption("001"));
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("no level is running"), std::string::npos) << run.err;
    // Outside a level there is no field.
    run = drive("frames 2\nstate\n", "");
    ASSERT_EQ(run.states.size(), 1u) << run.err;
    EXPECT_TRUE(run.states[0]["field"].isNull());
}

TEST(FieldGame, ALevelFileThatCannotBePlayedIsRefusedWithItsNameAndFault) {
    struct Case {
        const char* name;
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"broken.xml", "<xml><config>", "not well-formed XML"},
        {"noshots.xml", "<xml><config><stars star1=\"10\"/></config><balls><line/></balls></xml>", "no <cannon>"},
        {"strange.xml",
         "<xml><config><stars star1=\"10\"/><cannon balls=\"5\"/></config><balls><line><ball type=\"9\"/></line>"
         "</balls></xml>",
         "unknown bubble type \"9\""},
        {"nogrid.lvl", "shots: 10\nstars: 1 2 3\n", "nogrid.lvl"},
    };
    for (const Case& c : cases) {
        std::ofstream(scratch(c.name)) << c.text;
        const DriveRun run = drive("state\n", "--level \"" + scratch(c.name).string() + "\"");
        EXPECT_EQ(run.exit, 2) << c.name;
        EXPECT_NE(run.err.find(c.name), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
        // The script asks for a state, so an empty list shows that the level was refused before
        // the script's first command was answered.
        EXPECT_TRUE(run.states.empty()) << c.name;
    }
    const DriveRun missing = drive("state\n", "--level " + scratch("absent.xml").string());
    EXPECT_EQ(missing.exit, 2);
    EXPECT_NE(missing.err.find("absent.xml: cannot be read"), std::string::npos) << missing.err;
}

} // namespace
} // namespace tovik
