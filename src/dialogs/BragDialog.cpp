/*
 * Shows the player beside a friend who was passed or beaten, and posts the news about it. The mode
 * picks the layout, the text branch, the values in both blocks and the kind of post. open()
 * refuses to show the window unless player, friend and level are all present, and the filling and
 * the post record dereference the level on that ground. The share and close actions both post
 * before closing and differ only in the explicit flag, with posted_ holding it to one post.
 */
#include "dialogs/BragDialog.h"

#include "assets/localization/LocaleText.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/user/UserData.h"
#include "platform/core/Log.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

// The level layout is used only when it is registered; otherwise the level mode falls back to the
// common one. It takes the mode as an argument because the base class needs the key before mode_
// exists.
std::string layoutKeyOf(const std::string& mode) {
    if (mode == BragDialogMode::MODE_LEVEL && UIManager::inst().getDataByKey(BragDialog::LAYOUT_KEY_LEVEL)) {
        return BragDialog::LAYOUT_KEY_LEVEL;
    }
    return BragDialog::LAYOUT_KEY;
}

std::string text(const std::string& branch, const std::string& key, const std::vector<Value>& args = {}) {
    return UIManager::inst().translate(branch + "::" + key, args);
}

// A block that lacks the field, or has another kind of component under that name, is left as it
// is, so a layout may leave parts out.
void setText(UIComponent* block, const char* ident, const std::string& value) {
    if (auto* field = dynamic_cast<UITextField*>(block->child(ident))) {
        field->setText(value);
    }
}

void setVisible(UIComponent* block, const char* ident, bool visible) {
    if (UIComponent* part = block->child(ident)) {
        part->setVisible(visible);
    }
}

} // namespace

// The base class is initialised first, so layoutKeyOf reads the mode before it is moved into
// mode_. The branch is built from mode_ because the parameter is empty of meaning after the move.
BragDialog::BragDialog(std::string mode, UserData* loser, const LevelPrototypeData* level)
    : LayoutDialog(layoutKeyOf(mode)), mode_(std::move(mode)), winner_(UserData::current()), loser_(loser),
      level_(level), branch_("friend_pass_" + mode_) {}

std::shared_ptr<Dialog> BragDialog::open(bool enqueue) {
    if (loser_ == nullptr || level_ == nullptr || winner_ == nullptr) {
        // A null result tells the caller that no window was opened.
        log::info("No friend to brag to: the brag window stays shut");
        return nullptr;
    }
    return LayoutDialog::open(enqueue);
}

std::string BragDialog::groupDigits(std::int64_t points) {
    std::string digits = std::to_string(points < 0 ? -points : points);
    // Works from the right, so the positions still to come are not shifted by the commas already
    // put in: 1234567 becomes 1234,567 and then 1,234,567. With three digits the start is 0 and no
    // comma is added.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return points < 0 ? "-" + digits : digits;
}

std::int64_t BragDialog::pointsOf(UserData* user) const {
    // A user without a record for the level counts as having 0 points.
    UserLevelData* record = user != nullptr ? user->levels().getLevelByIdent(level_->ident()) : nullptr;
    return record != nullptr ? record->points() : 0;
}

void BragDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { closeRequested(); });
    onAction(SHARE_ACTION, [this] {
        post(true);
        close();
    });
    setLabelTranslation("tfTitle", branch_, "title");
    setLabelTranslation("tfSubtitle", branch_, "text_top");
    layout().setChildVisible("imgBackward", levelMode());
    fillBlock("uiWinner", winner_, true);
    fillBlock("uiLoser", loser_, false);
}

// Fills either side from the same code: the winner's block shows the yellow parts and the loser's
// the blue ones, with arrows only in the level mode. The backing behind the value belongs to the
// winner in the other mode.
void BragDialog::fillBlock(const std::string& ident, UserData* user, bool winner) {
    UIComponent* block = layout().child(ident);
    if (block == nullptr || user == nullptr) {
        return;
    }
    const bool level = levelMode();
    setVisible(block, "imgBlueFrame", !winner);
    setVisible(block, "imgBlueArrow", !winner && level);
    setVisible(block, "imgYellowFrame", winner);
    setVisible(block, "imgYellowArrow", winner && level);
    setVisible(block, "imgValueBackward", winner && !level);
    setText(block, "tfUserName", user->firstName());
    // The two sides build their keys differently: the winner's is the level's number plus one, so
    // number 7 looks up "8", while the loser's is the level's own ident.
    if (level) {
        setText(block, "tfValue",
                winner ? text("level_names", std::to_string(level_->number() + 1))
                       : text("level_names", level_->ident()));
    } else {
        // The points stand here as plain digits; only the post groups them with commas.
        setText(block, "tfValue", std::to_string(pointsOf(user)));
    }
    // Without a picture of the player the layout's stand-in photo stays.
    if (UIComponent* place = block->child("imgAvatar"); place != nullptr && user->icon() && !user->icon()->empty()) {
        // The size written in the layout's description wins over the measured width, and the one
        // side is used for both dimensions, so the avatar is square.
        const float side =
            static_cast<float>(place->description()["properties"]["size"]["width"].numberOr(place->width()));
        auto avatar = make<AvatarLoader>();
        avatar->setWidth(side);
        avatar->setHeight(side);
        avatar->setSource(*user->icon());
        place->addChild(avatar);
    }
}

// Needs both the friend and the level, which post() checks first. Only the image and the
// description are URI-encoded; the friend's name, picture and id go in as they are.
Value BragDialog::postRecord() const {
    Value record = Value::object();
    const std::string levelName = text("level_names", level_->ident());
    const std::string name = loser_->name();
    if (levelMode()) {
        record["image"] = locale_text::uriEncode(text("opengraph_pass_friend", "image"));
        record["description"] =
            locale_text::uriEncode(text("opengraph_pass_friend", "description", {Value(levelName), Value(name)}));
    } else {
        record["image"] = locale_text::uriEncode(text("opengraph_beat_friend", "image"));
        record["description"] = locale_text::uriEncode(text("opengraph_beat_friend", "description",
                                                            {Value(levelName), Value(groupDigits(pointsOf(winner_))),
                                                             Value(groupDigits(pointsOf(loser_))), Value(name)}));
    }
    record["friendAva"] = loser_->icon().value_or("");
    record["friendID"] = loser_->id().value_or("");
    record["title"] = name;
    return record;
}

void BragDialog::post(bool explicitlyShared) {
    if (posted_ || loser_ == nullptr || level_ == nullptr) {
        return;
    }
    // Set before the request goes out, not on its reply, so a second action cannot post again
    // while the first is under way. A failed post is therefore not repeated by this window.
    posted_ = true;
    Value posts = Value::array();
    posts.push(postRecord());
    const Value subtypes = Value::object({{"subtype1", explicitlyShared ? "explicit" : "implicit"},
                                          {"subtype2", levelMode() ? "pass" : "beat"},
                                          {"subtype3", static_cast<double>(level_->number())}});
    // The reply may come after the window has closed; it is still reported.
    DialogSocial::postBeatFriend(posts, explicitlyShared, [subtypes](const Value& reply) {
        // The callback holds its own copy of the subtypes and no pointer to the dialog, so it can
        // run after the window is gone. A reply that is not an object or carries an error is not
        // tracked.
        if (reply.isObject() && reply["error"].isNullish()) {
            DialogSocial::trackStreamPost(reply["id"].textOr(""), subtypes);
        }
    });
}

void BragDialog::closeRequested() {
    // Leaving through the close action still posts, marked as implicit.
    post(false);
    close();
}

} // namespace tovik
