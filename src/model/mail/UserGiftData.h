#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/boosters/UserBoosterData.h"
#include "model/tree/DataValueObjectContainer.h"
#include "model/user/MoneyData.h"

namespace tovik {

/// One mail of the player's box: a gift from a friend (a life, a toad, diamonds) or a friend's request for a life.
/// Read from the game server's mail list; never saved.
///
/// Entry: {"mid": message id (required), "from": sender id, "isRequest", "sendBack" (above 0: may be sent back),
/// "lives", "cash", "boosters": booster ident, "|" and a count, so "12|1" is one toad}.
class UserGiftData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& senderId() const { return senderId_; }
    [[nodiscard]] bool isRequest() const { return isRequest_; }
    [[nodiscard]] std::int32_t sendBack() const { return sendBack_; }
    [[nodiscard]] std::int32_t attachedLives() const { return attachedLives_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& attachedMoney() const { return attachedMoney_; }
    [[nodiscard]] const std::shared_ptr<UserBoosterData>& attachedBooster() const { return attachedBooster_; }

    /// The sender among the users of the owning user's world, or none.
    [[nodiscard]] UserData* from() const;
    /// "1" for a mail with lives, else "2" for one with a toad; none for anything else.
    [[nodiscard]] std::optional<std::string> attachmentType() const;
    /// A life or a toad from a real friend that may be sent back.
    [[nodiscard]] bool isResendable() const;

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserGiftData"; }

protected:
    /// Attachments are made afresh on each read of "cash" or "boosters".
    void deserialize(const Value& input) override;

private:
    std::string id_;
    std::string senderId_;
    bool isRequest_ = false;
    std::int32_t sendBack_ = 0;
    std::int32_t attachedLives_ = 0;
    std::shared_ptr<MoneyData> attachedMoney_;
    std::shared_ptr<UserBoosterData> attachedBooster_;
    UserData* user_ = nullptr;
};

/// A booster reward written as its ident, "|" and a count: "12|3".
struct BoosterReward {
    std::string ident;
    double count = 0;
};
/// The count is the leading integer after the "|", 0 when there is none; it may be negative or huge, so that the
/// caller checks it as the amount it is.
[[nodiscard]] BoosterReward parseBoosterReward(const Value& value);

} // namespace tovik
