/*
 * Keeps a rigid body's state in its own fields while it is out of a space and in a Box2D body
 * while it is in one. Getters read the engine body when there is one, since stepping moves it, and
 * the fields otherwise; setters store a new value and pass it on. `enter` links the two and builds
 * the fixtures, and `leave` copies the state back before cutting the link. Changes of kind,
 * shapes, density or gravity mass end in `massChanged`, which brings the engine's mass and gravity
 * scale up to date.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/core/Errors.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

namespace tovik {

using physics_internal::toMetres;
using physics_internal::toUnits;

namespace {

b2BodyType engineType(BodyKind kind) {
    switch (kind) {
    case BodyKind::Static:
        return b2_staticBody;
    case BodyKind::Kinematic:
        return b2_kinematicBody;
    case BodyKind::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

void requireFinite(Point p, const char* what) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        throw ArgumentError(0, std::string("a body's ") + what + " must be finite");
    }
}

void requireFinite(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentError(0, std::string("a body's ") + what + " must be finite");
    }
}

} // namespace

PhysicsBody::PhysicsBody(BodyKind kind, Point position)
    : kind_(kind), position_(position), serial_(physics_internal::nextSerial()) {
    requireFinite(position, "position");
}

// A shape can outlive its body through another `Ref`. With a stale back pointer `addShape` would
// refuse it and `setMaterial` would call a body that is gone.
PhysicsBody::~PhysicsBody() {
    for (const auto& shape : shapes_) {
        shape->body_ = nullptr;
    }
}

void PhysicsBody::setKind(BodyKind kind) {
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    // The engine stops a body that turns static by itself. The stored copies are zeroed to match,
    // because the velocity setters ignore static bodies and could not clear them later.
    if (kind == BodyKind::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    if (body_ != nullptr) {
        body_->SetType(engineType(kind));
        massChanged();
    }
}

void PhysicsBody::addShape(const Ref<PhysicsShape>& shape) {
    if (shape->body_ != nullptr) {
        throw ArgumentError(0, "the shape already belongs to a body");
    }
    // The shape's `body_` is its `PhysicsBody`, while this class's own `body_` is the engine's
    // body, null out of a space. In that case the fixture waits for `enter`.
    shape->body_ = this;
    shapes_.push_back(shape);
    if (body_ != nullptr) {
        attachFixture(*shape);
    }
    massChanged();
}

void PhysicsBody::setShapeFilters(const InteractionFilter& filter) {
    for (const auto& shape : shapes_) {
        shape->setFilter(filter);
    }
}

Point PhysicsBody::position() const {
    return body_ != nullptr ? toUnits(body_->GetPosition()) : position_;
}

void PhysicsBody::setPosition(Point position) {
    requireFinite(position, "position");
    position_ = position;
    if (body_ != nullptr) {
        body_->SetTransform(toMetres(position), body_->GetAngle());
    }
}

Point PhysicsBody::velocity() const {
    return body_ != nullptr ? toUnits(body_->GetLinearVelocity()) : velocity_;
}

void PhysicsBody::setVelocity(Point velocity) {
    requireFinite(velocity, "velocity");
    // The check above runs first, so a static body still throws for a value that is not finite but
    // silently ignores a finite one.
    if (kind_ == BodyKind::Static) {
        return;
    }
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(toMetres(velocity));
    }
}

float PhysicsBody::rotation() const {
    return body_ != nullptr ? body_->GetAngle() : rotation_;
}

void PhysicsBody::setRotation(float radians) {
    requireFinite(radians, "rotation");
    rotation_ = radians;
    if (body_ != nullptr) {
        body_->SetTransform(body_->GetPosition(), radians);
    }
}

float PhysicsBody::angularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() : angularVelocity_;
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    requireFinite(radiansPerSecond, "angular velocity");
    if (kind_ == BodyKind::Static || !allowRotation_) {
        return;
    }
    angularVelocity_ = radiansPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(radiansPerSecond);
    }
}

float PhysicsBody::velocityAngle() const {
    const Point v = velocity();
    return std::atan2(v.y, v.x);
}

void PhysicsBody::setAllowRotation(bool allow) {
    allowRotation_ = allow;
    if (!allow) {
        angularVelocity_ = 0;
    }
    if (body_ != nullptr) {
        body_->SetFixedRotation(!allow);
    }
}

float PhysicsBody::mass() const {
    float mass = 0;
    for (const auto& shape : shapes_) {
        // A 100 by 50 box of density 1 adds 5000 * 1 / 1000 = 5. Overlapping shapes each count in
        // full.
        mass += shape->area() * shape->material().density / 1000.0f;
    }
    return mass;
}

void PhysicsBody::setGravityMass(std::optional<float> gravityMass) {
    gravityMass_ = gravityMass;
    massChanged();
}

void PhysicsBody::applyImpulse(Point impulse) {
    requireFinite(impulse, "impulse");
    if (kind_ != BodyKind::Dynamic) {
        return;
    }
    // For a body with mass, the engine's mass agrees with `mass()`, so both branches change the
    // velocity alike: an impulse of 10 on a mass of 5 adds 2 units per second. The `true` wakes a
    // sleeping body. Out of a space, a body without mass drops the impulse rather than divide by
    // zero.
    if (body_ != nullptr) {
        body_->ApplyLinearImpulseToCenter(toMetres(impulse), true);
    } else if (const float m = mass(); m > 0) {
        velocity_ = velocity_ + impulse * (1.0f / m);
    }
}

void PhysicsBody::addCallbackType(CallbackType type) {
    if (!hasCallbackType(type)) {
        callbackTypes_.push_back(type);
        // A sensor contact exists only where a listener would hear it, so a new type can call for
        // contacts that the engine was refused before.
        refilter();
    }
}

void PhysicsBody::removeCallbackType(CallbackType type) {
    if (std::erase(callbackTypes_, type) > 0) {
        refilter();
    }
}

void PhysicsBody::refilter() {
    for (const auto& shape : shapes_) {
        shape->refilter();
    }
}

bool PhysicsBody::hasCallbackType(CallbackType type) const {
    return std::find(callbackTypes_.begin(), callbackTypes_.end(), type) != callbackTypes_.end();
}

// Copies no pose, velocity or rotation lock into `body`, which has to arrive with them. `body_` is
// set before the loop because `attachFixture` creates on it, and the mass comes last because it
// depends on the fixtures.
void PhysicsBody::enter(PhysicsSpace& space, b2Body* body, std::uint64_t stay) {
    space_ = &space;
    body_ = body;
    stay_ = stay;
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const auto& shape : shapes_) {
        attachFixture(*shape);
    }
    massChanged();
}

// Has to run while the engine body is still alive, since it reads the final state from it; it does
// not destroy that body. The fixture pointers are cleared because fixtures die with their body. A
// second call does nothing.
void PhysicsBody::leave() {
    if (body_ == nullptr) {
        return;
    }
    position_ = toUnits(body_->GetPosition());
    velocity_ = toUnits(body_->GetLinearVelocity());
    rotation_ = body_->GetAngle();
    angularVelocity_ = body_->GetAngularVelocity();
    for (const auto& shape : shapes_) {
        shape->fixture_ = nullptr;
    }
    body_ = nullptr;
    space_ = nullptr;
}

void PhysicsBody::attachFixture(PhysicsShape& shape) {
    // Both shapes are declared outside the branches because `def.shape` points at one of them
    // until `CreateFixture`, which makes its own copy.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef def;
    if (shape.kind() == PhysicsShape::Kind::Circle) {
        circle.m_radius = shape.radius() * physics_internal::kMetresPerUnit;
        circle.m_p = toMetres(shape.centre());
        def.shape = &circle;
    } else {
        std::vector<b2Vec2> vertices;
        for (Point p : shape.vertices()) {
            vertices.push_back(toMetres(p));
        }
        // Each vertex goes in as it is: a box built from a centre and half extents would lose the near edge of a very
        // long wall to rounding.
        polygon.Set(vertices.data(), int(vertices.size()));
        def.shape = &polygon;
    }
    const PhysicsMaterial& material = shape.material();
    def.friction = material.dynamicFriction;
    def.restitution = material.elasticity;
    // The engine lets a contact bounce only above this approach speed; 0 lets slow hits bounce
    // too.
    def.restitutionThreshold = 0;
    // The scale squared in this factor cancels the one lost when the area goes to square metres,
    // so a 100 by 50 box of density 1 has a mass of 5 in the engine as well.
    def.density = material.density * physics_internal::kEngineDensityPerDensity;
    // Every fixture stays solid; the contact book decides what meets what.
    def.isSensor = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
    shape.fixture_ = body_->CreateFixture(&def);
}

void PhysicsBody::massChanged() {
    if (body_ == nullptr) {
        return;
    }
    // `SetDensity` on a fixture leaves the body's mass as it was until this call.
    if (kind_ == BodyKind::Dynamic) {
        body_->ResetMassData();
    }
    body_->SetGravityScale(gravityScale());
}

// Gravity accelerates bodies of any mass alike, so the ratio of the two masses turns a gravity
// mass into a scale: a mass of 5 with a gravity mass of 10 falls with twice the acceleration, and
// 0 gives no fall.
float PhysicsBody::gravityScale() const {
    if (!gravityMass_) {
        return 1;
    }
    const float m = mass();
    // The engine gives a dynamic body without mass a mass of 1.
    return *gravityMass_ / (m > 0 ? m : 1.0f);
}

} // namespace tovik
