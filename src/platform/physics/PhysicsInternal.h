#pragma once

// Shared by the physics sources only: the conversions between field units and the engine's metres.

#include "platform/display/Geometry.h"
#include "platform/physics/PhysicsSpace.h"

#include <box2d/box2d.h>
#include <cstdint>

namespace tovik::physics_internal {

constexpr float kMetresPerUnit = 1.0f / PhysicsSpace::kUnitsPerMetre;
// Our mass is square field units times density / 1000; the engine's is square metres times its density.
constexpr float kEngineDensityPerDensity = PhysicsSpace::kUnitsPerMetre * PhysicsSpace::kUnitsPerMetre / 1000.0f;

inline b2Vec2 toMetres(Point p) {
    return {p.x * kMetresPerUnit, p.y * kMetresPerUnit};
}
inline Point toUnits(b2Vec2 v) {
    return {v.x * PhysicsSpace::kUnitsPerMetre, v.y * PhysicsSpace::kUnitsPerMetre};
}

/// One numbering for bodies and shapes, so that a serial names either.
std::uint64_t nextSerial();

} // namespace tovik::physics_internal
