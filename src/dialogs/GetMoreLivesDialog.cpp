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
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"

namespace tovik {

namespace {

SystemController* root() {
    Application* application = Application::current();
    return application != nullptr ? application->system() : nullptr;
}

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
    const MoneyData price = cost();
    layout().setLabelText("tfBuy", UIManager::inst().translate("buttons::buy") + " " + std::to_string(price.value()));
    track(price.value(), "InAppPurchases", "click");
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
    const auto onBuy = std::move(onBuy_);
    onBuy_ = {};
    if (onBuy) {
        onBuy();
    }
    close();
    return true;
}

} // namespace tovik
