/*
 * Starts the monkey program through the shell and judges each run by its exit status and printed
 * text. The fixture sends both output streams to one file in a temporary folder and reads it back,
 * and the digest line serves to compare whole runs. The tests expect status 0 for a run without a
 * breach, 1 for a breach and 2 for options it refuses. The online runs also need a LocalPeer,
 * whose settings are extended and handed to the program.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "online/support/LocalPeer.h"
#include "platform/io/TempFolder.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

struct MonkeyRun {
    int exit = -1;
    std::string out;
};

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the text from "digest: " to the end of its line, or an empty string when there is none. On
// a last line without a newline the count becomes huge, and substr cuts it at the end of the text.
std::string digestOf(const std::string& out) {
    const auto at = out.find("digest: ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

class Monkey : public ::testing::Test {
protected:
    MonkeyRun monkey(const std::string& options) const {
        // Each call overwrites this file, so the output is copied into the run before the next
        // call.
        const fs::path out = folder.path() / "monkey.out";
        const std::string command = std::string(TOVIK_MONKEY) + " --content '" + TOVIK_CONTENT_DIR + "' " + options +
                                    " > '" + out.string() + "' 2>&1";
        MonkeyRun run;
        const int status = std::system(command.c_str());
        // A child ended by a signal counts as -1, which matches none of the expected statuses.
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = read(out);
        return run;
    }
    /// The peer's settings with the stand-in store, as a deployment for the monkey would have them.
    fs::path onlineSettings(const LocalPeer& peer) const {
        fs::path settings = folder.path() / "settings";
        // The unnamed stream closes at the end of this statement, so the settings are on disk
        // before the program reads them.
        std::ofstream(settings) << read(peer.directory() / "settings") << "store=standin\n";
        return settings;
    }

    TempFolder folder;
};

class MonkeySeeds : public Monkey, public ::testing::WithParamInterface<const char*> {};

TEST_P(MonkeySeeds, TheWholeGameRunsOfflineAndOnlineWithoutABreach) {
    const std::string seed = GetParam();
    const MonkeyRun offline = monkey("--frames 10000 --seed " + seed);
    EXPECT_EQ(offline.exit, 0) << offline.out;
    EXPECT_NE(offline.out.find("frames by screen:"), std::string::npos) << offline.out;
    EXPECT_NE(offline.out.find(" map="), std::string::npos) << "the run reached the map\n" << offline.out;

    // The peer must live until its requests are read below.
    LocalPeer peer(folder.path() / "peer");
    const MonkeyRun online =
        monkey("--frames 10000 --seed " + seed + " --settings '" + onlineSettings(peer).string() + "'");
    EXPECT_EQ(online.exit, 0) << online.out;
    EXPECT_NE(online.out.find(", online:"), std::string::npos) << online.out;
    EXPECT_FALSE(peer.requests().empty()) << "the game spoke to the server";
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, MonkeySeeds, ::testing::Values("3", "4"));

TEST_F(Monkey, ASeedOfflineGivesTheSameRunEachTime) {
    const MonkeyRun first = monkey("--frames 3000 --seed 9");
    const MonkeyRun again = monkey("--frames 3000 --seed 9");
    const MonkeyRun other = monkey("--frames 3000 --seed 10");
    ASSERT_EQ(first.exit, 0) << first.out;
    // Two runs without a digest would compare equal, so an empty one stops the test here.
    ASSERT_FALSE(digestOf(first.out).empty()) << first.out;
    EXPECT_EQ(digestOf(first.out), digestOf(again.out));
    EXPECT_NE(digestOf(first.out), digestOf(other.out));
}

TEST_F(Monkey, AScreenThatStaysTooLongIsReportedWithItsSeedAndFrame) {
    // A few frames of sameness count as stuck here, so the first screen that stays a moment is reported.
    const MonkeyRun run = monkey("--frames 3000 --seed 5 --stuck-frames 20");
    EXPECT_EQ(run.exit, 1) << run.out;
    EXPECT_NE(run.out.find("BREACH at seed 5, frame "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("for 20 frames of input"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the steps before it:"), std::string::npos) << run.out;
}

TEST_F(Monkey, BadOptionsGetAClearLine) {
    const MonkeyRun run = monkey("--frames 0");
    EXPECT_EQ(run.exit, 2) << run.out;
    EXPECT_NE(run.out.find("--frames"), std::string::npos) << run.out;
}

} // namespace
} // namespace tovik::testing
