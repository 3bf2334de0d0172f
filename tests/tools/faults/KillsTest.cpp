#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

/// Runs a command and gives its exit and its output, standard error included.
std::pair<int, std::string> run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot run " + command};
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Twenty kills at random moments of play, then a full and a read-only storage: the saved state is never lost.
TEST(Kills, TheSavedStateSurvivesKillsAFullDiskAndAReadOnlyFolder) {
    testing::TempFolder work;
    const auto [exit, output] = run(std::string(TOVIK_KILLS) + " --runs 20 --quiet --seed 7 --drive '" + TOVIK_DRIVE +
                                    "' --content '" + TOVIK_CONTENT_DIR + "' --work '" + work.path().string() + "'");
    EXPECT_EQ(exit, 0) << output;
    EXPECT_NE(output.find("kills: 20 runs"), std::string::npos) << output;
    EXPECT_EQ(output.find("FAULT"), std::string::npos) << output;
}

} // namespace
} // namespace tovik
