#pragma once

#include "dialogs/FriendSelectDialog.h"
#include "platform/core/Value.h"

namespace tovik {

/// The picker of friends who do not play yet, to invite them; the invitations carry the opener's statistics data.
class InviteFriendsDialog : public FriendSelectDialog {
public:
    explicit InviteFriendsDialog(const DialogParams& params) : InviteFriendsDialog(params.get<Value>(0)) {}
    /// `statistics` holds "st1", "st2" and "st3", or nothing.
    explicit InviteFriendsDialog(Value statistics = {});

    /// The chosen ids joined by ",", in the order they were chosen.
    [[nodiscard]] static std::string joinIds(const std::vector<UserData*>& chosen);

protected:
    void completed(const std::vector<UserData*>& chosen) override;

private:
    Value statistics_;
};

} // namespace tovik
