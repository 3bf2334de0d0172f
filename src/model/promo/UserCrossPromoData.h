#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// One cross-promotion slot: a banner for another game that opens, by its chance, when its trigger fires and the
/// player's count of open levels lies strictly between its bounds. The item id is the platform tag followed by the
/// trigger, "level_end" or "lives_end".
class UserCrossPromoData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& id() const { return id_; }
    /// 0 to 1; NaN until read, so a slot without a chance never opens.
    [[nodiscard]] double chance() const { return chance_; }
    [[nodiscard]] double minLevel() const { return minLevel_; }
    [[nodiscard]] double maxLevel() const { return maxLevel_; }
    /// The banner's address on the game server, in the current locale.
    [[nodiscard]] std::string url() const;

    [[nodiscard]] std::string className() const override { return "UserCrossPromoData"; }

protected:
    /// "item_id", "chance", "minLevel" and "maxLevel"; a bound of 0 or below leaves the upper bound.
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::string id_;
    double chance_ = std::numeric_limits<double>::quiet_NaN();
    std::int32_t minLevel_ = 0;
    std::int32_t maxLevel_ = INT32_MAX;
};

} // namespace tovik
