#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/boosters/UserBoosterData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// One user's booster stock, saved under "boosters" as a list of {"ident", "num", "level"} in the order the records
/// were made. Records are made on demand for any ident; a read takes only the boosters of the catalogue, once one is
/// known.
class UserBoosterCollection final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The most entries that one read of "boosters" takes, far above the catalogue's boosters; the rest are dropped
    /// with a warning.
    static constexpr std::size_t MAX_ENTRIES = 1'000;

    UserBoosterData& getBoosterByIdent(std::string_view ident);
    /// Whether the booster catalogue of the running game (or of the user's world) holds the ident; true while no
    /// catalogue is known.
    [[nodiscard]] static bool inCatalogue(std::string_view ident, const UserData* user);
    /// Every record, in the order they were made.
    [[nodiscard]] std::vector<UserBoosterData*> list() const;

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserBoosterCollection"; }

protected:
    /// Raises a "change" that does not bubble after every read, whether or not it held "boosters".
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::vector<std::shared_ptr<UserBoosterData>> records_;
    std::map<std::string, UserBoosterData*, std::less<>> byIdent_;
    UserData* user_ = nullptr;
};

} // namespace tovik
