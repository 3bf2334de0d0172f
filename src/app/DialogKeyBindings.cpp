/*
 * Joins the dialogs to the running application through hooks in DialogServices: screen state in
 * both directions, booster purchases and analytics. The launcher registers the dialogs before the
 * application exists and connects the hooks after the application has received its root
 * controller. The state and purchase hooks look the application up at each call and do nothing
 * when there is none.
 */
#include "app/DialogKeyBindings.h"

#include "dialogs/GameDialogs.h"
#include "dialogs/MapDialogs.h"
#include "model/boosters/BoosterPrototype.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"

namespace tovik {

void bindDialogKeys() {
    registerGameDialogs();
    registerMapDialogs();
}

void connectDialogServices(Application& application, const std::shared_ptr<IShellAnalytics>& analytics) {
    DialogServices::setScreenStateSetter([](const std::string& state) {
        if (Application* shown = Application::current()) {
            shown->state().setState(state);
        }
    });
    application.state().addEventListener(ComponentState::CHANGE, &application, [](Event&) {
        if (Application* shown = Application::current()) {
            DialogServices::setScreenState(shown->state().current());
        }
    });
    // The game controller comes later than this hook, so each link is checked at the call; a
    // request made before then is dropped without a message.
    DialogServices::setBoosterBuyer([](const std::string& type) {
        Application* shown = Application::current();
        SystemController* system = shown != nullptr ? shown->system() : nullptr;
        GameController* game = system != nullptr ? system->gameController() : nullptr;
        if (game != nullptr && game->buyController() != nullptr) {
            game->buyController()->buyBoosterByBubbleIdent(type);
        }
    });
    // The capture shares ownership, so the analytics object lives at least as long as this
    // tracker.
    DialogServices::setTracker([analytics](const DialogAnalytics& event) {
        if (!analytics) {
            return;
        }
        // Empty texts become nullopt and absent numbers NAN: level 12, no value and only st1 "a"
        // arrive as 12, NAN, "a", nullopt, nullopt.
        const auto optional = [](const std::string& text) {
            return text.empty() ? std::nullopt : std::optional<std::string>(text);
        };
        analytics->trackEvent(event.name, event.level.value_or(NAN), event.value.value_or(NAN), optional(event.st1),
                              optional(event.st2), optional(event.st3));
    });
}

// Without a registered dialog the offer ends here and buy is never called.
void offerBoosterPack(const BoosterPrototype& booster, const std::function<void(const BoosterPrototype&)>& buy) {
    if (!CustomizationController::isRegistered(DialogBindings::BOOSTER_BUY_DIALOG)) {
        return;
    }
    // The catalogue holds its prototypes shared; the offer keeps its own hold on the one it shows.
    auto shared = std::const_pointer_cast<BoosterPrototype>(
        std::static_pointer_cast<const BoosterPrototype>(booster.shared_from_this()));
    // The type is spelled out because std::any keeps the exact type: a bare lambda would be stored
    // as its closure, and a cast to this std::function would fail.
    std::function<void(const std::shared_ptr<BoosterPrototype>&)> onBuy =
        [buy](const std::shared_ptr<BoosterPrototype>& bought) {
            if (buy && bought) {
                buy(*bought);
            }
        };
    DialogManager::open(DialogBindings::BOOSTER_BUY_DIALOG, false,
                        DialogParams(std::vector<std::any>{std::any(shared), std::any(onBuy)}));
}

} // namespace tovik
