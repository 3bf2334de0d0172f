// How long the physics takes for the field's heavy moments: a wall of falling bubbles, a shot through a full grid and
// the three rays of an aim line.

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsSpace.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace tovik {
namespace {

constexpr float kStep = 0.016f;
constexpr PhysicsMaterial kSolid{1, 0, 0, 1, 0};
constexpr PhysicsMaterial kBouncy{3, 0, 0, 1, 0};
constexpr InteractionFilter kWalls{0xFFFFFF, 0xFFFFFF};
constexpr InteractionFilter kGrid{3, 1};
constexpr InteractionFilter kFalling{2, 2, 2, 2};
constexpr InteractionFilter kShot{1, 1};

Ref<PhysicsSpace> walledSpace() {
    auto space = make<PhysicsSpace>(Point{0, 2000});
    auto walls = make<PhysicsBody>(BodyKind::Static);
    walls->addShape(PhysicsShape::box({-10, 1120}, {0, -100000}, kSolid, kWalls));
    walls->addShape(PhysicsShape::box({640, 1120}, {650, -100000}, kSolid, kWalls));
    walls->addShape(PhysicsShape::box({0, 910}, {640, 920}, kSolid, kWalls));
    walls->addShape(PhysicsShape::box({0, -10}, {640, 0}, kSolid, {0xFFFFFF, 0xFFFFFD}));
    for (const Point post : {Point{133, 810}, Point{255, 850}, Point{385, 850}, Point{508, 810}}) {
        walls->addShape(PhysicsShape::circle(12, post, kBouncy, kWalls));
        walls->addShape(PhysicsShape::box({post.x - 12, post.y}, {post.x + 12, post.y + 200}, kSolid, kWalls));
    }
    space->add(walls);
    return space;
}

Point cell(int index) {
    const int row = index / 11;
    const int column = index % 11;
    return {29.0f + 58.0f * float(column % (row % 2 == 0 ? 11 : 10)) + (row % 2 == 0 ? 0.0f : 29.0f),
            29.0f + 52.0f * float(row % 14)};
}

Ref<PhysicsBody> bubble(Point at, BodyKind kind, const InteractionFilter& filter) {
    auto body = make<PhysicsBody>(kind, at);
    auto shape = PhysicsShape::circle(22, {}, kSolid, filter);
    shape->setSensor(kind == BodyKind::Dynamic);
    body->addShape(shape);
    return body;
}

// One step of a space in which `state.range(0)` bubbles fall, sensing one another, onto the posts.
void fallingBubbles(benchmark::State& state) {
    const auto space = walledSpace();
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < state.range(0); ++i) {
        auto body = bubble(cell(i), BodyKind::Dynamic, kFalling);
        body->setVelocity({unit(chance) * 130 - 65, unit(chance) * 130 - 260});
        space->add(body);
    }
    // Half a second in, the bubbles are spread over the field.
    for (int i = 0; i < 30; ++i) {
        space->step(kStep);
    }
    for (auto _ : state) {
        space->step(kStep);
    }
}
BENCHMARK(fallingBubbles)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// One step of a shot flying through a grid of 140 bubbles with a sensor circle around it.
void shotThroughGrid(benchmark::State& state) {
    const auto space = walledSpace();
    for (int i = 0; i < 140; ++i) {
        space->add(bubble(cell(i), BodyKind::Kinematic, kGrid));
    }
    auto shot = make<PhysicsBody>(BodyKind::Dynamic, Point{320, 760});
    shot->setGravityMass(0);
    shot->addShape(PhysicsShape::circle(22, {}, kSolid, {8, 8}));
    auto sensor = PhysicsShape::circle(29, {}, kSolid, kShot);
    sensor->setSensor(true);
    shot->addShape(sensor);
    space->add(shot);
    for (auto _ : state) {
        if (shot->position().y > 760 || shot->position().y < 60) {
            shot->setPosition({320, 760});
            shot->setVelocity({std::sin(float(state.iterations())) * 400, -900});
        }
        space->step(kStep);
    }
}
BENCHMARK(shotThroughGrid)->Unit(benchmark::kMicrosecond);

// The three rays of one aim line segment against a full grid.
void aimRays(benchmark::State& state) {
    const auto space = walledSpace();
    for (int i = 0; i < 140; ++i) {
        space->add(bubble(cell(i), BodyKind::Kinematic, kGrid));
    }
    float angle = -2.5f;
    for (auto _ : state) {
        const Point d{std::cos(angle) * 2000, std::sin(angle) * 2000};
        const Point side{-std::sin(angle) * 22, std::cos(angle) * 22};
        for (const Point from : {Point{320, 760}, Point{320, 760} + side, Point{320, 760} - side}) {
            benchmark::DoNotOptimize(space->rayCast(from, from + d, kShot));
        }
        angle = angle > -0.6f ? -2.5f : angle + 0.01f;
    }
}
BENCHMARK(aimRays)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tovik
