/*
 * Sets up the bodies of one level's physics space: the fixed ones and the cannon ball are kept as
 * members and added here, while grid bubbles and loose balls are only made and left for the caller
 * to add. Filters decide what meets what, and callback types let listeners tell the contacts
 * apart. `dispose` empties the space at the end.
 */
#include "field/FieldPhysics.h"

#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"

namespace tovik {

// Creates a zeroed record on first use and replaces a value of another type, so the cast below
// cannot throw. The reference points into the body's own slot and is lost if that slot is assigned
// anew.
BodyRecord& recordOf(PhysicsBody& body) {
    auto& slot = body.userData();
    if (!slot.has_value() || slot.type() != typeid(BodyRecord)) {
        slot = BodyRecord{};
    }
    return std::any_cast<BodyRecord&>(slot);
}

FieldPhysics::FieldPhysics() : space_(make<PhysicsSpace>(Point{0, GRAVITY_Y})) {}

void FieldPhysics::createCeiling() {
    ceiling_ = make<PhysicsBody>(BodyKind::Kinematic, Point{0, 0});
    ceiling_->addShape(PhysicsShape::box({0, -10}, {640, 0}, MATERIAL_BUBBLE, FILTER_CEILING));
    // With both types on it, the ceiling answers to listeners for grid bubbles and to those for
    // walls.
    ceiling_->addCallbackType(staticBubbleType);
    ceiling_->addCallbackType(wallType);
    space_->add(ceiling_);
}

void FieldPhysics::createPhysicalStage() {
    const float height = static_cast<float>(ConfigBubbles::fieldSize_height().value());
    const float width = static_cast<float>(ConfigBubbles::fieldSize_width().value());
    auto addBoxes = [&](PhysicsBody& body) {
        // Puts the side walls' top about two billion units above the field, so a bubble dropped
        // from far above still falls between them.
        const float top = 1120.0f - 2147483647.0f;
        body.addShape(PhysicsShape::box({-10, top}, {0, 1120}, MATERIAL_BUBBLE, FILTER_WALLS));
        body.addShape(PhysicsShape::box({width, top}, {width + 10, 1120}, MATERIAL_BUBBLE, FILTER_WALLS));
        body.addShape(PhysicsShape::box({0, height - 10}, {width, height}, MATERIAL_BUBBLE, FILTER_WALLS));
    };
    walls_ = make<PhysicsBody>(BodyKind::Kinematic);
    addBoxes(*walls_);
    space_->add(walls_);
    // Only this body carries the wall type. `border_` repeats the same boxes without it and adds
    // the posts, so a post does not count as a wall by type.
    walls_->addCallbackType(wallType);

    border_ = make<PhysicsBody>(BodyKind::Static);
    addBoxes(*border_);
    for (auto post : BASKET_PHYSICAL_BORDERS) {
        // Post heights are measured up from the bottom while y grows downwards: in a field 960
        // high, a height of 110 gives 850. The box then runs 200 down from there, past the bottom
        // even for the tallest post.
        const float cy = height - post.y;
        border_->addShape(PhysicsShape::circle(POST_CAP_RADIUS, {post.x, cy}, MATERIAL_BASKET, FILTER_WALLS));
        border_->addShape(PhysicsShape::box({post.x - POST_CAP_RADIUS, cy}, {post.x + POST_CAP_RADIUS, cy + 200},
                                            MATERIAL_BUBBLE, FILTER_WALLS));
    }
    space_->add(border_);
}

PhysicsBody& FieldPhysics::armCannonBall(Point at) {
    // One body serves all the shots. Its solid circle collides, and the second circle is a sensor
    // that only reports touches; separate callback types keep the two apart. No gravity acts on
    // it, so its path between contacts is straight.
    if (!cannonBall_) {
        cannonBall_ = make<PhysicsBody>(BodyKind::Dynamic, at);
        cannonBall_->setGravityMass(0.0f);
        const float mathRadius = static_cast<float>(ConfigBubbles::ballSize_mathRadius().value());
        const float radius = static_cast<float>(ConfigBubbles::ballSize_radius().value());
        cannonBallShape_ = PhysicsShape::circle(mathRadius, {}, MATERIAL_BUBBLE, FILTER_CANNONBALL);
        cannonBallShape_->addCallbackType(cannonBallType);
        cannonBallSensor_ = PhysicsShape::circle(radius, {}, MATERIAL_BUBBLE, FILTER_CANNONBALL);
        cannonBallSensor_->setSensor(true);
        cannonBallSensor_->addCallbackType(cannonSensorType);
        cannonBall_->addShape(cannonBallShape_);
        cannonBall_->addShape(cannonBallSensor_);
    }
    // The body is reused, so the last shot's motion must be cleared before it is placed again.
    cannonBall_->setVelocity({0, 0});
    cannonBall_->setAngularVelocity(0);
    cannonBall_->setPosition(at);
    space_->add(cannonBall_);
    return *cannonBall_;
}

Ref<PhysicsBody> FieldPhysics::makeStaticBubble(Point at) {
    auto body = make<PhysicsBody>(BodyKind::Kinematic, at);
    const float mathRadius = static_cast<float>(ApplicationProperties::MATH_RADIUS());
    // No callback type is set here; contacts that are told apart by `staticBubbleType` need it
    // added to the body.
    body->addShape(PhysicsShape::circle(mathRadius, {}, MATERIAL_BUBBLE, FILTER_STATIC_BUBBLE));
    return body;
}

Ref<PhysicsBody> FieldPhysics::makeLiveBall(Point at) {
    auto body = make<PhysicsBody>(BodyKind::Dynamic, at);
    auto shape = PhysicsShape::circle(22, {}, MATERIAL_BUBBLE, FILTER_LIVE_BALL);
    shape->setSensor(true);
    body->addShape(shape);
    return body;
}

// Changes the filter and makes each shape a sensor, but leaves the body's kind alone: one from
// `makeStaticBubble` is still kinematic afterwards.
void FieldPhysics::makeFalling(PhysicsBody& body) {
    body.setShapeFilters(FILTER_LIVE_BALL);
    for (const auto& shape : body.shapes()) {
        shape->setSensor(true);
    }
}

void FieldPhysics::dispose() {
    if (!space_) {
        return;
    }
    for (auto* body : {ceiling_.get(), walls_.get(), border_.get(), cannonBall_.get()}) {
        if (body) {
            space_->remove(*body);
        }
    }
    // Takes out what others added through `space()`, such as grid bubbles and loose balls, before
    // the space itself goes.
    space_->clear();
    space_->dispose();
}

} // namespace tovik
