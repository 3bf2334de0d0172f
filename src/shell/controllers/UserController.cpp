/*
 * Regenerates the player's lives from a time stamp, saves the player's state and passes the mute
 * settings to the sound. `created` first settles what happened while the game was away, then
 * listens to the settings and the player; after that `lifeStep` reacts to changes and `tick` to
 * passing time, both through `dueChanges`. Changes to the player go in as partial objects through
 * `readExternal`, while a save takes the state from `writeExternal` and hands it to the saver. A
 * stamp of 0 means that no wait is running.
 */
#include "shell/controllers/UserController.h"

#include <cmath>

#include "assets/sound/SoundManager.h"
#include "model/services/GameServices.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "model/user/UserSettings.h"
#include "shell/Application.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"

namespace tovik {

UserController::UserController(IBaseController* baseController, UserData& god, Saver saver)
    : AbstractController(baseController), god_(&god), saver_(std::move(saver)) {}

void UserController::created() {
    AbstractController::created();
    // Runs before the player's CHANGE listener is attached, so this write does not start
    // `lifeStep` and its save.
    catchUp();
    god_->settings().addEventListener(DataBaseEvent::CHANGE, this, &UserController::onSettingsChange);
    applyMute();
    god_->addEventListener(DataBaseEvent::CHANGE, this, &UserController::lifeStep);
    listening_ = true;
}

std::optional<Value> UserController::dueChanges(double now) const {
    const double stamp = god_->lastLifeTimer();
    // A NaN time must stop here: it makes both comparisons below false, and `std::min` would then
    // return the maximum, filling up the lives.
    if (stamp == 0 || std::isnan(now)) {
        return std::nullopt;
    }
    if (now < stamp) {
        // A clock that was set back must not cost the player lives: the wait starts again from now.
        return Value::object({{"lastLifeTimer", now}});
    }
    // Example: 65 minutes after the stamp, 3,900,000 / 1,800,000 floors to 2. One life becomes
    // three and the stamp moves on by 3,600,000, which leaves the 5 minutes already waited.
    const double due = std::floor((now - stamp) / LIFE_INTERVAL_MS);
    if (due < 1 || god_->lives() >= UserData::maximumLives()) {
        return std::nullopt;
    }
    const double lives = std::min<double>(UserData::maximumLives(), god_->lives() + due);
    Value changes = Value::object({{"lives", lives}, {"lastLifeTimer", stamp + due * LIFE_INTERVAL_MS}});
    // Full lives end the wait, so surplus intervals are dropped: 4 lives with 3 due give 5 and a
    // stamp of 0.
    if (lives >= UserData::maximumLives()) {
        changes["lastLifeTimer"] = 0;
    }
    return changes;
}

// Unlike `dueChanges`, this does not stop at full lives, because an open level may take one back,
// and it always writes the lives.
void UserController::catchUp() {
    const double now = GameServices::serverTime();
    const double stamp = god_->lastLifeTimer();
    Value changes = Value::object();
    double due = 0;
    if (stamp != 0 && !std::isnan(now)) {
        if (now < stamp) {
            // A clock that was set back must not cost the player lives: the wait starts again from now.
            changes["lastLifeTimer"] = now;
        } else {
            // Every whole interval gives a life, also one that the level left open will take back.
            due = std::floor((now - stamp) / LIFE_INTERVAL_MS);
            if (due > 0) {
                changes["lastLifeTimer"] = stamp + due * LIFE_INTERVAL_MS;
            }
        }
    }
    // A negative stored count is lifted to 0 before the due lives are added. The cap comes before
    // the open level's cost, so even a long absence with a level left open ends at 4 of 5 lives.
    double lives = std::min<double>(UserData::maximumLives(), std::max(0, god_->lives()) + due);
    if (god_->hasOpenedLevel()) {
        // The game ended while a level was open: that level costs its life now.
        changes["hasOpenedLevel"] = false;
        lives = std::max(0.0, lives - 1);
    }
    changes["lives"] = lives;
    if (lives >= UserData::maximumLives()) {
        changes["lastLifeTimer"] = 0;
    }
    god_->readExternal(changes);
}

// Runs on every CHANGE of the player, which its own writes may raise again. Each write leaves a
// state in which its condition no longer holds, so such a second run finds nothing to do.
void UserController::lifeStep() {
    const double now = GameServices::serverTime();
    if (god_->lives() < UserData::maximumLives()) {
        if (god_->lastLifeTimer() == 0) {
            if (!std::isnan(now)) {
                god_->readExternal(Value::object({{"lastLifeTimer", now}}));
                saveUser();
            }
            return;
        }
        if (auto due = dueChanges(now)) {
            god_->readExternal(*due);
            saveUser();
        }
        return;
    }
    // While a level is open the stamp stays even at full lives: the level may still cost a life,
    // and the wait then counts on from that stamp.
    if (god_->lastLifeTimer() > 0 && !god_->hasOpenedLevel()) {
        god_->readExternal(Value::object({{"lastLifeTimer", 0}}));
        saveUser();
    }
}

// Never starts a wait; that is left to `lifeStep`. The stamp is tested first, so frames without a
// wait do not ask for the server time.
void UserController::tick() {
    if (!listening_ || god_->lastLifeTimer() == 0) {
        return;
    }
    if (god_->lives() < UserData::maximumLives()) {
        if (auto due = dueChanges(GameServices::serverTime())) {
            god_->readExternal(*due);
            saveUser();
        }
    }
}

double UserController::timeForNextLife() const {
    // After 10 minutes of waiting this gives 1,200,000. It turns negative once the interval has
    // passed and stays so until the stamp is moved on.
    return LIFE_INTERVAL_MS - (GameServices::serverTime() - god_->lastLifeTimer());
}

void UserController::saveCurrent() {
    Application* application = Application::current();
    SystemController* system = application != nullptr ? application->system() : nullptr;
    GameController* game = system != nullptr ? system->gameController() : nullptr;
    if (game != nullptr && game->userController() != nullptr) {
        game->userController()->saveUser();
    }
}

void UserController::saveUser() {
    Value state = Value::object();
    god_->writeExternal(state);
    if (saver_) {
        saver_(state);
    }
}

void UserController::applyMute() {
    if (!SoundManager::hasInstance()) {
        return;
    }
    SoundManager::getInstance().muteAll(god_->settings().soundsMuted());
    SoundManager::getInstance().muteAllMusic(god_->settings().musicMuted());
}

void UserController::onSettingsChange() {
    applyMute();
    saveUser();
}

void UserController::dispose() {
    // The flag also stops `tick`, and makes a second call skip the removal.
    if (listening_) {
        god_->removeEventListenersOf(this);
        god_->settings().removeEventListenersOf(this);
        listening_ = false;
    }
    AbstractController::dispose();
}

} // namespace tovik
