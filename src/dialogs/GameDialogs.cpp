/*
 * Ties dialog classes to registry keys, so that code which opens a dialog needs its key and
 * parameters but not its class. Each call pairs the class in the template argument with the key in
 * the value argument. It has to run before a key is looked up, since an opener may ask
 * CustomizationController::isRegistered first and give up when the answer is no.
 */
#include "dialogs/GameDialogs.h"

#include "dialogs/BankDialog.h"
#include "dialogs/BoosterProposeDialog.h"
#include "dialogs/BuyBoosterDialog.h"
#include "dialogs/BuyBubblesDialog.h"
#include "dialogs/FacebookConnectLoadingDialog.h"
#include "dialogs/FacebookSyncMotivationDialog.h"
#include "dialogs/InfoIconDialog.h"
#include "dialogs/MessageDialog.h"
#include "dialogs/OfferDialog.h"
#include "dialogs/PreloaderDialog.h"
#include "dialogs/ReviveFlowerDialog.h"
#include "dialogs/SampleDialog.h"
#include "dialogs/SettingsPanelMobile.h"
#include "dialogs/TutorialDialog.h"
#include "dialogs/UnlockDialog.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"

namespace tovik {

void registerGameDialogs() {
    using namespace DialogBindings;
    CustomizationController::registerClass<BuyBoosterDialog>(BOOSTER_BUY_DIALOG);
    // Parameters reach this class by position, not by name: places 0 to 4 are the text, accept
    // label, accept callback, cancel label and cancel callback. A changed order there has to be
    // matched by the openers.
    CustomizationController::registerClass<MessageDialog>(MESSAGE_DIALOG);
    CustomizationController::registerClass<BuyBubblesDialog>(BUY_MORE_TURNS_DIALOG);
    CustomizationController::registerClass<PreloaderDialog>(PRELOADER_DIALOG);
    CustomizationController::registerClass<ReviveFlowerDialog>(REVIVE_DIALOG);
    CustomizationController::registerClass<TutorialDialog>(TUTORIAL_DIALOG);
    CustomizationController::registerClass<SettingsPanelMobile>(SETTINGS_PANEL_MOBILE);
    // Parameter 0 is the context string, compared with the values in InfoIconDialogConstants.
    CustomizationController::registerClass<InfoIconDialog>(INFO_ICON_DIALOG);
    CustomizationController::registerClass<BankDialog>(BANK_DIALOG);
    CustomizationController::registerClass<BoosterProposeDialog>(BOOSTER_PROPOSE_DIALOG);
    CustomizationController::registerClass<OfferDialog>(OFFER_DIALOG);
    CustomizationController::registerClass<UnlockDialog>(UNLOCK_DIALOG);
    CustomizationController::registerClass<FacebookConnectLoadingDialog>(FACEBOOK_CONNECT_LOADING_DIALOG);
    CustomizationController::registerClass<FacebookSyncMotivationDialog>(FACEBOOK_SYNC_MOTIVATION_DIALOG);
    // Not one of the game's own: the interface kit's sample, for a developer to open by key.
    CustomizationController::registerClass<SampleDialog>(SampleDialog::KEY);
}

} // namespace tovik
