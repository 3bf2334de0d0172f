#pragma once

#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class FriendList;

/// The one-time offer to send friends a free gift: bubble toads the first time, lives the next, never again. Up to
/// eight friends by relevance are shown, all chosen; the offer counts as shown as soon as it is made.
class SendGiftDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^sendGiftWindow";
    static constexpr const char* SEND_ACTION = "send";
    static constexpr int FRIENDS_LIMIT = 8;
    static constexpr const char* GIFT_TOADS = "2";
    static constexpr const char* GIFT_LIVES = "1";

    explicit SendGiftDialog(const DialogParams& = {}) : LayoutDialog(LAYOUT_KEY) {}

    /// "2", "1", or empty when both offers were made already.
    [[nodiscard]] const std::string& giftType() const { return giftType_; }
    /// Sends the chosen friends the gift, then closes.
    void send();

protected:
    void initLayoutContent() override;

private:
    std::string giftType_;
    FriendList* grid_ = nullptr;
};

} // namespace tovik
