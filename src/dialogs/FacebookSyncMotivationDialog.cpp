/*
 * Offers a connect button and follows the shared synchronisation events for as long as the window
 * lives. Start and end events update the button, while failure and success each open an
 * information window. Because the events are shared, runs started elsewhere are reported here too.
 */
#include "dialogs/FacebookSyncMotivationDialog.h"

#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"

namespace tovik {
namespace {

void openInfo(const char* context) {
    if (CustomizationController::isRegistered(DialogBindings::INFO_ICON_DIALOG)) {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, DialogParams{std::string(context)});
    }
}

} // namespace

void FacebookSyncMotivationDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { close(); });
    onButton(CONNECT_BUTTON, [this] { connect(); });
    EventDispatcher& sync = DialogServices::events();
    sync.addEventListener(DialogServices::SYNC_START, this, [this](Event&) { refreshButton(); });
    sync.addEventListener(DialogServices::SYNC_END, this, [this](Event&) { refreshButton(); });
    // A failure leaves this window open, so the player can press the button again.
    sync.addEventListener(DialogServices::SYNC_FAIL, this, [](Event&) { openInfo("checkConnection"); });
    sync.addEventListener(DialogServices::SYNC_SUCCESS, this, [this](Event&) {
        openInfo("fbConnected");
        close();
    });
}

// The waiting window opens only if synchronize() returns true, since it relies on a later end
// event to close itself.
void FacebookSyncMotivationDialog::connect() {
    if (DialogServices::synchronize() &&
        CustomizationController::isRegistered(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG)) {
        DialogManager::open(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG, false);
    }
}

// Events can still arrive between closing and destroying, hence the closed() test before the
// layout is touched.
void FacebookSyncMotivationDialog::refreshButton() {
    if (!closed()) {
        layout().setButtonEnabled(CONNECT_BUTTON, !DialogServices::isProcessing());
    }
}

void FacebookSyncMotivationDialog::destroy() {
    DialogServices::events().removeEventListenersOf(this);
    LayoutDialog::destroy();
}

} // namespace tovik
