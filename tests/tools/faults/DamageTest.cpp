#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

/// Runs tools/faults/damage on one of its two trials and gives its exit and its output, standard error included.
std::pair<int, std::string> damage(const std::string& trial, const std::string& work) {
    const std::string command = std::string(TOVIK_DAMAGE) + " --only " + trial + " --drive '" + TOVIK_DRIVE +
                                "' --content '" + TOVIK_CONTENT_DIR + "' --work '" + work + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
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

/// The number of bad inputs that the trial reports having tried.
int tried(const std::string& output, const std::string& trial) {
    std::smatch found;
    const std::regex count("damage: " + trial + ": (\\d+) bad inputs");
    return std::regex_search(output, found, count) ? std::stoi(found[1]) : 0;
}

// The saved state, its previous copy, the key/value stores and the analytics queue, each damaged in every way of the
// table: the game plays on, keeps every amount in range and every level that was passed.
TEST(Damage, ADamagedStorageFolderNeverStopsTheGameNorCostsTheProgress) {
    testing::TempFolder work;
    const auto [exit, output] = damage("storage", work.path().string());
    EXPECT_EQ(exit, 0) << output;
    EXPECT_GE(tried(output, "storage"), 100) << output;
    EXPECT_EQ(output.find("FAULT"), std::string::npos) << output;
}

// The root file, the configuration, the layouts, the locale, a level, animation archives, atlases and sounds: each
// damage ends the run with one line naming the file, takes the player back to the map, or plays on.
TEST(Damage, ADamagedContentFolderEndsCleanlyOrPlaysOn) {
    testing::TempFolder work;
    const auto [exit, output] = damage("content", work.path().string());
    EXPECT_EQ(exit, 0) << output;
    EXPECT_GE(tried(output, "content"), 100) << output;
    EXPECT_EQ(output.find("FAULT"), std::string::npos) << output;
}

} // namespace
} // namespace tovik
