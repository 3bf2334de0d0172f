/*
 * Loads a small level from the test data directory and checks that its shots, star threshold,
 * rows, starting balls and background are read.
 */
#include "field/LevelFile.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(LevelFile, ReadsTheSmallLevel) {
    auto level = LevelFile::load(TOVIK_TEST_DATA "/field/small.xml");
    EXPECT_EQ(level.cannonBalls, 10);
    EXPECT_EQ(level.star1(), 100);
    ASSERT_EQ(level.rows.size(), 2u);
    EXPECT_EQ(level.rows[0].size(), 11u);
    EXPECT_EQ(level.startBalls, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(level.background, "01_houses");
}

} // namespace
} // namespace tovik
