/*
 * Carries the player's money, lives and booster counts from the world's data events into text
 * variables of the UI. `created` waits for the player's record to be added to the world; `onAdded`
 * then attaches the money and booster listeners and shows the stock once. From there on each event
 * reads the current values anew and writes them to the current `UIVariablesManager`, so nothing is
 * cached here.
 */
#include "shell/controllers/UIVariablesController.h"

#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/tree/DataEvents.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik {

UIVariablesController::UIVariablesController(IBaseController* baseController, WorldData& world)
    : AbstractController(baseController), world_(&world) {}

void UIVariablesController::created() {
    AbstractController::created();
    world_->addEventListener(DataBaseEvent::ADDED, this, &UIVariablesController::onAdded);
}

void UIVariablesController::onAdded(Event& event) {
    UserData* god = world_->god();
    // ADDED events for other targets are ignored, so the listeners below wait for the player's own
    // record.
    if (god == nullptr || event.target() != god) {
        return;
    }
    world_->addEventListener(MoneyDataEvent::MONEY_VALUE_CHANGE, this, &UIVariablesController::onMoneyChange);
    god->boosters().addEventListener(DataBaseEvent::CHANGE, this, &UIVariablesController::onBoostersChange);
    // Stock that was there before the listener was attached is shown by this call; diamonds and
    // lives wait for the first money event.
    showAllBoosters();
}

void UIVariablesController::onMoneyChange() {
    UserData* god = world_->god();
    if (god == nullptr) {
        return;
    }
    auto& variables = UIVariablesManager::current();
    if (MoneyData* cash = god->getMoneyDataByType("cash")) {
        variables.setVariable(ui_variables::TEXTVAR_DIAMONDS, Value(static_cast<double>(cash->value())));
    }
    // Lives are written on every money event, even when there is no "cash" record.
    variables.setVariable(ui_variables::TEXTVAR_LIVES, Value(static_cast<double>(god->lives())));
}

void UIVariablesController::onBoostersChange(Event& event) {
    // A record's own change shows that booster alone, so that reading many records stays linear; the collection's
    // change, at the end of a read, shows them all.
    if (const auto* booster = dynamic_cast<const UserBoosterData*>(event.target())) {
        showBooster(*booster);
        return;
    }
    showAllBoosters();
}

void UIVariablesController::showAllBoosters() {
    UserData* god = world_->god();
    if (god == nullptr) {
        return;
    }
    // Only the records there are: one made here, while the state is being read, would be saved with it.
    for (const UserBoosterData* booster : god->boosters().list()) {
        showBooster(*booster);
    }
}

void UIVariablesController::showBooster(const UserBoosterData& booster) {
    const std::string name = std::string(ui_variables::TEXTVAR_PERK_AMOUNT_PREFIX) + booster.ident();
    // With an ident of "hammer", a count of 3 sets "boosterAmount_hammer" to 3, and a count of 0
    // sets it to "+".
    if (booster.num() == 0) {
        UIVariablesManager::current().setVariable(name, Value("+"));
    } else {
        UIVariablesManager::current().setVariable(name, Value(static_cast<double>(booster.num())));
    }
}

void UIVariablesController::dispose() {
    world_->removeEventListenersOf(this);
    // The booster listener sits on the collection, not on the world, so it needs its own removal;
    // the player may be null by now.
    if (UserData* god = world_->god()) {
        god->boosters().removeEventListenersOf(this);
    }
    AbstractController::dispose();
}

} // namespace tovik
