/*
 * Runs the first screen's choices: play at once, connect an account, or read about connecting.
 * `initLayoutContent` binds the buttons and listens to the shared synchronization events, which
 * lead to `synchronized` when a run succeeds or fails and to `refreshButtons` when it starts or
 * ends. Both playing and a successful connection end in `start`, which runs the callback and
 * closes the dialog. `destroy` takes the listeners off again.
 */
#include "shell/StartScreen.h"

#include <cmath>

#include "model/settings/ConfigBubbles.h"
#include "platform/core/Loose.h"
#include "shell/Application.h"
#include "shell/StartScreenBackground.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {
namespace InfoContext {
constexpr const char* CHECK_CONNECTION = "checkConnection";
constexpr const char* FB_CONNECTED = "fbConnected";
} // namespace InfoContext

StartScreen::StartScreen(std::function<void()> start) : LayoutDialog(LAYOUT), start_(std::move(start)) {
    needShadow_ = false;
    // No registry key opens it; the name lets the driver and the open-dialog list tell it apart.
    setDialogKey(KEY);
}

void StartScreen::initLayoutContent() {
    if (auto preloader = DialogManager::lastPreloader()) {
        preloader->close();
    }
    if (Application* application = Application::current()) {
        for (const auto& child : application->tooltipLayer()->children()) {
            if (auto* pictures = dynamic_cast<StartScreenBackground*>(child.get())) {
                pictures->initAtRenderer(*application->tooltipLayer());
                // The pictures are added to this same layer again, which may change the list being
                // walked, so the search must end here.
                break;
            }
        }
    }
    onButton("startBtn", [this] { start(); });
    onButton("fbSyncBtn", [this] { connect(); });
    // The dispatcher is shared and these handlers capture this dialog, so they are registered
    // under `this` for `destroy` to remove together.
    EventDispatcher& sync = DialogServices::events();
    sync.addEventListener(DialogServices::SYNC_SUCCESS, this, [this](Event&) { synchronized(true); });
    sync.addEventListener(DialogServices::SYNC_FAIL, this, [this](Event&) { synchronized(false); });
    sync.addEventListener(DialogServices::SYNC_START, this, [this](Event&) { refreshButtons(); });
    sync.addEventListener(DialogServices::SYNC_END, this, [this](Event&) { refreshButtons(); });
    onButton("helpBtn", [] {
        if (CustomizationController::isRegistered(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG)) {
            DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
        }
    });
    // A reward that is not a finite number is shown as 0.
    const double reward = ConfigBubbles::fbConnect_reward().value();
    layout().setLabelText("fbConnectRewardTf", loose::numberToText(std::isfinite(reward) ? reward : 0));
}

// Has three outcomes: a run that starts opens the loading dialog, a refusal with no run going
// opens the connection message, and a refusal during a run opens nothing.
void StartScreen::connect() {
    if (DialogServices::synchronize()) {
        if (CustomizationController::isRegistered(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG)) {
            DialogManager::open(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG, false);
        }
    } else if (!DialogServices::isProcessing()) {
        // Nothing to connect to (no network on this device): the attempt fails at once, and the player may play on.
        openInfo(InfoContext::CHECK_CONNECTION);
    }
    // Locks the buttons right away if a run is now going, without waiting for its start event.
    refreshButtons();
}

void StartScreen::refreshButtons() {
    // Synchronization events can still arrive after closing, and the layout is then left alone.
    if (closed()) {
        return;
    }
    // Nothing to choose while a run is on its way.
    const bool idle = !DialogServices::isProcessing();
    for (const char* button : {"startBtn", "fbSyncBtn", "helpBtn"}) {
        layout().setButtonEnabled(button, idle);
    }
}

void StartScreen::synchronized(bool success) {
    if (closed()) {
        return;
    }
    // With the account connected there is nothing left to choose here; the news stands over the first screen.
    if (success) {
        // Starting closes this dialog before the message opens. `openInfo` is static and needs
        // nothing from the closed dialog.
        start();
    }
    openInfo(success ? InfoContext::FB_CONNECTED : InfoContext::CHECK_CONNECTION);
}

void StartScreen::openInfo(const char* context) {
    if (CustomizationController::isRegistered(DialogBindings::INFO_ICON_DIALOG)) {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, DialogParams{std::string(context)});
    }
}

void StartScreen::destroy() {
    // The listeners go before the base class takes the dialog down, so no later event reaches it.
    DialogServices::events().removeEventListenersOf(this);
    LayoutDialog::destroy();
}

void StartScreen::start() {
    if (start_) {
        // The callback is moved out and the member emptied before the call, so a `start` made from
        // inside the callback does not run it twice. The explicit null is needed because a
        // moved-from function is left in an unspecified state. The local copy also keeps the
        // callback alive while it runs, even if the dialog goes away.
        const auto started = std::move(start_);
        start_ = nullptr;
        started();
    }
    close();
}

} // namespace tovik
