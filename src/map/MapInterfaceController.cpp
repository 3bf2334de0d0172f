/*
 * Links the panel and the player's data in both directions. A refresh reads the current user, the
 * world and the user controller, pushes the values into the panel and queues its own next run; a
 * change of the user's data runs it early. Events raised by the panel come back to handlers that
 * open dialogs, and those for the bank and the invitation also report to analytics. Listeners and
 * delayed calls are registered under `this`, which is how the teardown finds and removes them.
 */
#include "map/MapInterfaceController.h"

#include <cmath>

#include "map/MapInterfaceComponent.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/DelayedCall.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogSocial.h"
#include "shell/panels/FullScreen.h"
#include "ui/managers/UIManager.h"

namespace tovik {

namespace {

// The system controller of the current application, or null while there is no application; callers
// test the result before use.
SystemController* root() {
    Application* application = Application::current();
    return application != nullptr ? application->system() : nullptr;
}

} // namespace

MapInterfaceController::MapInterfaceController(const std::shared_ptr<AbstractComponent>& component,
                                               ComponentControllerInfo args)
    : ComponentController(component, std::move(args)) {}

std::string MapInterfaceController::lifeTimer(double milliseconds) {
    // Negative waits count as zero and part seconds are dropped, so 59,999 ms read "0:59". Minutes
    // are not folded into hours: 3,725,000 ms are 3,725 s, which is 62 minutes and 5 s, read
    // "62:05".
    const auto seconds = static_cast<long long>(std::trunc(std::max(0.0, milliseconds) / 1000));
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + TIMER_SEPARATOR + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void MapInterfaceController::construct() {
    if (AbstractComponent* view = component()) {
        view->addEventListener(MapInterfaceComponent::ADD_HEALTH, this, [this](Event&) { addHealth(); });
        view->addEventListener(MapInterfaceComponent::ADD_MONEY, this, [this](Event&) { addMoney(); });
        view->addEventListener(MapInterfaceComponent::INVITE, this, [this](Event&) { invite(); });
        view->addEventListener(MapInterfaceComponent::TOGGLE_FULLSCREEN, this, [](Event&) { FullScreen::toggle(); });
    }
    if (UserData* god = UserData::current()) {
        god->addEventListener("change", this, [this](Event&) { refresh(); });
    }
    refresh();
}

void MapInterfaceController::refresh() {
    if (!constructed()) {
        return;
    }
    // A change of data can come between two timed runs. The waiting call is dropped first, as
    // otherwise each change would add a further loop of its own.
    if (next_) {
        next_->cancel();
        next_.reset();
    }
    auto* view = dynamic_cast<MapInterfaceComponent*>(component());
    UserData* god = UserData::current();
    // This return comes after the cancel, so without a panel or a user the timed loop rests until
    // refresh() is called again.
    if (view == nullptr || god == nullptr) {
        return;
    }
    const WorldData* world = GameServices::world();
    const int total = world != nullptr ? world->levelPrototypes().totalStars() : 0;
    // Stars earned out of the total, such as "12/90"; without a world the total reads 0.
    view->setStars(std::to_string(god->levels().starsNum()) + "/" + std::to_string(total));
    const MoneyData* cash = god->getMoneyDataByType("cash");
    view->setDiamonds(std::to_string(cash != nullptr ? cash->value() : 0));
    view->setMailCounter(god->gifts().numChildren());
    // Decides both what the timer field says and, as the lock handed to setLife(), whether the
    // lives button works.
    const bool full = god->lives() >= UserData::maximumLives();
    std::string timer;
    if (full) {
        timer = UIManager::inst().translate("general::lives_at_max");
    } else {
        SystemController* system = root();
        GameController* game = system != nullptr ? system->gameController() : nullptr;
        // With no user controller to ask, the wait is 0 and reads "0:00".
        const double wait =
            game != nullptr && game->userController() != nullptr ? game->userController()->timeForNextLife() : 0;
        timer = lifeTimer(wait);
    }
    view->setLife(std::to_string(god->lives()), timer, full);
    next_ = AnimationClock::shared().delayCall(this, Duration::frames(REFRESH_FRAMES), [this] { refresh(); });
}

void MapInterfaceController::addHealth() {
    UserData* god = UserData::current();
    // The panel's lock is only as recent as the last refresh, so the lives are compared again at
    // the moment of the press.
    if (god != nullptr && god->lives() < UserData::maximumLives() &&
        CustomizationController::isRegistered(DialogBindings::GET_MORE_LIVES_DIALOG)) {
        DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, false);
    }
}

void MapInterfaceController::addMoney() {
    if (CustomizationController::isRegistered(DialogBindings::BANK_DIALOG)) {
        DialogManager::open(DialogBindings::BANK_DIALOG, false);
    }
    SystemController* system = root();
    UserData* god = UserData::current();
    // The press is reported whether or not the bank dialog was registered and opened.
    if (system != nullptr && system->services().analytics && god != nullptr) {
        system->services().analytics->trackEvent("map", god->levels().amount(), NAN, "Interface", "Diary", "bank");
    }
}

void MapInterfaceController::invite() {
    UserData* god = UserData::current();
    if (god == nullptr) {
        return;
    }
    const Value statistics = Value::object({{"st1", "invite"}, {"st2", "direct"}, {"st3", "button"}});
    if (!ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        // The social network's own box, where the player picks the friends.
        DialogSocial::sendInvites("");
    } else if (CustomizationController::isRegistered(DialogBindings::FRIENDS_SELECT_DIALOG)) {
        // Spelled out as std::function because std::any keeps the exact type it is given: a bare
        // lambda would be stored under its closure type, and a cast to the function type would
        // fail. The statistics are captured by copy, so the callback does not depend on this
        // method's locals.
        const std::function<void(const std::vector<UserData*>&)> invited =
            [statistics](const std::vector<UserData*>& chosen) {
                std::string ids;
                for (const UserData* user : chosen) {
                    if (user->id()) {
                        // The comma goes before each id but the first, and users without an id are
                        // left out: "7", none and "9" give "7,9".
                        ids += (ids.empty() ? "" : ",") + *user->id();
                    }
                }
                // When nobody with an id was chosen, no invitation goes out.
                if (!ids.empty()) {
                    DialogSocial::sendInvites(ids, statistics);
                }
            };
        const UIManager& texts = UIManager::inst();
        DialogManager::open(DialogBindings::FRIENDS_SELECT_DIALOG, true,
                            DialogParams{std::any(texts.translate("invite_friends_window_game::title")),
                                         std::any(texts.translate("buttons::invite")),
                                         std::any(texts.translate("invite_friends_window_game::invite_all")),
                                         std::any(god->nonAppFriendsIDs().value_or(std::vector<std::string>{})),
                                         std::any(invited)});
    }
    SystemController* system = root();
    // Reported whichever branch ran above, even when the friends dialog is not registered and
    // nothing opened.
    if (system != nullptr && system->services().analytics) {
        system->services().analytics->trackEvent("Invite", god->levels().amount(), NAN, "Interface", "Diary");
    }
}

// The delayed call and the listeners hold a plain `this`, so they must be gone before the
// controller is.
void MapInterfaceController::destruct() {
    if (next_) {
        next_->cancel();
        next_.reset();
    }
    AnimationClock::shared().cancelOwnedBy(this);
    if (AbstractComponent* view = component()) {
        view->removeEventListenersOf(this);
    }
    if (UserData* god = UserData::current()) {
        god->removeEventListenersOf(this);
    }
}

void MapInterfaceController::destroy() {
    // After a first teardown `next_` is empty, so a repeated one skips its cancel.
    destruct();
}

} // namespace tovik
