/*
 * Runs the driver program as a separate process, feeds it a script on standard input and checks
 * its exit code, its printed lines and the pictures it saves. The helper drive writes the script
 * to a folder, starts the program through the shell with the streams sent to files, and reads them
 * back. Standard output carries only what the script asked for, and errors go to the other stream.
 * Exit codes differ by cause: 0 for success, 1 for a failing script command, 2 for a wrong option.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Json.h"

namespace tovik {
namespace {

struct DriveRun {
    // Stays -1 when the program did not end by itself, for instance when a signal killed it.
    int exit = -1;
    std::vector<std::string> out;
    std::string err;
};

std::string slurp(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, which pngSize needs. A file that cannot be opened
    // gives an empty text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the driver on a script, as a test of the whole program would.
DriveRun drive(const std::string& script, const std::string& options = {}) {
    // Tests may run side by side: each run has a folder of its own.
    static int runs = 0;
    // The test's name keeps processes that run different tests apart, and the counter keeps apart
    // the runs within one test.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("drive-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(++runs));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script") << script;
    // DISPLAY is removed so that the run cannot depend on a screen. The options stand without
    // quotes, so the shell splits them into words; the paths are quoted and may hold spaces.
    const std::string command = std::string("env -u DISPLAY \"") + TOVIK_DRIVE + "\" " + options + " < \"" +
                                (folder / "script").string() + "\" > \"" + (folder / "out").string() + "\" 2> \"" +
                                (folder / "err").string() + "\"";
    const int status = std::system(command.c_str());
    DriveRun run;
    // system returns a wait status, not the exit code, so the code has to be taken out of it.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(slurp(folder / "out"));
    for (std::string line; std::getline(out, line);) {
        run.out.push_back(line);
    }
    run.err = slurp(folder / "err");
    return run;
}

/// Width and height from a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    const std::string bytes = slurp(file);
    // Width and height end at byte 24, so a shorter file cannot hold them. The letters PNG start
    // at 1, after a first byte that is not text.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    auto big = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // The most significant byte comes first: 0, 0, 2, 28 gives 2 * 256 + 28 = 540. The
            // cast keeps bytes above 127 from counting as negative.
            v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        }
        return v;
    };
    return {big(16), big(20)};
}

TEST(DriveScript, RunsTheProgramAndPrintsOnlyTextAndState) {
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "drive-shot.png";
    // A picture left by an earlier run would otherwise pass for this one's.
    std::filesystem::remove(shot);
    // Only state and text print, each one line, so the four lines expected below are a state, two
    // texts and a state. Empty lines and anything after # are skipped.
    const DriveRun run = drive("# the test scene, driven\n"
                               "frames 60\n"
                               "state\n"
                               "text taps\n"
                               "\n"
                               "tap kick   # through the pointer's road\n"
                               "text taps\n"
                               "tap 5 5\n"
                               "wait ball3\n"
                               "key ctrl+shift+h\n"
                               "type Grüße aus dem Test\n"
                               "wheel -2\n"
                               "drag 100 900 300 900 4\n"
                               "skip 60000\n"
                               "skip -60000\n"
                               "deactivate\n"
                               "frames 30\n"
                               "activate\n"
                               "network mobile\n"
                               "shot " +
                                   shot.string() +
                                   "\n"
                                   "state\n",
                               "--test-scene");
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.out.size(), 4U);
    const auto first = json::parse(run.out[0]);
    ASSERT_TRUE(first.has_value()) << run.out[0];
    EXPECT_EQ((*first)["frame"], Value(60));
    EXPECT_TRUE((*first)["screen"].isNull());
    EXPECT_EQ((*first)["dialogs"], Value::array());
    EXPECT_EQ((*first)["errors"], Value::array());
    EXPECT_TRUE((*first)["field"].isNull());
    EXPECT_GT((*first)["liveObjects"].numberOr(0), 10);
    EXPECT_EQ(run.out[1], "Kicks: 0");
    EXPECT_EQ(run.out[2], "Kicks: 1") << "a tap beside the button does not count";

    const auto last = json::parse(run.out[3]);
    ASSERT_TRUE(last.has_value()) << run.out[3];
    // 60, the two taps of two frames each, one each for the key, the text, the wheel and the two skips, six for the
    // drag, and nothing while inactive.
    EXPECT_EQ((*last)["frame"], Value(60 + 4 + 3 + 6 + 2));
    EXPECT_GT((*last)["drawCalls"].numberOr(0), 0);
    EXPECT_EQ(pngSize(shot), std::make_pair(540, 960));
}

TEST(DriveScript, FailingCommandEndsTheRunWithItsLineAndReason) {
    struct Case {
        // The reason may be only a part of the message. Where it starts with "line", it also fixes
        // the line number, counted from 1, and the command as it was written.
        std::string script;
        std::string reason;
    };
    const Case cases[] = {
        {"frames 2\nbogus 3\nstate\n", "line 2: bogus 3: no such command"},
        {"frames many\n", "line 1: frames many: 'many' is not a whole number"},
        {"tap nobody\n", "line 1: tap nobody: nothing visible is named nobody"},
        {"text kick\n", "line 1: text kick: kick shows no text"},
        {"network cable\n", "expected none, mobile or wifi"},
        {"key ctrl+nokey\n", "is not a key chord"},
        {"wait nothing\n", "no visible nothing after 7200 frames"},
    };
    for (const Case& c : cases) {
        const DriveRun run = drive(c.script, "--test-scene");
        EXPECT_EQ(run.exit, 1) << c.script;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // In the first case, state comes after the bad command and would print a line if the run
        // went on.
        EXPECT_TRUE(run.out.empty()) << "nothing after the failure runs: " << c.script;
    }
}

TEST(DriveScript, OptionsOfTheProgramAndOfTheDriver) {
    const DriveRun help = drive("", "--help");
    EXPECT_EQ(help.exit, 0);
    std::string listed;
    for (const std::string& line : help.out) {
        listed += line + "\n";
    }
    // The help lists the program's own options, such as --size, together with those the driver
    // adds, such as --seed.
    for (const char* option : {"--size", "--storage", "--seed", "--time"}) {
        EXPECT_NE(listed.find(option), std::string::npos) << option;
    }
    const DriveRun wrong = drive("", "--seed soon");
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 1) << wrong.err;

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "drive-small.png";
    // Starts at 200x300 and resizes, so the picture's size shows that the later size counts. The
    // frame in between lets the program draw at the new size before the shot.
    const DriveRun small = drive("resize 300 400\nframes 1\nshot " + shot.string() + "\n", "--size 200x300 --seed 7");
    EXPECT_EQ(small.exit, 0) << small.err;
    EXPECT_EQ(pngSize(shot), std::make_pair(300, 400));
}

} // namespace
} // namespace tovik
