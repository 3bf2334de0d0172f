#pragma once

#include "platform/physics/PhysicsBody.h"

#include <string>
#include <vector>

namespace tovik {

class GameScene;

/// What happens once a shot has become a grid bubble: the colour search, the cacti and bonus bubbles, the combo and
/// the pops, one a frame, until the end-of-shot check; and the removal of single grid bubbles.
class Matcher {
public:
    explicit Matcher(GameScene& scene) : scene_(scene) {}

    void checkCollapse(const Ref<PhysicsBody>& placed, bool destroyAfter);
    void checkDestroyList(std::size_t limit = 0);
    /// Removes a grid body from the space, the map and its layer and adds its points to the level.
    void destroyBall(PhysicsBody& body);
    /// Rebuilds the colours on the field from the grid.
    void checkColors();
    /// Whether the body is a bonus bubble; one is destroyed in place when `destroy` is set.
    bool addingBubbleCheckDestroy(PhysicsBody& body, bool destroy = true);

    [[nodiscard]] int combo() const { return destroyRepeat_; }
    [[nodiscard]] std::vector<Ref<PhysicsBody>>& destroyList() { return destroyList_; }
    [[nodiscard]] std::vector<Ref<PhysicsBody>>& bombDestroyList() { return bombDestroyList_; }
    [[nodiscard]] bool popping() const { return sequences_ > 0; }
    void clear();

private:
    void searchNeedTypes(PhysicsBody& body, const std::string& type, bool firstCall);
    void processDestroyList(std::vector<Ref<PhysicsBody>> list, bool given);
    void popOne(PhysicsBody& body);
    void explodeCacti();
    void bonusPass();

    GameScene& scene_;
    std::vector<Ref<PhysicsBody>> destroyList_;
    std::vector<Ref<PhysicsBody>> bombDestroyList_;
    int destroyRepeat_ = 0;
    int sequences_ = 0;
};

} // namespace tovik
