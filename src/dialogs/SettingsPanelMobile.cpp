/*
 * Keeps an options panel in step with the screen state and the account connection. Set-up wires
 * the buttons and subscribes to the shared dialog events; afterwards those events show, hide or
 * disable the controls through onScreenState() and refreshConnectButtons(). Connecting starts a
 * synchronisation, and its result comes back as an event that opens a message dialog. The menu and
 * its shade are switched together by setMenuOpen().
 */
#include "dialogs/SettingsPanelMobile.h"

#include "dialogs/InfoIconDialog.h"
#include "platform/core/Log.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/panels/OptionsController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {
namespace {

// A key with no dialog bound to it is logged and skipped, so a missing binding does not stop the
// caller.
void openAtOnce(const char* key, const DialogParams& params = {}) {
    if (CustomizationController::isRegistered(key)) {
        DialogManager::open(key, false, params);
    } else {
        log::warn("WARNING! No dialog is bound to {}", key);
    }
}

} // namespace

void SettingsPanelMobile::initLayoutContent() {
    options_ = make<OptionsController>(layout());
    menu_ = layout().child("optionsMenu");
    shade_ = make<ScreenSizeShadow>();
    // Index 0 puts the shade beneath the panel's other children, so the menu and buttons are drawn
    // over it.
    layout().view()->addChildAt(shade_, 0);
    setMenuOpen(false);
    onAction("show:mobileOptions", [this] { toggleMenu(); });
    onAction("init:fbConnect", [this] { connect(); });
    onAction("fbInvite", [this] { socialAction(); });
    refreshConnectButtons();
    EventDispatcher& events = DialogServices::events();
    events.addEventListener(DialogServices::SCREEN_STATE_CHANGE, this, &SettingsPanelMobile::onScreenState);
    events.addEventListener(DialogServices::SYNC_START, this, &SettingsPanelMobile::refreshConnectButtons);
    events.addEventListener(DialogServices::SYNC_END, this, &SettingsPanelMobile::refreshConnectButtons);
    events.addEventListener(DialogServices::SYNC_SUCCESS, this, &SettingsPanelMobile::onSyncSuccess);
    events.addEventListener(DialogServices::SYNC_FAIL, this, &SettingsPanelMobile::onSyncFail);
    // Tells destroy() that there are listeners to remove; a panel destroyed before its set-up
    // leaves the shared dispatcher alone.
    listening_ = true;
}

bool SettingsPanelMobile::menuOpen() const {
    return menu_ != nullptr && menu_->visible();
}

void SettingsPanelMobile::setMenuOpen(bool open) {
    if (menu_ != nullptr) {
        menu_->setVisible(open);
    }
    if (shade_) {
        shade_->setVisible(open);
    }
}

void SettingsPanelMobile::toggleMenu() {
    // The connection may have changed since the last event, so the buttons are brought up to date
    // before the menu appears.
    refreshConnectButtons();
    setMenuOpen(!menuOpen());
}

void SettingsPanelMobile::refreshConnectButtons() {
    const bool onMap = DialogServices::screenState() == "map";
    const bool synchronised = DialogServices::isSynchronized();
    const bool idle = !DialogServices::isProcessing();
    // The round connect button and the invite button exclude each other: on the map the connection
    // state picks one, and elsewhere both are hidden.
    layout().setChildVisible("fbConnectRoundBtn", !synchronised && onMap);
    layout().setChildVisible("fbInviteTnZBtn", synchronised && onMap);
    // The connect buttons are off while a request is being processed, so a second one cannot be
    // started from them.
    layout().setButtonEnabled("fbConnectRoundBtn", idle);
    layout().setButtonEnabled("fbConnect", idle);
}

void SettingsPanelMobile::connect() {
    // The loading dialog opens only if synchronize() reports true; the outcome arrives later
    // through the sync events.
    if (DialogServices::synchronize()) {
        openAtOnce(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG);
    }
}

void SettingsPanelMobile::socialAction() {
    if (DialogServices::isSynchronized()) {
        openAtOnce(DialogBindings::INVITE_FRIENDS_DIALOG);
    } else {
        connect();
    }
    // Tracked on both paths, so a press that led to connecting counts as well.
    DialogServices::track({"Invite", DialogServices::unlockedLevels(), std::nullopt, "Interface", "Diary", ""});
}

void SettingsPanelMobile::onScreenState() {
    const std::string& state = DialogServices::screenState();
    // In "scene" the exit button shows and the connect button hides; in "map" it is the other way
    // round. In "loading" both are hidden, along with the whole panel.
    layout().setChildVisible("exitBtn", state == "scene");
    layout().setChildVisible("fbConnect", state == "map");
    refreshConnectButtons();
    const bool shown = state != "loading" && state != "sceneClosing";
    if (layout().view()) {
        layout().view()->setVisible(shown);
    }
    if (!shown) {
        // Without this, a menu left open would still be open when the panel comes back.
        setMenuOpen(false);
    }
}

void SettingsPanelMobile::onSyncSuccess() {
    openAtOnce(DialogBindings::INFO_ICON_DIALOG, {std::string(InfoIconDialogConstants::FB_CONNECTED)});
}

void SettingsPanelMobile::onSyncFail() {
    openAtOnce(DialogBindings::INFO_ICON_DIALOG, {std::string(InfoIconDialogConstants::NO_CONNECTION)});
}

void SettingsPanelMobile::destroy() {
    if (options_) {
        options_->destroy();
    }
    if (listening_) {
        // The dispatcher is shared and goes on after this panel, so its listeners must come off
        // here.
        DialogServices::events().removeEventListenersOf(this);
        listening_ = false;
    }
    LayoutDialog::destroy();
}

} // namespace tovik
