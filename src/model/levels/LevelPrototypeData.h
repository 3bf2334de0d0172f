#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class BoosterPrototype;

/// One level of the catalogue: its ident, its number, the name of its level file and its neighbours. Levels above 180
/// are hidden outside developer mode.
class LevelPrototypeData final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    /// The highest level that players see.
    static constexpr std::int32_t LAST_VISIBLE_LEVEL = 180;

    [[nodiscard]] const std::string& ident() const { return ident_; }
    /// The leading integer of the ident; 0 when it begins with no number.
    [[nodiscard]] std::int32_t number() const { return number_; }
    /// The number filled with zeros to three digits, then ".xml": "007.xml".
    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] bool isHidden() const;
    /// The level of the next number; none when there is none or it is hidden.
    [[nodiscard]] LevelPrototypeData* next() const;
    /// The level of the previous number, hidden or not.
    [[nodiscard]] LevelPrototypeData* prev() const;

    /// The booster that a first pass of the level before this one grants, and how many; the booster catalogue sets
    /// both.
    [[nodiscard]] std::shared_ptr<BoosterPrototype> startRewardBooster() const { return startRewardBooster_.lock(); }
    [[nodiscard]] std::int32_t startRewardBoosterCount() const { return startRewardBoosterCount_; }
    void setStartReward(const std::shared_ptr<BoosterPrototype>& booster, std::int32_t count);

    [[nodiscard]] WorldData* worldData() const override { return world_; }
    void setWorldData(WorldData* world) override { world_ = world; }
    [[nodiscard]] std::string className() const override { return "LevelPrototypeData"; }
    [[nodiscard]] Value property(std::string_view name) const override;

protected:
    /// "ident"; every other key is the level map's.
    void deserialize(const Value& input) override;

private:
    std::string ident_;
    std::int32_t number_ = 0;
    std::string url_;
    std::weak_ptr<BoosterPrototype> startRewardBooster_;
    std::int32_t startRewardBoosterCount_ = 0;
    WorldData* world_ = nullptr;
};

} // namespace tovik
