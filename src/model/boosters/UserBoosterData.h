#pragma once

#include <cstdint>
#include <string>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class BoosterPrototype;

/// One user's stock of one booster, saved as {"ident", "num", "level"}. Inside a user the stock is cut to the
/// booster's limit; a booster attached to a mail belongs to no user and has no limit.
class UserBoosterData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The toad, which is never locked.
    static constexpr const char* ALWAYS_OPEN = "12";

    [[nodiscard]] const std::string& ident() const { return ident_; }
    [[nodiscard]] std::int32_t num() const { return num_; }
    /// A read of "num" alone, so the limit and the "change" apply.
    void setNum(std::int32_t num);
    /// Stored and written back; nothing else reads it.
    [[nodiscard]] std::int32_t level() const { return level_; }
    /// The booster of this ident in the running game's catalogue, or none.
    [[nodiscard]] BoosterPrototype* proto() const;
    /// The booster's lock level lies beyond the user's last open level. The toad, a booster without a prototype and
    /// a lock level that begins with no number never lock.
    [[nodiscard]] bool isLocked() const;

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserBoosterData"; }

protected:
    /// Raises a bubbling "change" after every read.
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::string ident_;
    std::int32_t num_ = 0;
    std::int32_t level_ = 0;
    UserData* user_ = nullptr;
};

} // namespace tovik
