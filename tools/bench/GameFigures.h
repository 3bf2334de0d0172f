#pragma once

#include <cmath>

/// The child processes that run the whole game for the game's figures.
namespace tovik::bench {

/// The option that starts this program as the child of the game's first figures; it writes its result to a pipe.
inline constexpr const char* kGameChildOption = "--game-child";
/// The child's whole work: runs the game and writes its reply to the descriptor `fd`.
int gameChildMain(const char* fd);

/// The option that starts this program as the child that plays thirty levels in one run.
inline constexpr const char* kLevelsChildOption = "--levels-child";
int levelsChildMain(const char* fd);

/// Resident memory of the thirty levels' run, in megabytes: the most seen, on the map after the first level, and on
/// the map after the last.
struct LevelsRun {
    double peakMb = std::nan("");
    double firstMb = std::nan("");
    double lastMb = std::nan("");
};
[[nodiscard]] const LevelsRun& levelsRun();

} // namespace tovik::bench
