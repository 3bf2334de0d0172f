#pragma once

#include <memory>
#include <string>

#include "platform/controls/ItemRenderer.h"
#include "platform/core/Event.h"
#include "ui/view/UIComponent.h"

namespace tovik {

class AvatarLoader;
class LayoutController;
class UserData;
class UserGiftData;

/// The event a mail row raises, bubbling, when its accept button is pressed: it carries the row's mail.
class MailAcceptEvent : public Event {
public:
    explicit MailAcceptEvent(std::shared_ptr<UserGiftData> mail);
    [[nodiscard]] const std::shared_ptr<UserGiftData>& mail() const { return mail_; }

private:
    std::shared_ptr<UserGiftData> mail_;
};

/// One row of the mail box: the sender's avatar and name, a line saying what came, the attached item's icon and
/// amount, and an accept button. The list reuses rows, so a row shows whatever mail and index it was given last;
/// the list's items are `std::shared_ptr<UserGiftData>`. Must be made by `make`.
class MailItemRenderer : public UIComponent, public ItemRenderer {
public:
    static constexpr const char* LAYOUT_KEY = "layout^mailboxField";
    static constexpr const char* EVENT_ACCEPT = "mailAccept";
    static constexpr const char* ACCEPT_ACTION = "accept";
    /// The bot friend's user id, the sender of rewards and of mails whose sender is unknown.
    static constexpr const char* BOT_FRIEND_ID = "0";
    /// The bot friend's picture, a file of the application directory, when its record names none.
    static constexpr const char* BOT_FRIEND_AVATAR = "/img/avatars/zabble.png";
    /// How far the avatar sits inside its frame, in units.
    static constexpr float AVATAR_INSET = 2;

    void setData(const std::any& data) override;
    void setIndex(int index) override;
    /// Rows are never selected.
    void setSelected(bool /*selected*/) override {}

    [[nodiscard]] const std::shared_ptr<UserGiftData>& mail() const { return mail_; }
    /// A different mail refreshes the row.
    void setMail(std::shared_ptr<UserGiftData> mail);
    [[nodiscard]] LayoutController& layout() const { return *layout_; }
    /// The sender shown: the mail's own, else the bot friend of the player's world; none when neither is known.
    [[nodiscard]] static UserData* senderOf(const UserGiftData& mail);

    void dispose() override;

protected:
    void created() override;

private:
    void refresh();
    void showAvatar(const UserData& sender);
    void avatarLoaded();

    std::shared_ptr<LayoutController> layout_;
    std::shared_ptr<UserGiftData> mail_;
    std::shared_ptr<AvatarLoader> avatar_;
};

} // namespace tovik
