/*
 * Lays out one cell per user on a sprite inside the "list" container and scrolls by moving that
 * sprite vertically. Taps reach the list as cell events, which update the stored choice and are
 * passed on as the list's own event. A choice set from code ticks the cells without raising that
 * event. Drag gestures feed finger movement into the same clamped scrolling that callers can use.
 */
#include "dialogs/FriendList.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FriendPanel.h"
#include "platform/display/Sprite.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/TransformGesture.h"
#include "ui/extension/TouchSheet.h"
#include "ui/view/UIFactory.h"

namespace tovik {

void FriendList::construct() {
    UIComponent::construct();
    UIComponent* list = child("list");
    if (list == nullptr) {
        return;
    }
    // A drag that starts between the cells or below the last one scrolls the list too.
    TouchSheet::cover(*list);
    content_ = make<Sprite>();
    list->addChild(content_);
    drag_ = make<TransformGesture>(*list, this);
    drag_->addEventListener(gesture_events::BEGAN, this, [this](Event&) {
        if (UIComponent* shown = child("list")) {
            dragLast_ = drag_->locationIn(*shown).y;
        }
    });
    drag_->addEventListener(gesture_events::CHANGED, this, [this](Event&) { dragged(); });
}

// Replaces the cells but leaves the stored choice as it was, and new cells start without a tick.
// Follow it with setSelection() to bring the two back in line.
void FriendList::setUsers(std::vector<UserData*> users) {
    users_ = std::move(users);
    clearCells();
    float x = 0;
    float y = 0;
    for (std::size_t i = 0; i < users_.size(); ++i) {
        auto cell = std::dynamic_pointer_cast<FriendPanel>(UIFactory::inst().createViewElement(FriendPanel::TYPE));
        if (!cell) {
            continue;
        }
        cell->setUser(users_[i]);
        // The listener holds a raw pointer because a shared one, stored inside the cell itself,
        // would keep the cell alive. clearCells() removes the listener before letting the cell go.
        FriendPanel* raw = cell.get();
        cell->addEventListener(FriendPanel::SELECT, this, [this, raw](Event&) { cellSelected(*raw); });
        // Two cells a row.
        x = (i % 2 == 0) ? 0 : cell->width() + GAP;
        // Integer division gives the row: user 5 lands in row 2, right column, so with cells 60
        // high y is 2 * (60 + 4) = 128.
        y = static_cast<float>(i / 2) * (cell->height() + GAP);
        cell->setPosition(x, y);
        if (content_) {
            content_->addChild(cell);
        }
        cells_.push_back(cell);
    }
    if (content_) {
        content_->setY(0);
    }
}

void FriendList::setSelection(std::vector<UserData*> selection) {
    selection_ = std::move(selection);
    // The cells' own events change nothing now: the choice already matches.
    syncing_ = true;
    for (const auto& cell : cells_) {
        cell->setSelected(std::find(selection_.begin(), selection_.end(), cell->user()) != selection_.end());
    }
    syncing_ = false;
}

// The cell has already flipped when its event arrives, so its state says whether to add or remove
// the user. The search beforehand keeps a user from being listed twice.
void FriendList::cellSelected(FriendPanel& cell) {
    if (syncing_) {
        return;
    }
    const auto found = std::find(selection_.begin(), selection_.end(), cell.user());
    if (cell.isSelected() && found == selection_.end()) {
        selection_.push_back(cell.user());
    } else if (!cell.isSelected() && found != selection_.end()) {
        selection_.erase(found);
    }
    dispatchEventWith(SELECT);
}

float FriendList::fullHeight() const {
    if (cells_.empty()) {
        return 0;
    }
    // Adding one rounds an odd count up: 5 cells make 3 rows, and at 60 high that is 3 * 60 + 2 *
    // 4 = 188.
    const auto rows = static_cast<float>((cells_.size() + 1) / 2);
    return rows * cells_.front()->height() + (rows - 1) * GAP;
}

float FriendList::windowHeight() const {
    const UIComponent* list = child("list");
    return list != nullptr ? list->height() : 0;
}

float FriendList::scrollPosition() const {
    return content_ ? content_->y() : 0;
}

void FriendList::scrollBy(float step) {
    const float full = fullHeight();
    const float window = windowHeight();
    if (!content_ || full <= window) {
        return;
    }
    const float moved = std::trunc(content_->y() + step);
    // With 188 units of cells in a window of 100, y stays between -88 and 0. The early return
    // above also keeps the lower bound below the upper one, as std::clamp requires.
    content_->setY(std::clamp(moved, window - full, 0.0f));
}

void FriendList::dragged() {
    UIComponent* list = child("list");
    if (list == nullptr || !drag_) {
        return;
    }
    // The finger's place in the list's own units, so that the cells follow it at any scale.
    const float now = drag_->locationIn(*list).y;
    scrollBy(now - dragLast_);
    dragLast_ = drag_->locationIn(*list).y;
}

void FriendList::clearCells() {
    for (const auto& cell : cells_) {
        cell->removeEventListenersOf(this);
        cell->removeFromParent();
        cell->dispose();
    }
    cells_.clear();
}

void FriendList::dispose() {
    clearCells();
    if (drag_) {
        drag_->dispose();
        drag_.reset();
    }
    content_.reset();
    UIComponent::dispose();
}

} // namespace tovik
