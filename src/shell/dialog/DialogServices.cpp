/*
 * Keeps one process-wide set of optional hooks and passes the dialogs' calls on to whichever are
 * filled. An empty function slot makes its call a no-op, a false, a direct fallback or a logged
 * warning, so callers need no check of their own. The two controllers are held weakly: the
 * application must keep them alive. Signals reported by the shell go out again through one
 * dispatcher, which is made with the slots and survives `reset()`.
 */
#include "shell/dialog/DialogServices.h"

#include "model/levels/UserLevelCollection.h"
#include "model/services/GameServices.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/server/IEnvironmentMediator.h"
#include "shell/services/IPurchaseController.h"

namespace tovik {
namespace {

class Relay final : public EventDispatcher {};

// Function slots own what they capture until they are replaced or reset; the weak ones leave
// lifetime to the application.
struct Slots {
    std::function<void(const DialogAnalytics&)> tracker;
    std::string screenState;
    std::function<void(const std::string&)> screenStateSetter;
    DialogServices::Social social;
    std::function<bool()> quietSync;
    std::function<void(const std::string&, const std::string&)> inviteBox;
    std::function<void(const std::string&)> boosterBuyer;
    std::weak_ptr<IPurchaseController> purchases;
    std::weak_ptr<IEnvironmentMediator> mediator;
    // Made together with the slots and never replaced, so `events()` can dereference it without a
    // check.
    std::shared_ptr<Relay> events = make<Relay>();
};

// Built on the first call, so code that runs during static initialisation also finds it ready.
Slots& slots() {
    static Slots instance;
    return instance;
}

} // namespace

// An event sent before a tracker is set is dropped, not kept for later.
void DialogServices::track(const DialogAnalytics& event) {
    if (slots().tracker) {
        slots().tracker(event);
    }
}

void DialogServices::setTracker(std::function<void(const DialogAnalytics&)> tracker) {
    slots().tracker = std::move(tracker);
}

// Looked up through the world on each call, so callers follow a world that appears later.
UserData* DialogServices::player() {
    WorldData* world = GameServices::world();
    return world != nullptr ? world->god() : nullptr;
}

double DialogServices::unlockedLevels() {
    UserData* god = player();
    return god != nullptr ? god->levels().amount() : 0;
}

// Holding exactly the price is enough: 10 held pays 10, 9 does not. Without a player, or without
// an entry of that money type, the answer is false even for a price of 0.
bool DialogServices::canPay(const MoneyData& price) {
    UserData* god = player();
    const MoneyData* held = god != nullptr ? god->getMoneyDataByType(price.type()) : nullptr;
    return held != nullptr && held->value() >= price.value();
}

const std::string& DialogServices::screenState() {
    return slots().screenState;
}

void DialogServices::setScreenState(const std::string& state) {
    if (slots().screenState == state) {
        return;
    }
    // Stored before the event is raised, so a listener that reads `screenState()` sees the new
    // state, and one that reports the same state again stops at the check above.
    slots().screenState = state;
    slots().events->dispatchEventWith(SCREEN_STATE_CHANGE, false, state);
}

// With a setter in place nothing is stored or raised here; the state changes once
// `setScreenState()` is called.
void DialogServices::requestScreenState(const std::string& state) {
    if (slots().screenStateSetter) {
        slots().screenStateSetter(state);
    } else {
        setScreenState(state);
    }
}

void DialogServices::setScreenStateSetter(std::function<void(const std::string&)> setter) {
    slots().screenStateSetter = std::move(setter);
}

void DialogServices::openBank() {
    // Checked first because `DialogManager::open` throws for a key that nothing is bound to.
    if (CustomizationController::isRegistered(DialogBindings::BANK_DIALOG)) {
        DialogManager::open(DialogBindings::BANK_DIALOG);
    } else {
        log::warn("WARNING! The bank is not in this game; the player cannot buy diamonds here.");
    }
}

void DialogServices::setSocial(Social social) {
    slots().social = std::move(social);
}

// Calling an empty `std::function` throws, hence the test before the call. The members of `Social`
// are tested one by one, so a partly filled set works too.
bool DialogServices::isSynchronized() {
    return slots().social.isSynchronized && slots().social.isSynchronized();
}

bool DialogServices::isProcessing() {
    return slots().social.isProcessing && slots().social.isProcessing();
}

bool DialogServices::synchronize() {
    return slots().social.synchronize && slots().social.synchronize();
}

void DialogServices::setQuietSync(std::function<bool()> synchronize) {
    slots().quietSync = std::move(synchronize);
}

bool DialogServices::synchronizeSilently() {
    return slots().quietSync && slots().quietSync();
}

// Takes no visibility flag, so silent runs raise it as well; only the outcome is held back for
// them.
void DialogServices::syncStarted() {
    slots().events->dispatchEventWith(SYNC_START);
}

void DialogServices::syncEnded() {
    slots().events->dispatchEventWith(SYNC_END);
}

void DialogServices::syncSucceeded(bool visible) {
    if (visible) {
        slots().events->dispatchEventWith(SYNC_SUCCESS);
    }
}

void DialogServices::syncFailed(bool visible) {
    if (visible) {
        slots().events->dispatchEventWith(SYNC_FAIL);
    }
}

void DialogServices::showInviteBox(const std::string& title, const std::string& message) {
    if (slots().inviteBox) {
        slots().inviteBox(title, message);
    }
}

void DialogServices::setInviteBox(std::function<void(const std::string&, const std::string&)> show) {
    slots().inviteBox = std::move(show);
}

void DialogServices::buyBooster(const std::string& type) {
    if (slots().boosterBuyer) {
        slots().boosterBuyer(type);
    } else {
        log::warn("WARNING! No buy controller for the booster {}", type);
    }
}

void DialogServices::setBoosterBuyer(std::function<void(const std::string&)> buy) {
    slots().boosterBuyer = std::move(buy);
}

// The returned pointer keeps the controller alive while the caller holds it; it is null once the
// controller is gone.
std::shared_ptr<IPurchaseController> DialogServices::purchases() {
    return slots().purchases.lock();
}

void DialogServices::setPurchases(std::weak_ptr<IPurchaseController> purchases) {
    slots().purchases = std::move(purchases);
}

std::shared_ptr<IEnvironmentMediator> DialogServices::mediator() {
    return slots().mediator.lock();
}

void DialogServices::setMediator(std::weak_ptr<IEnvironmentMediator> mediator) {
    slots().mediator = std::move(mediator);
}

EventDispatcher& DialogServices::events() {
    return *slots().events;
}

void DialogServices::reset() {
    slots().tracker = {};
    // Cleared without raising SCREEN_STATE_CHANGE.
    slots().screenState.clear();
    slots().screenStateSetter = {};
    slots().social = {};
    slots().quietSync = {};
    slots().inviteBox = {};
    slots().boosterBuyer = {};
    slots().purchases.reset();
    slots().mediator.reset();
    // Only the listeners go; the dispatcher stays, so references taken from `events()` remain
    // valid.
    slots().events->removeEventListeners();
}

} // namespace tovik
