#pragma once

#include "field/FieldInterfaces.h"

#include <functional>

namespace tovik {

class UserData;

/// The play field's boosters as the player holds them: each press reads the player's booster record afresh, and a
/// spend lowers it by one and saves, so that a pack bought in the middle of a level can be used at once.
class PlayerBoosterStock final : public IBoosterStock {
public:
    PlayerBoosterStock(UserData& god, std::function<void()> save) : god_(&god), save_(std::move(save)) {}

    [[nodiscard]] int amount(const std::string& type) const override;
    void spend(const std::string& type) override;

private:
    UserData* god_;
    std::function<void()> save_;
};

} // namespace tovik
