/*
 * Building a scene fills one space with the fixed bodies and registers four named listeners, while
 * the ball is made but stays out of the space until it is fired or added. Y points down, so the
 * ceiling's underside is at 0 and the cannon at 760. A test places bubbles or flies, calls fire,
 * advances time with step and then reads names or heard. The log behind both is filled by the
 * callbacks that listen registers, and onHeard gets its turn during the same step.
 */
#pragma once

// A play field as the game builds it, for the physics tests: ceiling, walls, floor and basket posts, grid bubbles, the
// cannon ball, falling bubbles and flies, with the game's materials, filters, callback types and listeners.

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsSpace.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tovik::testing {

inline constexpr float kStep = 0.016f;
inline constexpr float kFieldWidth = 640;
inline constexpr float kFieldHeight = 920;
inline constexpr Point kCannonPoint{320, 760};
inline constexpr float kBubbleRadius = 22;
// Reaches 7 units past the solid circle. With centres 45 apart the ball senses a bubble (29 + 22 =
// 51) but does not yet touch it (22 + 22 = 44).
inline constexpr float kBallSensorRadius = 29;
inline constexpr float kShotImpulse = 4000;

inline constexpr PhysicsMaterial kBubbleMaterial{1, 0, 0, 1, 0};
inline constexpr PhysicsMaterial kBasketMaterial{3, 0, 0, 1, 0};
inline const PhysicsMaterial kFlyMaterial = [] {
    PhysicsMaterial material;
    material.elasticity = 1.25f;
    return material;
}();

// Two solid shapes collide when the first number of each shares a bit with the second number of
// the other. This second number lacks the bit 2, so falling bubbles pass the ceiling, while the
// cannon ball (1) and the ghost ball (8) are stopped by it.
inline constexpr InteractionFilter kCeilingFilter{0xFFFFFF, 0xFFFFFD};
inline constexpr InteractionFilter kWallsFilter{0xFFFFFF, 0xFFFFFF};
inline constexpr InteractionFilter kCannonFilter{1, 1};
inline constexpr InteractionFilter kGhostFilter{8, 8};
inline constexpr InteractionFilter kGridFilter{3, 1};
// The extra pair of numbers sets sensing apart: a falling bubble's shape is a sensor, yet it still
// collides with walls and flies, and senses other falling bubbles.
inline constexpr InteractionFilter kLiveFilter{2, 2, 2, 2};
inline constexpr InteractionFilter kFlyFilter{3, 2};

/// One delivered beginning, tagged with the listener that heard it.
struct Heard {
    std::string listener;
    Interaction interaction;
};

struct FieldScene {
    CallbackType gridType;
    CallbackType wallType;
    CallbackType ballType;
    CallbackType ballSensorType;
    CallbackType flyType;

    Ref<PhysicsSpace> space = make<PhysicsSpace>(Point{0, 2000});
    Ref<PhysicsBody> ceiling;
    Ref<PhysicsBody> walls;
    Ref<PhysicsBody> border;
    Ref<PhysicsBody> ball;
    std::vector<Heard> heard;
    /// Runs after a beginning has been written down, as the game's handler would.
    std::function<void(const Heard&)> onHeard;

    FieldScene() {
        // Order matters: listeners that hear the same beginning run in the order they were added,
        // so on the ceiling "settle" comes before "wall".
        listen(InteractionKind::Collision, gridType, ballType, "settle");
        listen(InteractionKind::Sensor, gridType, ballSensorType, "sense");
        listen(InteractionKind::Collision, wallType, ballType, "wall");
        listen(InteractionKind::Collision, flyType, gridType, "fly");

        ceiling = make<PhysicsBody>(BodyKind::Kinematic, Point{0, 0});
        ceiling->addShape(PhysicsShape::box({0, -10}, {640, 0}, kBubbleMaterial, kCeilingFilter));
        // With both types on one body, a single hit on the ceiling is heard as a grid contact and
        // as a wall contact.
        ceiling->addCallbackType(gridType);
        ceiling->addCallbackType(wallType);
        space->add(ceiling);

        walls = make<PhysicsBody>(BodyKind::Kinematic);
        border = make<PhysicsBody>(BodyKind::Static);
        // Both bodies get the same three boxes, but the wall type goes to the kinematic one alone,
        // so contacts with the static border reach no listener here.
        for (const auto& body : {walls, border}) {
            const float top = 1120.0f - 2147483647.0f;
            body->addShape(PhysicsShape::box({-10, 1120}, {0, top}, kBubbleMaterial, kWallsFilter));
            body->addShape(PhysicsShape::box({640, 1120}, {650, top}, kBubbleMaterial, kWallsFilter));
            body->addShape(PhysicsShape::box({0, 910}, {640, 920}, kBubbleMaterial, kWallsFilter));
        }
        space->add(walls);
        walls->addCallbackType(wallType);
        for (const Point post : {Point{133, 110}, Point{255, 70}, Point{385, 70}, Point{508, 110}}) {
            // Post heights count up from the field's lower edge: 110 gives y = 810, and the circle
            // of radius 12 puts the post's top at 798.
            const float y = kFieldHeight - post.y;
            border->addShape(PhysicsShape::circle(12, {post.x, y}, kBasketMaterial, kWallsFilter));
            border->addShape(
                PhysicsShape::box({post.x - 12, y}, {post.x + 12, y + 200}, kBubbleMaterial, kWallsFilter));
        }
        space->add(border);

        ball = make<PhysicsBody>(BodyKind::Dynamic, kCannonPoint);
        // Without a gravity mass the ball flies in a straight line, though the space pulls other
        // dynamic bodies down at 2000.
        ball->setGravityMass(0);
        auto solid = PhysicsShape::circle(kBubbleRadius, {}, kBubbleMaterial, kCannonFilter);
        solid->addCallbackType(ballType);
        auto sensor = PhysicsShape::circle(kBallSensorRadius, {}, kBubbleMaterial, kCannonFilter);
        sensor->setSensor(true);
        sensor->addCallbackType(ballSensorType);
        // The solid circle must go in first, since ballSolid returns shape 0.
        ball->addShape(solid);
        ball->addShape(sensor);
    }

    void listen(InteractionKind kind, CallbackType first, CallbackType second, std::string name) {
        // The callback holds this scene's address, so a scene must stay where it was built for as
        // long as its space can step.
        space->addBeginListener(kind, first, second, [this, name = std::move(name)](const Interaction& interaction) {
            heard.push_back({name, interaction});
            if (onHeard) {
                // The handler gets a reference into the vector; one that clears or grows heard
                // must not use its argument afterwards.
                onHeard(heard.back());
            }
        });
    }

    [[nodiscard]] Ref<PhysicsShape> ballSolid() const { return ball->shapes()[0]; }

    /// Puts the ball back at the cannon and fires it along `angle` (radians, y pointing down).
    void fire(float angle, float impulse = kShotImpulse) {
        // Starting from rest at the cannon keeps an earlier shot's speed out of the new one.
        // Filters are left alone, so a ball turned into a ghost stays one. Straight up is -pi/2,
        // which gives the impulse {0, -4000}.
        space->remove(*ball);
        ball->setPosition(kCannonPoint);
        ball->setVelocity({});
        space->add(ball);
        ball->applyImpulse({std::cos(angle) * impulse, std::sin(angle) * impulse});
    }

    Ref<PhysicsBody> addGridBubble(Point at) {
        auto bubble = make<PhysicsBody>(BodyKind::Kinematic, at);
        bubble->addShape(PhysicsShape::circle(kBubbleRadius, {}, kBubbleMaterial, kGridFilter));
        bubble->addCallbackType(gridType);
        space->add(bubble);
        return bubble;
    }

    /// Lets a grid bubble fall as a detached one does.
    static void drop(PhysicsBody& bubble, Point impulse) {
        // Changes the shape's rules before the body becomes dynamic, so no step sees a moving
        // bubble that still has grid filters. Shape 0 alone becomes a sensor, which covers the
        // single circle of a grid bubble.
        bubble.setShapeFilters(kLiveFilter);
        bubble.shapes()[0]->setSensor(true);
        bubble.setKind(BodyKind::Dynamic);
        bubble.applyImpulse(impulse);
    }

    Ref<PhysicsBody> addFallingBubble(Point at) {
        auto bubble = addGridBubble(at);
        drop(*bubble, {});
        return bubble;
    }

    Ref<PhysicsBody> addFly(Point at) {
        auto fly = make<PhysicsBody>(BodyKind::Static, at);
        fly->addShape(PhysicsShape::circle(15, {}, kFlyMaterial, kFlyFilter));
        fly->addCallbackType(flyType);
        space->add(fly);
        return fly;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            space->step(kStep);
        }
    }

    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) {
            names.push_back(h.listener);
        }
        return names;
    }
};

} // namespace tovik::testing
