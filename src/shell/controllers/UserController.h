#pragma once

#include <functional>
#include <optional>

#include "model/controllers/AbstractController.h"
#include "platform/core/Value.h"

namespace tovik {

class UserData;

/// Keeps three promises about the player: every save writes the whole state; lives come back one per 30 minutes up
/// to 5, also across restarts and while the game is suspended; and the mute settings reach the sound.
///
/// Time is the game server's (`GameServices::serverTime`). A wait for the next life is stamped in the player's
/// `lastLifeTimer`; every interval that has fully passed since the stamp gives a life and moves the stamp on by one
/// interval, so the part of an interval already waited still counts. A clock that stands before the stamp (set back)
/// takes no life: the wait starts again from now.
class UserController final : public AbstractController {
public:
    /// Milliseconds per life.
    static constexpr double LIFE_INTERVAL_MS = 1800000;
    /// Writes the player's state object somewhere lasting.
    using Saver = std::function<void(const Value& state)>;

    /// Catches up the lives at once (without saving; the game controller saves right after).
    UserController(IBaseController* baseController, UserData& god, Saver saver);

    /// Writes the whole player state.
    void saveUser();
    /// Writes the running game's player state; nothing while no game runs.
    static void saveCurrent();
    /// Milliseconds until the next life; meaningful only while a wait runs below 5 lives.
    [[nodiscard]] double timeForNextLife() const;
    /// Gives the lives that came due since the last look; called once a frame.
    void tick();

    void dispose() override;

protected:
    void created() override;

private:
    void catchUp();
    void lifeStep();
    void applyMute();
    void onSettingsChange();
    /// The change set that brings the lives up to date at `now`: none when nothing is due.
    [[nodiscard]] std::optional<Value> dueChanges(double now) const;

    UserData* god_;
    Saver saver_;
    bool listening_ = false;
};

} // namespace tovik
