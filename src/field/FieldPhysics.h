#pragma once

#include "platform/physics/CallbackType.h"
#include "platform/physics/InteractionFilter.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsSpace.h"

#include <any>
#include <array>

namespace tovik {

/// The field's own record of a body: its grid cell (grid coordinates) and the points it brings.
struct BodyRecord {
    int x = 0;
    int y = 0;
    int points = 0;
    double creation = 0;
};

[[nodiscard]] BodyRecord& recordOf(PhysicsBody& body);

/// The physics world of one level: the space, the materials, filters and callback types, and the fixed bodies
/// (ceiling, walls, floor, basket posts) and the one cannon ball.
class FieldPhysics {
public:
    static constexpr float GRAVITY_Y = 2000;
    static constexpr float STEP_SECONDS = 0.016f;
    static constexpr float BASKETS_SENSOR_Y = 870;

    static constexpr PhysicsMaterial MATERIAL_BUBBLE{1, 0, 0, 1, 0};
    static constexpr PhysicsMaterial MATERIAL_BASKET{3, 0, 0, 1, 0};

    static constexpr InteractionFilter FILTER_CEILING{0xFFFFFF, 0xFFFFFD, 1, 0xFFFFFF};
    static constexpr InteractionFilter FILTER_WALLS{0xFFFFFF, 0xFFFFFF, 1, 0xFFFFFF};
    static constexpr InteractionFilter FILTER_CANNONBALL{1, 1, 1, 0xFFFFFF};
    static constexpr InteractionFilter FILTER_CANNONBALL_GHOST{8, 8, 1, 0xFFFFFF};
    static constexpr InteractionFilter FILTER_STATIC_BUBBLE{3, 1, 1, 0xFFFFFF};
    static constexpr InteractionFilter FILTER_LIVE_BALL{2, 2, 2, 2};
    static constexpr InteractionFilter FILTER_FLY{3, 2, 1, 0xFFFFFF};

    /// The post tops, (x, height above the field's bottom).
    static constexpr std::array<Point, 4> BASKET_PHYSICAL_BORDERS{{{133, 110}, {255, 70}, {385, 70}, {508, 110}}};
    static constexpr float POST_CAP_RADIUS = 12;

    FieldPhysics();

    /// The ceiling, at the field's top.
    void createCeiling();
    /// Walls, floor and posts.
    void createPhysicalStage();
    /// Made once; put back at `at` with no velocity at every arming.
    PhysicsBody& armCannonBall(Point at);

    /// A grid bubble's body, not yet in the space.
    [[nodiscard]] static Ref<PhysicsBody> makeStaticBubble(Point at);
    /// A loose ball of the leftover throw, not yet in the space.
    [[nodiscard]] static Ref<PhysicsBody> makeLiveBall(Point at);
    /// Turns a grid body into a falling one that passes the grid and bounces off walls and posts.
    static void makeFalling(PhysicsBody& body);

    [[nodiscard]] PhysicsSpace& space() { return *space_; }
    [[nodiscard]] const Ref<PhysicsSpace>& spaceRef() const { return space_; }
    [[nodiscard]] PhysicsBody* ceiling() const { return ceiling_.get(); }
    [[nodiscard]] PhysicsBody* cannonBall() const { return cannonBall_.get(); }
    [[nodiscard]] PhysicsShape* cannonBallShape() const { return cannonBallShape_.get(); }

    CallbackType staticBubbleType;
    CallbackType wallType;
    CallbackType cannonBallType;
    CallbackType cannonSensorType;
    CallbackType flyType;

    void dispose();

private:
    Ref<PhysicsSpace> space_;
    Ref<PhysicsBody> ceiling_;
    Ref<PhysicsBody> walls_;
    Ref<PhysicsBody> border_;
    Ref<PhysicsBody> cannonBall_;
    Ref<PhysicsShape> cannonBallShape_;
    Ref<PhysicsShape> cannonBallSensor_;
};

} // namespace tovik
