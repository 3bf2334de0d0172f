/*
 * Draws one mail as a list row and reports its accept button as an event. The list hands in data
 * and index; a different mail leads to refresh(), which finds the sender, starts loading the
 * avatar and sets texts and icons. The avatar joins the row later, when its loader reports
 * completion. Row and event share ownership of the mail, so it stays valid while either holds it.
 */
#include "dialogs/MailItemRenderer.h"

#include "dialogs/TrimmedImageLoader.h"
#include "model/boosters/UserBoosterData.h"
#include "model/mail/UserGiftData.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

std::string translated(const char* key) {
    return UIManager::inst().translate(std::string("gifts_menu::") + key);
}

/// The line of a row: who sent what.
std::string infoOf(const UserGiftData& mail, const UserData& sender) {
    // The bot friend's mails get the reward line whatever is attached and whether or not they are
    // requests.
    if (sender.id() && *sender.id() == MailItemRenderer::BOT_FRIEND_ID) {
        return translated("like_reward");
    }
    // Attached lives decide the wording, and anything else counts as the other gift. A request
    // with one life reads "request", a space, then "life_gift", each in its translation.
    const std::string what = translated(mail.attachedLives() != 0 ? "life_gift" : "toad_gift");
    return translated(mail.isRequest() ? "request" : "sent_you") + " " + what;
}

} // namespace

MailAcceptEvent::MailAcceptEvent(std::shared_ptr<UserGiftData> mail)
    : Event(MailItemRenderer::EVENT_ACCEPT, true), mail_(std::move(mail)) {}

void MailItemRenderer::created() {
    UIComponent::created();
    layout_ = make<LayoutController>();
    layout_->initByKey(LAYOUT_KEY);
    addChild(layout_->view());
    // The button is bound once per row, and mail_ is read on each press, so a reused row accepts
    // the mail it shows now.
    layout_->addActionListener(ACCEPT_ACTION, [this] {
        if (mail_) {
            MailAcceptEvent accept(mail_);
            dispatchEvent(accept);
        }
    });
}

void MailItemRenderer::setData(const std::any& data) {
    ItemRenderer::setData(data);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing; such data becomes a null mail.
    const auto* mail = std::any_cast<std::shared_ptr<UserGiftData>>(&data);
    setMail(mail != nullptr ? *mail : nullptr);
}

void MailItemRenderer::setIndex(int index) {
    // Compared before the base class stores the new index, as afterwards the two would always
    // match. Rows 0, 2, 4 show the background and odd rows hide it.
    const bool changed = index != this->index();
    ItemRenderer::setIndex(index);
    if (changed && layout_) {
        layout_->setChildVisible("imgBackground", index % 2 == 0);
    }
}

void MailItemRenderer::setMail(std::shared_ptr<UserGiftData> mail) {
    // Compares pointers, not contents: a mail altered in place and set again does not redraw the
    // row.
    if (mail == mail_) {
        return;
    }
    mail_ = std::move(mail);
    refresh();
}

UserData* MailItemRenderer::senderOf(const UserGiftData& mail) {
    if (UserData* from = mail.from()) {
        return from;
    }
    const UserData* owner = mail.user();
    // Reached when the mail has no sender of its own. Its owner or the owner's world may be absent
    // as well, and then the result is null and refresh() leaves the row as it was.
    WorldData* world = owner != nullptr ? owner->worldData() : nullptr;
    return world != nullptr ? world->getUserById(BOT_FRIEND_ID) : nullptr;
}

void MailItemRenderer::refresh() {
    if (!mail_ || !layout_) {
        return;
    }
    UserData* sender = senderOf(*mail_);
    if (sender == nullptr) {
        return;
    }
    showAvatar(*sender);
    layout_->setLabelText("tfSenderName", sender->firstName());
    layout_->setLabelText("tfInfo", infoOf(*mail_, *sender));
    const auto& booster = mail_->attachedBooster();
    // Without a booster the name is empty and matches none of the three pictures below, so a
    // reused row hides the icon of its previous mail.
    const std::string ident = booster ? booster->ident() : std::string();
    layout_->setChildVisible("imgLive", mail_->attachedLives() != 0);
    layout_->setChildVisible("imgCash", mail_->attachedMoney() != nullptr);
    layout_->setChildVisible("imgPenguin", ident == "11");
    layout_->setChildVisible("imgToad", ident == "12");
    layout_->setChildVisible("imgCrab", ident == "13");
    // Lives come one at a time; a count is shown only for several boosters or diamonds.
    std::int32_t amount = booster ? booster->num() : 0;
    // Money overrides the booster's number. Three boosters without money show "3"; a single one
    // sets the text to "1" but keeps the label hidden.
    if (const auto& money = mail_->attachedMoney()) {
        amount = money->value();
    }
    layout_->setLabelText("tfAmount", std::to_string(amount));
    layout_->setChildVisible("tfAmount", amount > 1);
}

void MailItemRenderer::showAvatar(const UserData& sender) {
    // A reused row drops its former loader first, so that the old sender's picture does not remain
    // beside the new one.
    if (avatar_) {
        avatar_->removeFromParent();
        avatar_->dispose();
        avatar_.reset();
    }
    const bool bot = sender.id() && *sender.id() == BOT_FRIEND_ID;
    // Friends' pictures get the rounded cut and frame of the rankings; the game's own friend brings its own frame.
    avatar_ = bot ? make<AvatarLoader>() : make<TrimmedImageLoader>();
    // Listening starts before the source is set, so a picture that is ready at once is not missed.
    avatar_->addEventListener("complete", this, &MailItemRenderer::avatarLoaded);
    const std::string& icon = sender.icon().value_or("");
    // The sender's own icon comes first; without one, the bot friend gets its fixed picture and
    // everybody else the default avatar.
    avatar_->setSource(!icon.empty() ? icon : bot ? BOT_FRIEND_AVATAR : AvatarLoader::DEFAULT_AVATAR);
}

void MailItemRenderer::avatarLoaded() {
    UIComponent* frame = layout_ ? layout_->child("imgFrom") : nullptr;
    if (frame == nullptr || !avatar_) {
        return;
    }
    // Empties the frame before the new picture goes in. The inset counts on both sides: a frame 50
    // wide gives an avatar 46 wide at x 2.
    frame->removeChildren(0, -1, true);
    avatar_->setWidth(frame->width() - 2 * AVATAR_INSET);
    avatar_->setHeight(frame->height() - 2 * AVATAR_INSET);
    avatar_->setX(AVATAR_INSET);
    avatar_->setY(AVATAR_INSET);
    frame->addChild(avatar_);
}

void MailItemRenderer::dispose() {
    // Until loading completes the avatar is not a child of the frame, so it is disposed here
    // directly and not left to the layout.
    if (avatar_) {
        avatar_->dispose();
        avatar_.reset();
    }
    if (layout_) {
        layout_->destroy(false);
    }
    mail_.reset();
    UIComponent::dispose();
}

} // namespace tovik
