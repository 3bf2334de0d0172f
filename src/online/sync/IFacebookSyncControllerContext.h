#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace tovik {

class Object;
struct FacebookSyncData;

/// What the social synchronisation needs of the game, so that it knows none of the game's classes. Every callback
/// is dropped unheard once its `owner` has gone, and none runs inside the call that took it.
class IFacebookSyncControllerContext {
public:
    using Reply = std::function<void(const std::string& text)>;
    using Failure = std::function<void(const std::string& why)>;
    /// The friends' states, or null when the request failed.
    using StatesListener = std::function<void(const Value& states)>;
    /// The raw text of the gifted friends' ids, or none when the request failed or there is no token.
    using GiftedListener = std::function<void(const std::optional<std::string>& text)>;

    virtual ~IFacebookSyncControllerContext() = default;

    /// Whether the device is on mobile data or Wi-Fi.
    [[nodiscard]] virtual bool hasWiFi() const = 0;
    /// Whether the world holds the player's own record.
    [[nodiscard]] virtual bool hasGod() const = 0;
    /// The game server's token for the token-guarded calls; none clears it.
    virtual void setSERVER_TOKEN(const std::optional<std::string>& token) = 0;
    [[nodiscard]] virtual std::string BASE_SERVER_URL() const = 0;
    [[nodiscard]] virtual std::uint32_t ENVIRONMENT_CONFIG() const = 0;
    virtual void setLOCALE_GENDER(const std::string& gender) = 0;
    /// Merges a complete result into the world and saves; throws when it cannot be merged.
    virtual void complete(const FacebookSyncData& data) = 0;
    /// Posts the player's whole state.
    virtual void facebookSync(const Object* owner, Reply complete, Failure error) = 0;
    virtual void loadFriendsInfo(const std::vector<std::string>& ids, const Object* owner, StatesListener listener) = 0;
    virtual void getGiftedFriends(const Object* owner, GiftedListener listener) = 0;
};

} // namespace tovik
