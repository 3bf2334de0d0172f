/*
 * Plays a level by repeating wait, look, choose and fire until a status is set, then reads the
 * score from the scene.
 */
#include "bot/LevelRun.h"

#include "bot/FieldSnapshot.h"
#include "bot/HeadlessField.h"

namespace tovik {

LevelOutcome playLevel(const LevelFile& level, std::uint64_t seed, BotSettings settings) {
    HeadlessField field(level, seed);
    const Bot bot(seed, settings);
    LevelOutcome outcome;
    while (outcome.status.empty()) {
        if (!field.untilArmed()) {
            outcome.status = "stuck";
        } else if (!field.status().empty()) {
            // untilArmed() also returns true for a level that has ended, so this test comes before
            // the bot is asked.
            outcome.status = field.status();
        } else if (auto choice = bot.choose(snapshotOf(field.scene()))) {
            if (choice->swap) {
                // The swap comes before the shot, since the direction was chosen for the second
                // bubble.
                field.scene().changeBubbles();
            }
            if (field.fire(choice->direction)) {
                ++outcome.shotsUsed;
            } else {
                outcome.status = "stuck";
            }
        } else {
            outcome.status = "no_aim";
        }
    }
    outcome.won = outcome.status == "good";
    outcome.points = field.scene().points();
    outcome.stars = field.scene().state().lightedStarsNumber();
    return outcome;
}

} // namespace tovik
