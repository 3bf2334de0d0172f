#pragma once

#include "model/controllers/AbstractController.h"

namespace tovik {

class UserBoosterData;
class WorldData;

/// Mirrors the player's diamonds, lives and booster stock into the live text variables "diamonds", "lives" and
/// "boosterAmount_" + ident ("+" at 0). Diamonds and lives follow any change of money in the world; the boosters
/// every change of the player's booster stock.
class UIVariablesController final : public AbstractController {
public:
    UIVariablesController(IBaseController* baseController, WorldData& world);

    void dispose() override;

protected:
    void created() override;

private:
    void onAdded(Event& event);
    void onMoneyChange();
    void onBoostersChange(Event& event);
    void showAllBoosters();
    void showBooster(const UserBoosterData& booster);

    WorldData* world_;
};

} // namespace tovik
