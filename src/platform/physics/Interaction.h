#pragma once

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/physics/InteractionFilter.h"

#include <functional>
#include <vector>

namespace tovik {

class PhysicsBody;
class PhysicsShape;

/// One of the two parties of an interaction: the shape that touched and its body. `isShape` tells whether the
/// listener's callback type was found on the shape itself rather than on its body.
struct Interactor {
    Ref<PhysicsBody> body;
    Ref<PhysicsShape> shape;
    bool isShape = false;
};

/// A point where two shapes meet, in field units. `normal` is a unit vector from the first interactor towards the
/// second.
struct ContactPoint {
    Point point;
    Point normal;
};

/// An interaction that began during a step, as a listener receives it: the two interactors in the listener's order
/// and the points of the contact that began it.
struct Interaction {
    InteractionKind kind = InteractionKind::None;
    Interactor first;
    Interactor second;
    std::vector<ContactPoint> contacts;
};

using InteractionHandler = std::function<void(const Interaction&)>;

} // namespace tovik
