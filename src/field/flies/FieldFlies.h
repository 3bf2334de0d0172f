#pragma once

#include "field/FieldInterfaces.h"
#include "field/flies/Fly.h"
#include "platform/physics/PhysicsSpace.h"

#include <map>
#include <string>
#include <vector>

namespace tovik {

/// The flies over the lower field: one comes after every shot that destroys something, up to four, and the fifth
/// turns the ordinary ones into super flies, which copy the falling bubbles that hit them; every hit adds the fly's
/// points to the falling bubble. A miss sends all flies away. It binds to the running field at its first use.
class FieldFlies : public IFlies {
public:
    static constexpr unsigned MAX_FLY_NUMBER = 4;

    void addFly(int type, Point at) override;
    void removeFly() override;
    [[nodiscard]] std::vector<Circle> flyShapes() const override;
    void dispose() override;

    /// A falling body met a fly.
    void handler_flyCollision(PhysicsBody& fly, PhysicsBody& falling);

    [[nodiscard]] const std::vector<Ref<PhysicsBody>>& flys() const { return _flys; }
    [[nodiscard]] Fly* flyOf(const PhysicsBody& body) const;
    [[nodiscard]] int flyPoints(int type) const;

private:
    struct Slot {
        Point point;
        Ref<Fly> fly;
    };
    void bind(GameScene& scene);
    void hover();
    void copyBubble(Fly& fly, PhysicsBody& falling);

    GameScene* scene_ = nullptr;
    std::vector<Ref<PhysicsBody>> _flys;
    std::map<std::uint64_t, Slot> slots_;
    std::map<std::string, int> flyPoints_;
    std::vector<Point> _leftFlyPointsHASH;
    std::vector<Point> _rightFlyPointsHASH;
    bool _nextFlyFromLeft = false;
    int DOUBLE_COOLDOWN = 100;
    CallbackType _flyCbType;
    std::vector<PhysicsSpace::ListenerId> listeners_;
    FrameTimeline::Id hover_ = 0;
};

} // namespace tovik
