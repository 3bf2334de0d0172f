#include "shell/StartScreen.h"

#include <cmath>

#include "model/settings/ConfigBubbles.h"
#include "platform/core/Loose.h"
#include "shell/Application.h"
#include "shell/StartScreenBackground.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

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
                break;
            }
        }
    }
    onButton("startBtn", [this] { start(); });
    onButton("fbSyncBtn", [this] { connect(); });
    onButton("helpBtn", [] {
        if (CustomizationController::isRegistered(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG)) {
            DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
        }
    });
    const double reward = ConfigBubbles::fbConnect_reward().value();
    layout().setLabelText("fbConnectRewardTf", loose::numberToText(std::isfinite(reward) ? reward : 0));
}

void StartScreen::connect() {
    // This device has no social network to connect to: the attempt fails at once, and the player may play on.
    if (CustomizationController::isRegistered(DialogBindings::INFO_ICON_DIALOG)) {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, DialogParams{std::string("checkConnection")});
    }
}

void StartScreen::start() {
    if (start_) {
        const auto started = std::move(start_);
        start_ = nullptr;
        started();
    }
    close();
}

} // namespace tovik
