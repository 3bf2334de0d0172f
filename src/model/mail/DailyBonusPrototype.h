#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/tree/DataValueObjectContainer.h"
#include "model/user/MoneyData.h"

namespace tovik {

class BoosterPrototype;

/// One day's reward of the daily bonus: {"id": the day, "reward": {"cash" | "coin" | "boosters": ident, "|", count}}.
/// Where a reward names both monies, the later member counts.
class DailyBonusPrototype final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& money() const { return money_; }
    [[nodiscard]] const std::optional<std::string>& boosterIdent() const { return boosterIdent_; }
    [[nodiscard]] std::int32_t boosterAmount() const { return boosterAmount_; }
    /// The rewarded booster in the world's catalogue, or none.
    [[nodiscard]] BoosterPrototype* booster() const;

    [[nodiscard]] WorldData* worldData() const override { return world_; }
    void setWorldData(WorldData* world) override { world_ = world; }
    [[nodiscard]] std::string className() const override { return "DailyBonusPrototype"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string id_;
    std::shared_ptr<MoneyData> money_;
    std::optional<std::string> boosterIdent_;
    std::int32_t boosterAmount_ = 0;
    WorldData* world_ = nullptr;
};

} // namespace tovik
