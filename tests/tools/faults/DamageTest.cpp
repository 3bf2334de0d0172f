#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "RunCommand.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

/// Runs tools/faults/damage on one of its two trials.
std::pair<int, std::string> damage(const std::string& trial, const std::string& work) {
    // Every second case of the tables, two starts at a time, beside the other tests: well over a hundred each.
    return testing::runCommand(std::string(TOVIK_DAMAGE) + " --only " + trial + " --sample 2 --jobs 2 --drive '" +
                               TOVIK_DRIVE + "' --content '" + TOVIK_CONTENT_DIR + "' --work '" + work + "'");
}

/// The number of bad inputs that the trial reports having tried.
int tried(const std::string& output, const std::string& trial) {
    std::smatch found;
    const std::regex count("damage: " + trial + ": (\\d+) bad inputs");
    return std::regex_search(output, found, count) ? std::stoi(found[1]) : 0;
}

/// Runs a trial of at least a hundred bad inputs, which must find no fault.
void expectHeld(const std::string& trial) {
    testing::TempFolder work;
    const auto [exit, output] = damage(trial, work.path().string());
    EXPECT_EQ(exit, 0) << output;
    EXPECT_GE(tried(output, trial), 100) << output;
    EXPECT_EQ(output.find("FAULT"), std::string::npos) << output;
}

// The saved state, its previous copy, the key/value stores and the analytics queue, each damaged in every way of the
// table: the game plays on, keeps every amount in range and every level that was passed.
TEST(Damage, ADamagedStorageFolderNeverStopsTheGameNorCostsTheProgress) {
    expectHeld("storage");
}

// The root file, the configuration, the layouts, the locale, a level, animation archives, atlases and sounds: each
// damage ends the run with one line naming the file, takes the player back to the map, or plays on.
TEST(Damage, ADamagedContentFolderEndsCleanlyOrPlaysOn) {
    expectHeld("content");
}

} // namespace
} // namespace tovik
