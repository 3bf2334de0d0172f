/*
 * Picks a gift type from flags saved on the player, marks that offer as made, and shows friends to
 * send it to. The choice is kept in giftType_ and the friend list in grid_; send() reads both when
 * the button is pressed. With no friends or no offer left, the dialog closes during its own
 * set-up.
 */
#include "dialogs/SendGiftDialog.h"

#include "dialogs/FriendList.h"
#include "model/user/UserData.h"
#include "shell/Application.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/view/LayoutController.h"

namespace tovik {
void SendGiftDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { close(); });
    onAction(SEND_ACTION, [this] { send(); });
    UserData* god = DialogServices::player();
    if (god == nullptr) {
        close();
        return;
    }
    const std::vector<UserData*> friends = god->getFriendsByRelevance(FRIENDS_LIMIT);
    // The offer is spent as soon as it is shown, even to a player with nobody to send to.
    const std::uint32_t flags = god->windowsConfig();
    // Stays 0 when both flags are already set; giftType_ is then empty, nothing is saved and the
    // dialog closes below.
    std::uint32_t bit = 0;
    if ((flags & UserData::WINDOW_SEND_TOADS) == 0) {
        bit = UserData::WINDOW_SEND_TOADS;
        giftType_ = GIFT_TOADS;
    } else if ((flags & UserData::WINDOW_SEND_LIVES) == 0) {
        bit = UserData::WINDOW_SEND_LIVES;
        giftType_ = GIFT_LIVES;
    }
    if (bit != 0) {
        // The new bit is OR-ed into the old flags, so the other window flags keep their values.
        god->readExternal(Value::object({{"windowsConfig", static_cast<double>(flags | bit)}}));
        UserController::saveCurrent();
    }
    const bool toads = giftType_ == GIFT_TOADS;
    layout().setChildVisible("imgToad", toads);
    layout().setChildVisible("imgHeart", giftType_ == GIFT_LIVES);
    setLabelTranslation("tfGift", "gifts_menu", toads ? "send_toads" : "send_lives");
    grid_ = dynamic_cast<FriendList*>(layout().child("friends"));
    if (grid_ != nullptr) {
        grid_->setUsers(friends);
        // The friends start out selected, so pressing send at once reaches them all.
        grid_->setSelection(friends);
    }
    if (friends.empty() || giftType_.empty()) {
        close();
    }
}

void SendGiftDialog::send() {
    // With everyone deselected, or no list in the layout, nothing is sent, but the dialog still
    // closes.
    if (!giftType_.empty() && grid_ != nullptr && !grid_->selection().empty()) {
        DialogSocial::sendGift(grid_->selection(), giftType_);
    }
    close();
}

} // namespace tovik
