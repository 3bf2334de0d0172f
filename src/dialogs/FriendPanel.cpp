#include "dialogs/FriendPanel.h"

#include "model/user/UserData.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/TapGesture.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/extension/TouchSheet.h"
#include "ui/view/UITextField.h"

namespace tovik {

void FriendPanel::construct() {
    UIComponent::construct();
    // One touch target: a tap on any part of the cell counts, its pictures and name too.
    TouchSheet::cover(*this);
    tap_ = make<TapGesture>(*this, this);
    tap_->addEventListener(gesture_events::RECOGNIZED, this, [this](Event&) { setSelected(!selected_); });
}

void FriendPanel::setUser(UserData* user) {
    if (user == user_) {
        return;
    }
    user_ = user;
    selected_ = false;
    refresh();
}

void FriendPanel::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    refresh();
    dispatchEventWith(SELECT);
}

void FriendPanel::refresh() {
    const bool pictured = user_ != nullptr && user_->icon() && !user_->icon()->empty();
    // Without a picture of the friend the layout's stand-in photo stays.
    if (UIComponent* place = child("imgAvatar"); place != nullptr && !avatar_ && pictured) {
        avatar_ = make<AvatarLoader>();
        avatar_->setWidth(place->width());
        avatar_->setHeight(place->height());
        while (place->numChildren() > 0) {
            place->childAt(0)->removeFromParent(true);
        }
        place->addChild(avatar_);
    }
    if (avatar_ && pictured) {
        avatar_->setSource(*user_->icon());
    }
    if (UIComponent* tick = child("imgCheckMark")) {
        tick->setVisible(selected_);
        // The tick lies over the cell and must not take its taps.
        tick->setTouchable(false);
    }
    if (auto* name = dynamic_cast<UITextField*>(child("tfUserName")); name != nullptr && user_ != nullptr) {
        name->setText(user_->firstName());
    }
}

void FriendPanel::dispose() {
    if (tap_) {
        tap_->dispose();
        tap_.reset();
    }
    if (avatar_) {
        avatar_->dispose();
        avatar_.reset();
    }
    UIComponent::dispose();
}

} // namespace tovik
