/*
 * Runs a friend picker in which the grid holds the current choice and a flag records whether
 * everything shown is chosen. Opening, searching and the check box push a choice into the grid,
 * while taps on cells come back as events that recompute the flag. Each path ends by refreshing
 * the check mark and the complete button. Completion passes the grid's choice to the opener's
 * callback, or to an overridable method if there is none.
 */
#include "dialogs/FriendSelectDialog.h"

#include "dialogs/FriendList.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/TapGesture.h"
#include "platform/text/Utf8.h"
#include "shell/dialog/DialogServices.h"
#include "ui/extension/TouchSheet.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UITextField.h"

namespace tovik {

FriendSelectDialog::FriendSelectDialog(std::string header, std::string button, std::string selectAll,
                                       std::vector<std::string> ids, Completion onComplete)
    : LayoutDialog(LAYOUT_KEY), header_(std::move(header)), button_(std::move(button)),
      selectAllText_(std::move(selectAll)), ids_(std::move(ids)), onComplete_(std::move(onComplete)) {}

void FriendSelectDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { close(); });
    onAction(COMPLETE_ACTION, [this] { complete(); });
    layout().setLabelText("tfHeader", header_);
    layout().setLabelText("tfButton", button_, true);
    layout().setLabelText("tfSelectAll", selectAllText_);
    grid_ = dynamic_cast<FriendList*>(layout().child("friends"));
    if (grid_ != nullptr) {
        grid_->addEventListener(FriendList::SELECT, this, [this](Event&) { gridSelected(); });
    }
    // The grid must be looked up before this call. The flag is still false here, so the cells
    // appear unticked until toggleSelectAll() below turns it on and chooses them all.
    fill();
    layout().setChildVisible("imgCheckboxMark", selectAll_);
    if (UIComponent* box = layout().child("imgCheckbox")) {
        // The box is a picture, which takes no touches of its own.
        TouchSheet::cover(*box);
        checkboxTap_ = make<TapGesture>(*box, this);
        checkboxTap_->addEventListener(gesture_events::RECOGNIZED, this, [this](Event&) { toggleSelectAll(); });
    }
    if (UIComponent* mark = layout().child("imgCheckboxMark")) {
        mark->setTouchable(false);
    }
    toggleSelectAll();
    if (UIComponent* search = layout().child("tfSearch")) {
        search->addEventListener("change", this, [this, search](Event&) {
            const auto* field = dynamic_cast<UITextField*>(search);
            fill(utf8::lowerCase(field != nullptr ? field->text().value_or("") : std::string()));
        });
    }
}

// Keeps the order of the ids and applies the limit after the filter, so a search can bring up a
// candidate beyond the first 50. The text is sought in each name separately: "nn" finds "Anna",
// but a first and last name typed together match neither.
void FriendSelectDialog::fill(const std::string& search) {
    UserData* god = DialogServices::player();
    WorldData* world = god != nullptr ? god->worldData() : nullptr;
    std::vector<UserData*> shown;
    for (const std::string& id : ids_) {
        // An id that the world holds no record of is left out.
        UserData* user = world != nullptr ? world->getUserById(id) : nullptr;
        if (user == nullptr) {
            continue;
        }
        if (!search.empty() && utf8::lowerCase(user->firstName()).find(search) == std::string::npos &&
            utf8::lowerCase(user->lastName()).find(search) == std::string::npos) {
            continue;
        }
        shown.push_back(user);
        if (shown.size() == FRIENDS_MAX_COUNT) {
            break;
        }
    }
    if (grid_ != nullptr) {
        grid_->setUsers(shown);
        // Each fill replaces the choice: all the matches with the flag on, none with it off. Ticks
        // set by hand do not carry over to the next search. The grid raises no event for this, so
        // refresh() is called directly.
        grid_->setSelection(selectAll_ ? shown : std::vector<UserData*>{});
    }
    refresh();
}

void FriendSelectDialog::toggleSelectAll() {
    selectAll_ = !selectAll_;
    if (grid_ != nullptr) {
        grid_->setSelection(selectAll_ ? grid_->users() : std::vector<UserData*>{});
    }
    refresh();
}

void FriendSelectDialog::gridSelected() {
    // Comparing counts is enough because the choice is drawn from the users shown. Unticking one
    // of 12 leaves 11, which clears the flag; ticking it again restores it.
    selectAll_ = grid_ != nullptr && grid_->selection().size() == grid_->users().size();
    refresh();
}

void FriendSelectDialog::refresh() {
    if (closed()) {
        return;
    }
    layout().setChildVisible("imgCheckboxMark", selectAll_);
    layout().setButtonEnabled("btnComplete", grid_ != nullptr && !grid_->selection().empty());
}

// Goes ahead only if takeAnswer() allows it. The choice is copied and the callback moved out of
// the member first, so neither depends on the grid or the member while the callback runs.
void FriendSelectDialog::complete() {
    if (!takeAnswer()) {
        return;
    }
    const std::vector<UserData*> chosen = grid_ != nullptr ? grid_->selection() : std::vector<UserData*>{};
    const Completion callback = std::move(onComplete_);
    onComplete_ = {};
    if (callback) {
        callback(chosen);
    } else {
        completed(chosen);
    }
    close();
}

void FriendSelectDialog::completed(const std::vector<UserData*>&) {}

void FriendSelectDialog::destroy() {
    if (checkboxTap_) {
        checkboxTap_->dispose();
        checkboxTap_.reset();
    }
    if (grid_ != nullptr) {
        grid_->removeEventListenersOf(this);
        // The grid belongs to the layout and is held here as a plain pointer, so it is cleared
        // before the base class tears the window down.
        grid_ = nullptr;
    }
    LayoutDialog::destroy();
}

} // namespace tovik
