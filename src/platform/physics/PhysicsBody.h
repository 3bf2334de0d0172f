#pragma once

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/physics/CallbackType.h"
#include "platform/physics/InteractionFilter.h"

#include <any>
#include <optional>
#include <vector>

class b2Body;

namespace tovik {

class PhysicsShape;
class PhysicsSpace;

enum class BodyKind {
    /// Never moves by itself.
    Static,
    /// Moves only as its velocity and position are set; nothing pushes it.
    Kinematic,
    /// Pushed by gravity, impulses and collisions.
    Dynamic,
};

/// A rigid body of field units: a kind, a pose, a velocity and the shapes it is made of. It keeps its state while it
/// is out of a space, so it can be taken out and put back.
class PhysicsBody : public Object {
public:
    explicit PhysicsBody(BodyKind kind, Point position = {});
    ~PhysicsBody() override;

    [[nodiscard]] BodyKind kind() const { return kind_; }
    /// A kinematic body turned dynamic keeps its velocity and starts to feel gravity and impulses.
    void setKind(BodyKind kind);

    /// Throws `ArgumentError` for a shape that already belongs to a body.
    void addShape(const Ref<PhysicsShape>& shape);
    [[nodiscard]] const std::vector<Ref<PhysicsShape>>& shapes() const { return shapes_; }
    /// Gives every shape of the body the same filter.
    void setShapeFilters(const InteractionFilter& filter);

    /// Field units. Throws `ArgumentError` for a value that is not finite.
    [[nodiscard]] Point position() const;
    void setPosition(Point position);
    /// Field units per second.
    [[nodiscard]] Point velocity() const;
    void setVelocity(Point velocity);
    /// Radians, from the x axis towards the y axis (clockwise on a screen whose y points down).
    [[nodiscard]] float rotation() const;
    void setRotation(float radians);
    /// Radians per second.
    [[nodiscard]] float angularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    /// The direction of motion, atan2 of the velocity; 0 at rest.
    [[nodiscard]] float velocityAngle() const;

    /// On by default; off, nothing turns the body but `setRotation`.
    [[nodiscard]] bool allowRotation() const { return allowRotation_; }
    void setAllowRotation(bool allow);

    /// The area of all shapes times their density / 1000.
    [[nodiscard]] float mass() const;
    /// The mass that gravity pulls at; by default the body's mass. 0 makes the body ignore gravity.
    [[nodiscard]] float gravityMass() const { return gravityMass_.value_or(mass()); }
    void setGravityMass(std::optional<float> gravityMass);

    /// Changes a dynamic body's velocity by impulse / mass (mass times field units per second).
    void applyImpulse(Point impulse);

    void addCallbackType(CallbackType type);
    void removeCallbackType(CallbackType type);
    [[nodiscard]] bool hasCallbackType(CallbackType type) const;

    /// A slot for the owner's own record of the body.
    [[nodiscard]] std::any& userData() { return userData_; }
    [[nodiscard]] const std::any& userData() const { return userData_; }

    /// The space the body is in, if any.
    [[nodiscard]] PhysicsSpace* space() const { return space_; }
    /// Distinguishes bodies for as long as the program runs.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

private:
    friend class PhysicsSpace;
    friend class PhysicsShape;
    friend class ContactBook;

    void enter(PhysicsSpace& space, b2Body* body, std::uint64_t stay);
    void leave();
    void attachFixture(PhysicsShape& shape);
    void massChanged();
    void refilter();
    [[nodiscard]] float gravityScale() const;

    BodyKind kind_;
    Point position_;
    Point velocity_;
    float rotation_ = 0;
    float angularVelocity_ = 0;
    bool allowRotation_ = true;
    std::optional<float> gravityMass_;
    std::vector<Ref<PhysicsShape>> shapes_;
    std::vector<CallbackType> callbackTypes_;
    std::any userData_;
    PhysicsSpace* space_ = nullptr;
    b2Body* body_ = nullptr;
    // Counts the body's entries into spaces, so that news of an earlier stay can be told apart.
    std::uint64_t stay_ = 0;
    std::uint64_t serial_;
};

} // namespace tovik
