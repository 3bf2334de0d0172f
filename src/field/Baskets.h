#pragma once

#include "field/BasketLabel.h"
#include "field/Bubble.h"
#include "field/FieldInterfaces.h"
#include "platform/physics/PhysicsBody.h"

#include <array>
#include <unordered_set>
#include <vector>

namespace tovik {

class GameScene;

/// The second half of a shot and the level's end: the ceiling goal, the groups that fall, the five baskets, the win
/// drop, the throw of the leftover shots and the decision between a won and a lost level.
class Baskets {
public:
    static constexpr std::array<int, 5> BASKET_POINTS{200, 500, 1000, 500, 200};

    explicit Baskets(GameScene& scene) : scene_(scene) {}

    /// The basket a body at x falls into, 0 to 4 from the left.
    [[nodiscard]] static int basketAt(float x);

    void checkEndGame();
    void continueCheckEnd();
    void processSpecialBalls();
    void checkDetachedBalls();
    void strewBalls(const std::vector<Ref<PhysicsBody>>& bodies);
    /// A falling body made off the grid (a fly's copy) falls and scores like the rest; it joins the space if needed.
    void addLiveBall(const Ref<PhysicsBody>& body, const Ref<Bubble>& bubble);
    /// The frame step's part after physics.
    void updateLiveObjects();
    void fireAllBalls();

    void clearSpecialTick() { specialBallsProcessed_ = false; }
    [[nodiscard]] const std::vector<Ref<PhysicsBody>>& liveObjects() const { return live_; }
    void forget(const PhysicsBody& body);
    [[nodiscard]] bool isFalling(const PhysicsBody& body) const;
    [[nodiscard]] bool fireAllStarted() const { return isFireAllBalls_; }
    /// Made with the walls and posts; the running totals shown over the baskets.
    void createLabels();
    [[nodiscard]] const std::vector<BasketLabel>& basketLabels() const { return labels_; }
    void clear();

private:
    void fall(const Ref<PhysicsBody>& body, bool leaveGrid);
    void track(const Ref<PhysicsBody>& body);
    /// Keeps a falling body out of the space while nothing but its own flight can change it, and puts it back in
    /// time to meet the walls, the posts and the flies: a win drop lets hundreds fall at once, and each one in the
    /// space costs the engine's step.
    void parkOrUnpark(const Ref<PhysicsBody>& body, const std::vector<Circle>& flies);
    [[nodiscard]] static bool outOfReach(const PhysicsBody& body, const std::vector<Circle>& flies);
    void bubbleGoesToBasket(const Ref<PhysicsBody>& body);
    void judge();

    GameScene& scene_;
    std::vector<Ref<PhysicsBody>> live_;
    // The same bodies, for a quick test of membership: a win drop lets hundreds fall at once.
    std::unordered_set<const PhysicsBody*> falling_;
    // Falling bodies taken out of the space, which move here by the space's own law until they come near.
    std::unordered_set<const PhysicsBody*> parked_;
    bool specialBallsProcessed_ = false;
    bool isFireAllBalls_ = false;
    bool catSoundPlayed_ = false;
    bool goalReached_ = false;
    std::vector<BasketLabel> labels_;
};

} // namespace tovik
