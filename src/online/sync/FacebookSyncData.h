#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace tovik {

/// What one synchronisation run gathers before the merge. A part that has not come yet is none; an empty list counts
/// as come.
struct FacebookSyncData {
    std::string facebookToken;
    std::string serverToken;
    /// {"id", "levels"} of the state post's reply, each only when truthy.
    std::optional<Value> godServerState;
    std::optional<Value> godSocialState;
    std::optional<Value> appFriendsServerState;
    std::optional<Value> appFriendsSocialState;
    std::optional<Value> invitableFriendsSocialState;
    std::optional<Value> giftedFriendsId;

    [[nodiscard]] bool isComplete() const;
    /// The names of the parts still missing, in field order, for the log.
    [[nodiscard]] std::vector<std::string> empty() const;

    /// A network profile as the game keeps it. With `ownIcon` the icon is the network's public picture of the id
    /// below `graphAddress`; otherwise it is the reply's own picture.
    [[nodiscard]] static Value profileRecord(const Value& profile, const std::string& graphAddress, bool ownIcon);
};

} // namespace tovik
