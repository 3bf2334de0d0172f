#pragma once

/// The child process that runs the whole game for the game's figures.
namespace tovik::bench {

/// The option that starts this program as that child; it writes its result to a pipe.
inline constexpr const char* kGameChildOption = "--game-child";
/// The child's whole work: runs the game and writes its reply to the descriptor `fd`.
int gameChildMain(const char* fd);

} // namespace tovik::bench
