/*
 * Pairs dialogs around the map with their registry keys, from starting a level to gifts, mail and
 * promotion. The entries also serve each other, because one dialog can open another by key without
 * including its class.
 */
#include "dialogs/MapDialogs.h"

#include "dialogs/BragDialog.h"
#include "dialogs/CrossPromoDialog.h"
#include "dialogs/DailyDialog.h"
#include "dialogs/EndLevelDialog.h"
#include "dialogs/FriendSelectDialog.h"
#include "dialogs/GetMoreLivesDialog.h"
#include "dialogs/InviteFriendsDialog.h"
#include "dialogs/MailBoxDialog.h"
#include "dialogs/SendGiftDialog.h"
#include "dialogs/StartLevelDialog.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"

namespace tovik {

void registerMapDialogs() {
    CustomizationController::registerClass<StartLevelDialog>(DialogBindings::START_LEVEL_DIALOG);
    CustomizationController::registerClass<EndLevelDialog>(DialogBindings::END_LEVEL_DIALOG);
    CustomizationController::registerClass<GetMoreLivesDialog>(DialogBindings::GET_MORE_LIVES_DIALOG);
    // GetMoreLivesDialog::askFriends() checks for this key and does nothing without it, so
    // removing the entry disables its ask button.
    CustomizationController::registerClass<FriendSelectDialog>(DialogBindings::FRIENDS_SELECT_DIALOG);
    // Derives from FriendSelectDialog but needs its own key, as its parameters differ: place 0
    // holds the statistics value, while texts and ids come from the class itself.
    CustomizationController::registerClass<InviteFriendsDialog>(DialogBindings::INVITE_FRIENDS_DIALOG);
    CustomizationController::registerClass<BragDialog>(DialogBindings::BRAG_DIALOG);
    CustomizationController::registerClass<SendGiftDialog>(DialogBindings::SEND_GIFT_DIALOG);
    CustomizationController::registerClass<MailBoxDialog>(DialogBindings::MAILBOX_DIALOG);
    CustomizationController::registerClass<DailyDialog>(DialogBindings::DAILY_DIALOG);
    CustomizationController::registerClass<CrossPromoDialog>(DialogBindings::CROSSPROMO_DIALOG);
}

} // namespace tovik
