#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/promo/UserCrossPromoData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The cross-promotion configuration that the game server sends, read under "cross_promo_config" as {"lastUpdate",
/// "items": [{"item_id", "chance", "minLevel", "maxLevel"}]}. Slots are kept by item id: a later configuration adds
/// and updates slots and keeps the others. The user never saves it.
class UserCrossPromoCollection final : public DataValueObjectContainer {
public:
    [[nodiscard]] double lastUpdate() const { return lastUpdate_; }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<UserCrossPromoData>, std::less<>>& items() const {
        return items_;
    }
    [[nodiscard]] UserCrossPromoData* getItem(std::string_view itemId) const;
    [[nodiscard]] std::string className() const override { return "UserCrossPromoCollection"; }

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    double lastUpdate_ = 0;
    std::map<std::string, std::shared_ptr<UserCrossPromoData>, std::less<>> items_;
};

} // namespace tovik
