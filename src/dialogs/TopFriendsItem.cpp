/*
 * Builds one card or row from a user and the user's record, and keeps it in step with gifts and
 * invitations. created() fills the labels and starts loading the picture; the picture and the
 * layout get ready in either order, and placeAvatar() joins them once both are. Events of the user
 * hide the matching button on the web row. Without a user, or without a view from the factory,
 * layout_ stays null, which is why the later methods check it.
 */
#include "dialogs/TopFriendsItem.h"

#include <algorithm>

#include "dialogs/TrimmedImageLoader.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "platform/controls/Control.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/Tween.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {

// The id is kept as a string of its own, empty without a user or an id, and the button handlers
// use it.
TopFriendsItem::TopFriendsItem(int place, UserData* user, UserLevelData* level)
    : place_(place), user_(user), level_(level), userId_(user != nullptr ? user->id().value_or("") : "") {}

void TopFriendsItem::created() {
    Sprite::created();
    if (user_ == nullptr) {
        return;
    }
    // A weak reference lets dispose() find out whether the user still exists before it touches the
    // listeners, which the plain pointer user_ could not tell.
    listened_ = std::static_pointer_cast<UserData>(user_->shared_from_this());
    user_->addEventListener(UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST, this, &TopFriendsItem::onUserEvent);
    user_->addEventListener(UserDataEvent::REMOVE_FROM_NON_INVITED_LIST, this, &TopFriendsItem::onUserEvent);

    auto view = UIFactory::inst().createViewElement(ApplicationProperties::IS_MOBILE ? LAYOUT_KEY : LAYOUT_KEY_WEB);
    if (!view) {
        return;
    }
    layout_ = make<LayoutController>();
    layout_->initByComponent(view);
    layout_->setLabelText("counterTf", std::to_string(place_));
    // "You" appears only when the player has no first name. Another user without one leaves the
    // label as the layout has it.
    if (!user_->firstName().empty()) {
        layout_->setLabelText("nameTf", user_->firstName());
    } else if (user_->isGod()) {
        layout_->setLabelText("nameTf", "You");
    }
    layout_->setLabelText("scoreTf", level_ != nullptr ? std::to_string(level_->points()) : std::string());
    if (UIComponent* background = layout_->child("background")) {
        background->setTouchable(true);
    }
    // Hidden until setHat() asks for it.
    layout_->setChildVisible("photoHat", false);
    if (!ApplicationProperties::IS_MOBILE) {
        setupButtons();
    }
    view->setTouchable(true);
    addChild(view);
    if (const auto& icon = user_->icon(); icon && !icon->empty()) {
        avatar_ = make<TrimmedImageLoader>();
        avatar_->setWidth(AVATAR_SIZE);
        avatar_->setHeight(AVATAR_SIZE);
        // The listener is set before the source, so a picture that completes during setSource() is
        // not missed.
        avatar_->addEventListener("complete", this, [this](Event&) { placeAvatar(); });
        avatar_->setSource(*icon);
    }
    // Friends who only fill the list have no place.
    if (!user_->isAppUser() && !user_->isGod()) {
        layout_->setChildVisible("counterTf", false);
        layout_->setChildVisible("counterBadge", false);
    }
}

// Hides all three marks, then shows the one that fits: "youIdent" for the player, the heart for a
// friend who plays and still waits for a gift, and the invitation button for the others.
void TopFriendsItem::setupButtons() {
    for (const char* ident : {"addFriendBtn", "heartBtn", "youIdent"}) {
        layout_->setChildVisible(ident, false);
    }
    UserData* god = UserData::current();
    if (user_->isGod()) {
        layout_->setChildVisible("youIdent", true);
    } else if (user_->isAppUser()) {
        // Both branches end in a temporary, which the const reference keeps alive until the end of
        // the block. Without a current user the list is empty and the heart stays hidden.
        const auto& waiting = god != nullptr ? god->nonGiftedFriendsIDs() : UserData::Ids{};
        layout_->setChildVisible("heartBtn",
                                 waiting && std::find(waiting->begin(), waiting->end(), userId_) != waiting->end());
    } else {
        layout_->setChildVisible("addFriendBtn", true);
    }
    layout_->addActionToButton("heartBtn", [this] {
        FriendsListComponentEvent pressed(GIFT_CLICK, true, Value(userId_));
        dispatchEvent(pressed);
    });
    layout_->addActionToButton("addFriendBtn", [this] {
        DialogSocial::sendInvites(userId_, Value::object({{"st1", "invite"}, {"st2", "direct"}, {"st3", "level"}}));
    });
}

// The picture stays visible although "photoPlace" is hidden: placeAvatar() takes only the position
// from it and adds the picture to the card itself.
void TopFriendsItem::setHat() {
    if (!layout_) {
        return;
    }
    layout_->setChildVisible("photoBg", false);
    layout_->setChildVisible("photoHat", true);
    layout_->setChildVisible("photoPlace", false);
}

void TopFriendsItem::removeGiftIcon() {
    UIComponent* heart = layout_ ? layout_->child("heartBtn") : nullptr;
    if (heart == nullptr) {
        return;
    }
    // Touch goes off at once, so the heart cannot be pressed again during its half second of
    // shrinking.
    heart->setTouchable(false);
    // The tween holds a bare pointer to the heart, so it belongs to this item and dispose()
    // cancels it before the layout is destroyed.
    auto tween = AnimationClock::shared().tween(this, Duration::seconds(0.5));
    tween->animate(Property::of(heart, &UIComponent::x, &UIComponent::setX), 55)
        .animate(Property::of(heart, &UIComponent::y, &UIComponent::setY), 30)
        .animate(Property::of(heart, &UIComponent::scaleX, &UIComponent::setScaleX), 0)
        .animate(Property::of(heart, &UIComponent::scaleY, &UIComponent::setScaleY), 0)
        .onComplete([heart] { heart->setVisible(false); });
}

void TopFriendsItem::onUserEvent(Event& event) {
    if (event.type() == UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST) {
        removeGiftIcon();
    } else if (event.type() == UserDataEvent::REMOVE_FROM_NON_INVITED_LIST && layout_) {
        layout_->setChildVisible("addFriendBtn", false);
    }
}

// Runs when a picture completes and, if the card was not laid out by then, again when it is
// initialized.
void TopFriendsItem::placeAvatar() {
    if (!avatar_ || !layout_ || !layout_->view() || layout_->view()->numChildren() == 0) {
        return;
    }
    if (avatar_->parent() != nullptr) {
        return; // placed already: a later picture shows in the same holder
    }
    UIComponent* view = layout_->view().get();
    // The stand-in has its place once the card is laid out, which begins on the stage: a picture that comes sooner
    // waits for it there, instead of taking the card's corner over its place number.
    if (!view->isInitialized()) {
        // The flag keeps several early pictures from adding several listeners.
        if (!awaitingLayout_) {
            awaitingLayout_ = true;
            view->addEventListener(control_events::INITIALIZE, this, [this](Event&) { placeAvatar(); });
        }
        return;
    }
    // Brings the layout up to date first, because the position of "photoPlace" is read below.
    view->validate();
    auto holder = make<Sprite>();
    holder->addChild(avatar_);
    avatar_->setAlpha(1);
    // Without a "photoPlace" the holder stays at the card's origin and the frame is left alone.
    if (UIComponent* place = view->child("photoPlace")) {
        holder->setPosition(place->x(), place->y());
        place->removeFromParent();
        if (UIComponent* photoBg = view->child("photoBg")) {
            photoBg->setAlpha(0);
        }
    }
    view->addChild(holder);
}

void TopFriendsItem::dispose() {
    AnimationClock::shared().cancelOwnedBy(this);
    if (avatar_) {
        // The avatar is released here by itself because it may not have been placed in the card
        // yet.
        avatar_->removeEventListenersOf(this);
        avatar_->dispose();
        avatar_.reset();
    }
    if (const auto user = listened_.lock()) {
        user->removeEventListenersOf(this);
    }
    listened_.reset();
    if (layout_) {
        layout_->destroy();
        layout_.reset();
    }
    Sprite::dispose();
}

} // namespace tovik
