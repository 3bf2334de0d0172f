#pragma once

#include "bot/Bot.h"

#include <cstdint>
#include <string>

namespace tovik {

struct LevelFile;

/// How one level went for the bot.
struct LevelOutcome {
    bool won = false;
    /// The stars of a win; none for a loss.
    int stars = 0;
    int shotsUsed = 0;
    int points = 0;
    /// "good" or "bad_no_stars" as the field ends a level, else why the bot stopped: "no_shots" (the shots ran
    /// out), "flower" (a shot settled beside a flower), "counter" (a game-over counter ran out), "stuck" (the field
    /// never came to rest or never armed), "no_aim" (nothing to fire).
    std::string status;
};

/// Plays one level with the bot on a field of its own, with no window and no level controller: the field's chance
/// comes from `seed`, and the first shot that the controller would answer with a dialog ends the run. The skin
/// properties and the bubble kinds are the caller's to set up, as for any field. One field runs at a time in a
/// process, so runs follow one another; a short level takes a few hundredths of a second in an optimised build.
[[nodiscard]] LevelOutcome playLevel(const LevelFile& level, std::uint64_t seed, BotSettings settings = {});

} // namespace tovik
