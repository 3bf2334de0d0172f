/*
 * Sells a refill of lives or passes the player on to the friend picker. The three buttons are
 * bound when the layout is filled; buying goes through the game controller's money check and then
 * its buy controller, and asking opens another dialog by its registry key. The opener's callback
 * is kept in the dialog until a purchase succeeds and is used up by it.
 */
#include "dialogs/GetMoreLivesDialog.h"

#include "assets/sound/SoundManager.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"

namespace tovik {

namespace {

SystemController* root() {
    Application* application = Application::current();
    return application != nullptr ? application->system() : nullptr;
}

// Sends nothing unless the application, its analytics service and the current user all exist, so
// callers need no checks. The user's level amount goes along with each event.
void track(double value, const char* st1, const char* st2) {
    SystemController* system = root();
    UserData* god = UserData::current();
    if (system != nullptr && system->services().analytics && god != nullptr) {
        system->services().analytics->trackEvent("lives", god->levels().amount(), value, st1, st2);
    }
}

} // namespace

GetMoreLivesDialog::GetMoreLivesDialog(std::function<void()> onBuy)
    : LayoutDialog(LAYOUT_KEY), onBuy_(std::move(onBuy)) {}

MoneyData GetMoreLivesDialog::cost() {
    return MoneyData(MoneyData::TYPE_DIAMONDS, static_cast<std::int32_t>(ConfigBubbles::livesCost().value()));
}

void GetMoreLivesDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { close(); });
    onAction(BUY_ACTION, [this] { buy(); });
    onAction(ASK_ACTION, [this] { askFriends(); });
    const MoneyData price = cost();
    layout().setLabelText("tfBuy", UIManager::inst().translate("buttons::buy") + " " + std::to_string(price.value()));
    // Sent while the window is being built, not on a button press; the "complete" counterpart
    // comes from buy() after a successful purchase.
    track(price.value(), "InAppPurchases", "click");
}

void GetMoreLivesDialog::askFriends() {
    UserData* god = UserData::current();
    // Without a registered picker the method returns before close(), so this window stays open.
    if (god == nullptr || !CustomizationController::isRegistered(DialogBindings::FRIENDS_SELECT_DIALOG)) {
        return;
    }
    std::vector<std::string> ids;
    // Friends without an id are skipped after the limit is applied, so the picker can get fewer
    // than ASK_LIMIT ids.
    for (const UserData* friendUser : god->getFriendsByRelevance(static_cast<std::int32_t>(ASK_LIMIT))) {
        if (friendUser->id()) {
            ids.push_back(*friendUser->id());
        }
    }
    // Captures nothing of this dialog, because the answer arrives after close() below. The
    // declared type matters too: std::any keeps the exact type, so the picker finds a
    // FriendsChosen and not a nameless lambda type.
    const FriendsChosen ask = [](const std::vector<UserData*>& chosen) {
        if (!chosen.empty()) {
            DialogSocial::sendGiftRequest(chosen, "1");
        }
    };
    const UIManager& texts = UIManager::inst();
    DialogManager::open(DialogBindings::FRIENDS_SELECT_DIALOG, false,
                        DialogParams{std::any(texts.translate("invite_friends_window_game::ask")),
                                     std::any(texts.translate("buttons::ask")),
                                     std::any(texts.translate("send_gift_window::select_all")), std::any(ids),
                                     std::any(ask)});
    close();
}

bool GetMoreLivesDialog::buy() {
    SystemController* system = root();
    GameController* game = system != nullptr ? system->gameController() : nullptr;
    const MoneyData price = cost();
    // Short of diamonds, the check opens the bank over this window, which stays for when the player comes back.
    if (game == nullptr || !game->checkMoney(price) || game->buyController() == nullptr ||
        !game->buyController()->buyLives(price)) {
        return false;
    }
    track(price.value(), "InAppPurchases", "complete");
    if (SoundManager::hasInstance()) {
        SoundManager::getInstance().playByKey("Cash");
    }
    // Taken out of the member before the call, so the callback runs at most once and survives a
    // change to the dialog while it runs. A moved-from std::function has an unspecified state,
    // hence the explicit reset.
    const auto onBuy = std::move(onBuy_);
    onBuy_ = {};
    if (onBuy) {
        onBuy();
    }
    close();
    return true;
}

} // namespace tovik
