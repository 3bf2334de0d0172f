#pragma once

#include "field/FieldInterfaces.h"

#include <string>

namespace tovik {

class Bubble;
class FriendBubble;

/// The rules of the in-field boosters: the press that puts a booster bubble in the cannon, and what the penguin, the
/// crab and the toad do from their contacts until they end. A perk that sets off a cactus ends without its own check
/// of the shot's end: the one destruction run it started checks it once all its pops are over.
class FieldBoosters : public IBoosterRules {
public:
    /// The area of a flight: a penguin ends above the visible field or below the cannon, a crab below the cannon.
    static constexpr float AREA_TOP = -29;
    static constexpr int TOAD_LANDING_FRAMES = 30;

    void usePerk(GameScene& scene, const std::string& type) override;
    void onContact(GameScene& scene, int cellX, int cellY, bool ceiling) override;
    void onSensor(GameScene& scene, PhysicsBody& body) override;
    void onWall(GameScene& scene) override;
    void checkFlight(GameScene& scene) override;

private:
    void crabContact(GameScene& scene, int cellX, int cellY);
    /// Ends the fired perk; `checkEnd` false when a destruction run will check the shot's end.
    static void end(GameScene& scene, bool checkEnd = true);
    static void explodeAndRun(GameScene& scene, Bubble& cactus);
};

} // namespace tovik
