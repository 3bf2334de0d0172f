/*
 * Feeds the general friend picker with the ids of friends outside the game and turns the choice
 * into invitations. The base class gets its texts and ids once, at construction, while the
 * statistics value waits in the dialog until the choice is completed.
 */
#include "dialogs/InviteFriendsDialog.h"

#include "model/user/UserData.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/managers/UIManager.h"

namespace tovik {
namespace {

// Returns a copy, which is empty when there is no player or the player has no such list.
std::vector<std::string> invitable() {
    UserData* god = DialogServices::player();
    return god != nullptr && god->nonAppFriendsIDs() ? *god->nonAppFriendsIDs() : std::vector<std::string>{};
}

} // namespace

InviteFriendsDialog::InviteFriendsDialog(Value statistics)
    : FriendSelectDialog(UIManager::inst().translate("invite_friends_window_game::title"),
                         UIManager::inst().translate("buttons::invite"),
                         UIManager::inst().translate("send_gift_window::select_all"), invitable()),
      statistics_(std::move(statistics)) {}

std::string InviteFriendsDialog::joinIds(const std::vector<UserData*>& chosen) {
    std::string ids;
    for (const UserData* user : chosen) {
        if (user == nullptr || !user->id()) {
            continue;
        }
        // Testing the result and not the loop position keeps skipped users from leaving stray
        // commas: a null user, then "7", then "9" gives "7,9".
        if (!ids.empty()) {
            ids += ",";
        }
        ids += *user->id();
    }
    return ids;
}

void InviteFriendsDialog::completed(const std::vector<UserData*>& chosen) {
    if (!chosen.empty()) {
        DialogSocial::sendInvites(joinIds(chosen), statistics_);
    }
}

} // namespace tovik
