/*
 * Collects who scored on a level, orders them and lays them out as cards on the phone or sliding
 * rows on the web. A dialog calls putInto() for a block, then hands the result of entriesOf() to
 * setItems(), which can run again since it clears the earlier items first. entriesOf() keeps no
 * state, while the block owns its layout controller, its items and, on the web, a scroll column
 * that exists only until the block leaves the stage. Synchronisation runs through the shared
 * DialogServices dispatcher: connect() starts it and the listeners set in created() hear its
 * outcome, so dispose() has to take them off again.
 */
#include "dialogs/TopFriendsBlock.h"

#include <algorithm>

#include "dialogs/TopFriendsItem.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayEvents.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/Tween.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/extension/ScrollContainer.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

constexpr float kWebWidth = 330;
constexpr float kWebHeight = 332;
constexpr float kWebTop = 70;

// Does nothing when no info window is registered. The context goes in as a std::string and not as
// a char pointer, since parameters are read back by their type.
void openInfo(const char* context) {
    if (CustomizationController::isRegistered(DialogBindings::INFO_ICON_DIALOG)) {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, DialogParams{std::string(context)});
    }
}

} // namespace

// Only the fill-up is limited to USER_PER_PAGE: with eight scoring friends the result has eight
// entries, or nine with the player. The order here is not yet the ranking; setItems() sorts.
std::vector<TopFriendsBlock::Entry> TopFriendsBlock::entriesOf(std::string_view levelIdent) {
    std::vector<Entry> entries;
    UserData* god = UserData::current();
    WorldData* world = god != nullptr ? god->worldData() : nullptr;
    if (god == nullptr || world == nullptr) {
        return entries;
    }
    // The id lists are optional, so a list that is not there counts as no friends. A friend
    // without a record of the level, or with 0 points on it, is skipped.
    if (const auto& ids = god->appFriendsIDs()) {
        for (const std::string& id : *ids) {
            UserData* friendUser = world->getUserById(id);
            UserLevelData* record = friendUser != nullptr ? friendUser->levels().getLevelByIdent(levelIdent) : nullptr;
            if (record != nullptr && record->points() > 0) {
                entries.push_back({friendUser, record});
            }
        }
    }
    // The player comes after the friends, and the sort in setItems() is stable, so on equal points
    // a friend stands above the player.
    if (UserLevelData* own = god->levels().getLevelByIdent(levelIdent); own != nullptr && own->points() > 0) {
        entries.push_back({god, own});
    }
    if (entries.size() < USER_PER_PAGE && god->nonAppFriendsIDs()) {
        // A copy, because drawn ids are erased from it and the user's own list must stay whole.
        std::vector<std::string> others = *god->nonAppFriendsIDs();
        // With four scorers, k starts at 2 and at most two friends are drawn. An id without a user
        // still uses up its draw, so the list can end shorter than six.
        for (std::size_t k = USER_PER_PAGE - entries.size(); k > 0 && !others.empty(); --k) {
            // Scales the random number to an index: with five ids left, 0.7 gives 3.5 and so index
            // 3. The minimum keeps the index inside the list even if the product reaches its size.
            const auto at = std::min(others.size() - 1, static_cast<std::size_t>(static_cast<double>(others.size()) *
                                                                                 Random::shared().next()));
            // The world holds a record for every friend it lists; one that it lacks is left out.
            if (UserData* other = world->getUserById(others[at])) {
                entries.push_back({other, nullptr});
            }
            // Erasing the drawn id keeps a friend from being drawn twice.
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return entries;
}

std::shared_ptr<TopFriendsBlock> TopFriendsBlock::putInto(UIComponent* holder) {
    if (holder == nullptr) {
        return nullptr;
    }
    // Takes the first child each time, because the remaining ones move down as the holder empties.
    while (holder->numChildren() > 0) {
        holder->childAt(0)->removeFromParent(true);
    }
    auto block = make<TopFriendsBlock>();
    holder->addChild(block);
    return block;
}

// An id that the world does not know, or no current user, sends nothing.
void TopFriendsBlock::sendLifeTo(const std::string& friendId) {
    UserData* god = UserData::current();
    WorldData* world = god != nullptr ? god->worldData() : nullptr;
    if (UserData* friendUser = world != nullptr ? world->getUserById(friendId) : nullptr) {
        DialogSocial::sendGift({friendUser}, "1");
    }
}

void TopFriendsBlock::created() {
    Sprite::created();
    controller_ = make<LayoutController>();
    controller_->initByKey(ApplicationProperties::IS_MOBILE ? LAYOUT_KEY : LAYOUT_KEY_WEB);
    addChild(controller_->view());
    // The parts that fade in once the block is shown are unseen from its first frame on.
    for (UIComponent* part : fadingParts()) {
        part->setAlpha(0);
    }
    controller_->addActionListener(CONNECT_ACTION, [this] { connect(); });
    if (!ApplicationProperties::IS_MOBILE) {
        scroll_ = make<extension::ScrollContainer>();
        scroll_->setWidth(kWebWidth);
        scroll_->setHeight(kWebHeight);
        scroll_->setY(kWebTop);
        addChild(scroll_);
        UIComponent* view = controller_->view().get();
        const float x = view->x();
        // The web layout starts 100 to the left of its place and bounces back to it, so the place
        // is read before the shift.
        view->setX(x - 100);
        AnimationClock::shared()
            .tween(this, Duration::frames(60), Ease::EaseOutBounce)
            ->animate(Property::of(view, &UIComponent::x, &UIComponent::setX), x);
    }
    addEventListener(display_events::ADDED_TO_STAGE, this, &TopFriendsBlock::onAddedToStage);
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &TopFriendsBlock::onRemovedFromStage);
    // This dispatcher is shared and not tied to the block's life. The handlers capture the block,
    // so they are registered under it and dispose() removes them all at once.
    EventDispatcher& sync = DialogServices::events();
    sync.addEventListener(DialogServices::SYNC_SUCCESS, this, [this](Event&) {
        openInfo("fbConnected");
        hideInviteButton();
    });
    // After a failure the connect button stays, so the player can try again.
    sync.addEventListener(DialogServices::SYNC_FAIL, this, [](Event&) { openInfo("checkConnection"); });
}

void TopFriendsBlock::onAddedToStage(Event& event) {
    // An event that carries another target, such as a child's, must not start the fade.
    if (event.target() != this) {
        return;
    }
    AnimationClock::shared().delayCall(this, Duration::seconds(0.005), [this] { fadeIn(); });
}

std::vector<UIComponent*> TopFriendsBlock::fadingParts() const {
    std::vector<UIComponent*> parts;
    for (const char* ident : {"headerTF", "inviteBtnText", "inviteBtn", "fbIcon"}) {
        if (UIComponent* part = controller_ ? controller_->child(ident) : nullptr) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Sets the parts to 0 again, so the fade also plays when the block is put on the stage another
// time. The tweens belong to the block, which lets dispose() cancel them before the layout goes.
void TopFriendsBlock::fadeIn() {
    for (UIComponent* part : fadingParts()) {
        part->setAlpha(0);
        AnimationClock::shared()
            .tween(this, Duration::frames(30))
            ->setDelay(60)
            .animate(Property::of(part, &UIComponent::alpha, &UIComponent::setAlpha), 1);
    }
}

void TopFriendsBlock::onRemovedFromStage(Event& event) {
    if (event.target() != this || !scroll_) {
        return;
    }
    scroll_->removeFromParent(true);
    scroll_.reset();
}

// Takes the entries by value, so sorting leaves the caller's list as it was. The place on each
// item is its index plus one.
void TopFriendsBlock::setItems(std::vector<Entry> entries) {
    // Stable, so that the order among equals is the order the entries came in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Exactly one of the two has a record: that one goes first. Two entries without records
        // compare as equal and keep the random order of entriesOf().
        if ((a.level == nullptr) != (b.level == nullptr)) {
            return b.level == nullptr;
        }
        return a.level != nullptr && a.level->points() > b.level->points();
    });
    if (ApplicationProperties::IS_MOBILE && DialogServices::isSynchronized()) {
        hideInviteButton();
    }
    clearItems();
    if (ApplicationProperties::IS_MOBILE) {
        controller_->setChildVisible("friendListPlaceholder", false);
        // Cards stand at x 20, 144 and 268; further entries are not shown. Only a sole entry gets
        // the hat, so the first of two or three does not.
        for (std::size_t i = 0; i < entries.size() && i < 3; ++i) {
            auto item = make<TopFriendsItem>(static_cast<int>(i) + 1, entries[i].user, entries[i].level);
            if (i == 0 && entries.size() == 1) {
                item->setHat();
            }
            item->setPosition(124.0f * static_cast<float>(i) + 20, 105);
            controller_->view()->addChild(item);
            items_.push_back(item);
        }
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto item = make<TopFriendsItem>(static_cast<int>(i) + 1, entries[i].user, entries[i].level);
        item->setPosition(-150, 56.0f * static_cast<float>(i));
        item->setAlpha(0);
        // The column is gone once the block has left the stage.
        if (scroll_) {
            scroll_->addContent(item);
        }
        // Each row starts a little after the one above: the delays run 60, 66, 72 and so on. The
        // tweens belong to the item, whose own dispose() cancels them when clearItems() runs.
        AnimationClock::shared()
            .tween(item.get(), Duration::frames(30))
            ->setDelay((1 + static_cast<double>(i) / 10) * 60)
            .animate(Property::of(item.get(), &Sprite::x, &Sprite::setX), 20)
            .animate(Property::of(item.get(), &Sprite::alpha, &Sprite::setAlpha), 1);
        items_.push_back(item);
    }
}

void TopFriendsBlock::clearItems() {
    for (const auto& item : items_) {
        item->removeFromParent();
        item->dispose();
    }
    items_.clear();
}

void TopFriendsBlock::hideInviteButton() {
    if (!controller_ || !controller_->view() || controller_->view()->numChildren() == 0) {
        return;
    }
    for (const char* ident : {"inviteBtnText", "inviteBtn", "fbIcon"}) {
        controller_->setChildVisible(ident, false);
    }
}

void TopFriendsBlock::connect() {
    // The loading window opens only if a synchronisation was started and such a window is
    // registered.
    if (DialogServices::synchronize() &&
        CustomizationController::isRegistered(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG)) {
        DialogManager::open(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG, false);
    }
}

// Listeners and timers go first, so that no sync event or delayed fadeIn() reaches a block whose
// layout is already destroyed.
void TopFriendsBlock::dispose() {
    DialogServices::events().removeEventListenersOf(this);
    AnimationClock::shared().cancelOwnedBy(this);
    clearItems();
    if (scroll_) {
        scroll_->dispose();
        scroll_.reset();
    }
    if (controller_) {
        controller_->destroy();
        controller_.reset();
    }
    Sprite::dispose();
}

} // namespace tovik
