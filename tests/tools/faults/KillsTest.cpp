#include <gtest/gtest.h>

#include <string>

#include "RunCommand.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

// Twenty kills at random moments of play, then a full and a read-only storage: the saved state is never lost.
TEST(Kills, TheSavedStateSurvivesKillsAFullDiskAndAReadOnlyFolder) {
    testing::TempFolder work;
    const auto [exit, output] =
        testing::runCommand(std::string(TOVIK_KILLS) + " --runs 20 --quiet --seed 7 --drive '" + TOVIK_DRIVE +
                            "' --content '" + TOVIK_CONTENT_DIR + "' --work '" + work.path().string() + "'");
    EXPECT_EQ(exit, 0) << output;
    EXPECT_NE(output.find("kills: 20 runs"), std::string::npos) << output;
    EXPECT_EQ(output.find("FAULT"), std::string::npos) << output;
}

} // namespace
} // namespace tovik
