/*
 * Exercises the space and its bodies directly: ray casts, taking bodies out and putting them back,
 * changes of kind, gravity and the refusal of bad input. The scene mostly serves as a ready field,
 * and several tests never fire the ball. A body belongs to at most one space, yet keeps its
 * position and velocity when it belongs to none, and many checks rest on that. Expected values
 * follow from the field's sizes and from speed times the step length.
 */
#include "FieldScene.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace tovik::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PhysicsSpace, RayFindsTheNearestShapeItsFilterMeets) {
    FieldScene scene;
    scene.space->add(scene.ball); // waiting at the cannon: the rays start inside it
    const auto bubble = scene.addGridBubble({320, 400});
    // Stands between the cannon and the grid bubble, but its filter shares no bit with the
    // cannon's, so the ray has to pass it.
    scene.addFallingBubble({320, 600});

    const auto hit = scene.space->rayCast(kCannonPoint, {320, -1000}, kCannonFilter);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, bubble);
    EXPECT_FALSE(hit->shape->isPolygon());
    EXPECT_NEAR(hit->point.y, 422, 0.01);
    EXPECT_NEAR(hit->normal.y, 1, 1e-5);
    // The ray stops at the bubble's lower edge, y = 400 + 22 = 422, and 760 - 422 = 338. The ball
    // around the starting point is not reported.
    EXPECT_NEAR(hit->distance, 338, 0.01);

    // The ghost filter skips the grid bubble as well, so the ray travels the full 760 units to the
    // ceiling's underside.
    const auto throughBubbles = scene.space->rayCast(kCannonPoint, {320, -1000}, kGhostFilter);
    ASSERT_TRUE(throughBubbles);
    EXPECT_EQ(throughBubbles->body, scene.ceiling);
    EXPECT_TRUE(throughBubbles->shape->isPolygon());
    EXPECT_NEAR(throughBubbles->distance, 760, 0.01);

    // The side walls stand right up to their lower end, 1120, for all their length.
    const auto wall = scene.space->rayCast({320, 1115}, {2000, 1115}, kCannonFilter);
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->point.x, 640, 0.01);
    EXPECT_NEAR(wall->normal.x, -1, 1e-5);
    // Both bodies own an identical box there, so either is a correct answer.
    EXPECT_TRUE(wall->body == scene.walls || wall->body == scene.border);

    EXPECT_FALSE(scene.space->rayCast({-100, 2000}, {-300, 2000}, kCannonFilter)) << "meets nothing";
    // A ray of zero length gives an empty result and does not throw.
    EXPECT_FALSE(scene.space->rayCast({100, 100}, {100, 100}, kCannonFilter)) << "no length";
}

TEST(PhysicsSpace, BodyKeepsItsStateWhileOutOfTheSpace) {
    FieldScene scene;
    const auto body = scene.addFallingBubble({300, 300});
    body->setVelocity({100, -50});
    scene.step();
    const Point position = body->position();
    const Point velocity = body->velocity();

    scene.space->remove(*body);
    // A second removal must do nothing, just as the second add below must not list the body twice.
    scene.space->remove(*body);
    EXPECT_EQ(body->space(), nullptr);
    // The space steps on without the body, so its state must be exactly the one it left with.
    scene.step(10);
    EXPECT_EQ(body->position(), position);
    EXPECT_EQ(body->velocity(), velocity);
    // An impulse also works outside a space. Scaling it by the mass makes the change in speed
    // exactly 100, whatever the bubble weighs.
    body->applyImpulse({0, -body->mass() * 100});
    EXPECT_NEAR(body->velocity().y, velocity.y - 100, 1e-3);

    scene.space->add(body);
    scene.space->add(body);
    EXPECT_EQ(std::count(scene.space->bodies().begin(), scene.space->bodies().end(), body), 1);
    scene.step();
    EXPECT_NEAR(body->position().x, position.x + velocity.x * kStep, 0.01);

    PhysicsSpace other({0, 0});
    // The body is still in the scene's space, and it has to be removed there before another space
    // may take it.
    EXPECT_THROW(other.add(body), IllegalOperationError);
}

TEST(PhysicsSpace, KinematicBodyTurnedDynamicKeepsItsVelocityAndFeelsGravity) {
    FieldScene scene;
    const auto body = scene.addGridBubble({300, 300});
    body->setVelocity({60, 0});
    scene.step(5);
    // While kinematic the bubble drifts sideways and ignores gravity; the fall starts with the
    // change of kind.
    EXPECT_NEAR(body->position().y, 300, 1e-3);
    body->setKind(BodyKind::Dynamic);
    scene.step(5);
    EXPECT_NEAR(body->velocity().x, 60, 1e-3);
    // Five steps of 0.016 at 2000 give a speed of 160.
    EXPECT_NEAR(body->velocity().y, 2000 * 5 * kStep, 0.1);
}

TEST(PhysicsSpace, GravityPullsAtTheGravityMass) {
    struct Case {
        // The share of the body's own mass that gravity acts on; empty leaves the gravity mass
        // untouched, which must behave like the full mass.
        std::optional<float> share;
        float fall;
    };
    for (const Case c : {Case{std::nullopt, 2000}, Case{0.5f, 1000}, Case{0.0f, 0}}) {
        FieldScene scene;
        const auto body = scene.addFallingBubble({300, 300});
        if (c.share) {
            body->setGravityMass(body->mass() * *c.share);
        }
        scene.step(10);
        // Over 0.16 seconds the three cases reach speeds of 320, 160 and 0.
        EXPECT_NEAR(body->velocity().y, c.fall * 10 * kStep, 0.1);
    }
}

TEST(PhysicsSpace, ClearTakesOutEveryBodyWithItsListenersAndContacts) {
    FieldScene scene;
    // The bubble is 45 units from the ball, within the sensor's 51 but outside the solid circle's
    // 44, so "sense" is the one name to expect.
    scene.addGridBubble({320, 715});
    scene.space->add(scene.ball);
    scene.step();
    ASSERT_EQ(scene.names(), std::vector<std::string>{"sense"});

    // A copy, because clear empties the space's own list. It also keeps the grid bubble alive,
    // whose reference was dropped above.
    const std::vector<Ref<PhysicsBody>> bodies = scene.space->bodies();
    scene.space->clear();
    EXPECT_TRUE(scene.space->bodies().empty());
    for (const auto& body : bodies) {
        EXPECT_EQ(body->space(), nullptr);
    }

    // Back in, the same pair begins again, heard by a listener added afresh and no longer by the old one.
    scene.heard.clear();
    // clear removed the scene's listeners too, so without this one the second meeting would go
    // unheard.
    scene.listen(InteractionKind::Sensor, scene.gridType, scene.ballSensorType, "new sense");
    for (const auto& body : bodies) {
        scene.space->add(body);
    }
    scene.step();
    EXPECT_EQ(scene.names(), std::vector<std::string>{"new sense"});
}

TEST(PhysicsSpace, BadShapesAndValuesAreRefused) {
    EXPECT_THROW((void)PhysicsShape::circle(0), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::circle(-1), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::circle(kNaN), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::box({0, 0}, {10, 0}), ArgumentError);
    // Four points on one line enclose no area.
    EXPECT_THROW((void)PhysicsShape::polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::polygon({}), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::polygon(std::vector<Point>(9, Point{})), ArgumentError);
    EXPECT_THROW((void)PhysicsShape::polygon({{0, 0}, {0.1f, 0}, {0, 30}}), ArgumentError)
        << "two vertices that the engine would weld";
    EXPECT_THROW((void)PhysicsShape::polygon({{0, 0}, {kNaN, 0}, {0, 10}}), ArgumentError);

    const auto shape = PhysicsShape::circle(5);
    const auto body = make<PhysicsBody>(BodyKind::Dynamic);
    body->addShape(shape);
    // A shape belongs to one body, and adding it to a second is refused while the first still has
    // it.
    EXPECT_THROW(make<PhysicsBody>(BodyKind::Dynamic)->addShape(shape), ArgumentError);
    EXPECT_THROW(body->setPosition({kNaN, 0}), ArgumentError);
    EXPECT_THROW(body->setVelocity({0, std::numeric_limits<float>::infinity()}), ArgumentError);

    PhysicsSpace space({0, 10});
    EXPECT_THROW(space.step(-0.016f), ArgumentError);
    // NaN compares false with everything, so a plain check for a negative step would let it
    // through.
    EXPECT_THROW(space.step(kNaN), ArgumentError);
}

TEST(PhysicsSpace, PolygonKeepsTheHullOfItsVertices) {
    // {5, 2} lies inside the square of side 10 formed by the other four points, so dropping it
    // leaves the area at 100 and the centre at {5, 5}.
    const auto shape = PhysicsShape::polygon({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}});
    EXPECT_EQ(shape->vertices().size(), 4u) << "the inner vertex is dropped";
    EXPECT_NEAR(shape->area(), 100, 1e-3);
    EXPECT_EQ(shape->centre(), (Point{5, 5}));
}

} // namespace
} // namespace tovik::testing
