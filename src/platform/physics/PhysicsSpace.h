#pragma once

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/physics/CallbackType.h"
#include "platform/physics/Interaction.h"
#include "platform/physics/InteractionFilter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tovik {

class PhysicsBody;
class PhysicsShape;

/// The nearest shape that a ray meets.
struct RayHit {
    Ref<PhysicsShape> shape;
    Ref<PhysicsBody> body;
    Point point;
    /// A unit vector out of the shape's surface.
    Point normal;
    /// From the ray's start, in field units.
    float distance = 0;
};

/// A 2D world of rigid bodies in field units (50 to the metre) that moves in fixed steps. Bodies never sleep and every
/// approach bounces, however slow. Which shapes collide, sense or pass is the rule of `interactionKind`; as in the
/// engine, only pairs with a dynamic body meet at all. The engine moves a body at most 100 units in one step.
///
/// Listeners hear of interactions that begin between two callback types. The beginnings are recorded during the step
/// and delivered when it has ended, in the order they happened and, for one beginning, in the order the listeners were
/// added; handlers may then add, remove, move and change bodies freely. A beginning whose body has left the space by
/// the time it is delivered, by a handler or otherwise, is dropped.
class PhysicsSpace : public Object {
public:
    static constexpr float kUnitsPerMetre = 50;
    using ListenerId = std::uint64_t;

    /// `gravity` in field units per second squared.
    explicit PhysicsSpace(Point gravity);
    ~PhysicsSpace() override;

    /// Takes every body out and drops the listeners.
    void dispose() override;

    [[nodiscard]] Point gravity() const;
    void setGravity(Point gravity);

    /// Puts a body into the space with the pose and velocity it has. Adding it again does nothing; a body in another
    /// space throws `IllegalOperationError`.
    void add(const Ref<PhysicsBody>& body);
    /// Takes a body out; it keeps its pose and velocity. A body that is not in this space is left alone.
    void remove(PhysicsBody& body);
    [[nodiscard]] bool contains(const PhysicsBody& body) const;
    /// In the order they entered.
    [[nodiscard]] const std::vector<Ref<PhysicsBody>>& bodies() const;

    /// Calls `handler` once whenever an interaction of `kind` begins between a party with callback type `first` and
    /// one with `second`. A party is a shape that carries the type, else the shape's body when that carries it; a pair
    /// of parties interacts from the first contact between their shapes to the end of the last one.
    ListenerId addBeginListener(InteractionKind kind, CallbackType first, CallbackType second,
                                InteractionHandler handler);
    void removeListener(ListenerId id);

    /// Advances by `seconds` (finite, not negative) and then delivers the interactions that began.
    void step(float seconds);

    /// The first shape after `from` on the segment to `to` whose filter matches `filter` as collision filters do.
    /// Shapes that hold `from` are passed through.
    [[nodiscard]] std::optional<RayHit> rayCast(Point from, Point to, const InteractionFilter& filter) const;
    /// Takes every body out and drops the listeners, their contacts and the beginnings not yet delivered.
    void clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tovik
