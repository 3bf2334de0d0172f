/*
 * Keeps a Box2D world, which works in metres, behind an interface in field units and converts
 * wherever a value crosses between the two. A body has an engine body only while it is in the
 * space: `add` makes it from the body's own state and `remove` destroys it. One contact book
 * serves the world as both contact filter and contact listener. `step` lets the world run to its
 * end and only then has the book call the handlers, because Box2D refuses to make or destroy
 * bodies in the middle of a step.
 */
#include "platform/physics/PhysicsSpace.h"

#include "platform/core/Errors.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

namespace tovik {

using physics_internal::toMetres;
using physics_internal::toUnits;

namespace {

// The engine's usual solver effort; the field's measurements were taken with it.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType engineType(BodyKind kind) {
    return kind == BodyKind::Static ? b2_staticBody : kind == BodyKind::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

// Box2D reports the fixtures on a ray in no fixed order, and the value returned for each one
// steers the search. A fraction cuts the ray off there, so the last hit accepted is the nearest.
// With shapes at 0.7 and 0.3, meeting 0.7 first shortens the ray and 0.3 then replaces it; meeting
// 0.3 first leaves 0.7 out of reach.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(b2Vec2 start, const InteractionFilter& filter) : start_(start), filter_(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Relies on the fixture's user data holding the address of its `PhysicsShape`.
        const auto* shape = reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
        if (!filter_.collisionMatches(shape->filter()) || fixture->TestPoint(start_)) {
            return -1; // not there: go on as if this shape were absent
        }
        fixture_ = fixture;
        point_ = point;
        normal_ = normal;
        fraction_ = fraction;
        return fraction; // only nearer shapes are of interest now
    }

    b2Fixture* fixture_ = nullptr;
    b2Vec2 point_{};
    b2Vec2 normal_{};
    float fraction_ = 0;

private:
    b2Vec2 start_;
    InteractionFilter filter_;
};

} // namespace

struct PhysicsSpace::Impl {
    explicit Impl(Point gravity) : world(toMetres(gravity)) {
        world.SetAllowSleeping(false);
        // Set before any body can exist, so no pair is judged by Box2D's default filter.
        world.SetContactFilter(&book);
        world.SetContactListener(&book);
    }

    // Declared before the world, which points at it, so that it outlives the world.
    ContactBook book;
    b2World world;
    std::vector<Ref<PhysicsBody>> bodies;
    // Goes up with each `add` and is never reused, so a body that leaves and comes back has a new
    // number for its second stay. The first stay is 1.
    std::uint64_t lastStay = 0;
    // True only while `step` hands out beginnings; this is how a nested `step` is recognised.
    bool delivering = false;
};

PhysicsSpace::PhysicsSpace(Point gravity) : impl_(std::make_unique<Impl>(gravity)) {}

// Bodies may outlive the space through other references, so they are taken out while the world
// still exists. After `dispose` the list is already empty.
PhysicsSpace::~PhysicsSpace() {
    clear();
}

void PhysicsSpace::dispose() {
    clear();
    Object::dispose();
}

Point PhysicsSpace::gravity() const {
    return toUnits(impl_->world.GetGravity());
}

// Box2D wakes no bodies when gravity changes; none needs it here, since sleeping is off.
void PhysicsSpace::setGravity(Point gravity) {
    impl_->world.SetGravity(toMetres(gravity));
}

void PhysicsSpace::add(const Ref<PhysicsBody>& body) {
    if (body->space_ == this) {
        return;
    }
    if (body->space_ != nullptr) {
        throw IllegalOperationError(0, "the body is in another physics space");
    }
    // A snapshot of the body's state at entry. What is not set here keeps Box2D's default, such as
    // no damping.
    b2BodyDef def;
    def.type = engineType(body->kind_);
    def.position = toMetres(body->position_);
    def.angle = body->rotation_;
    def.linearVelocity = toMetres(body->velocity_);
    def.angularVelocity = body->angularVelocity_;
    def.fixedRotation = !body->allowRotation_;
    def.allowSleep = false;
    def.awake = true;
    def.gravityScale = body->gravityScale();
    // Listed before the engine body is made: if the list cannot grow, the world is still
    // unchanged.
    impl_->bodies.push_back(body);
    body->enter(*this, impl_->world.CreateBody(&def), ++impl_->lastStay);
}

void PhysicsSpace::remove(PhysicsBody& body) {
    if (body.space_ != this) {
        return;
    }
    auto& bodies = impl_->bodies;
    // A body whose `space_` is this space is in the list, so the search finds it. Code that
    // changes one must change the other.
    const auto found = std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b.get() == &body; });
    // The list may hold the last owner; the body must live until it is out.
    const Ref<PhysicsBody> keep = *found;
    bodies.erase(found);
    // Fetched before `leave()`, so that the destruction below does not depend on what that does to
    // the body's fields.
    b2Body* engineBody = body.body_;
    body.leave();
    // Ends the body's contacts, which the contact book hears of while the shapes are still whole.
    impl_->world.DestroyBody(engineBody);
}

bool PhysicsSpace::contains(const PhysicsBody& body) const {
    return body.space_ == this;
}

// This is the live list: `add` and `remove` change it, so a loop that calls either should run over
// a copy.
const std::vector<Ref<PhysicsBody>>& PhysicsSpace::bodies() const {
    return impl_->bodies;
}

PhysicsSpace::ListenerId PhysicsSpace::addBeginListener(InteractionKind kind, CallbackType first, CallbackType second,
                                                        InteractionHandler handler) {
    const ListenerId id = impl_->book.addListener(kind, first, second, std::move(handler));
    // Box2D asks its contact filter when two shapes' boxes first meet, not at every step. Without
    // a new question, shapes that already overlap would stay unheard until they parted and met
    // again.
    if (kind == InteractionKind::Sensor) {
        // Pairs that nobody heard sensing each other had no contact so far.
        for (const auto& body : impl_->bodies) {
            body->refilter();
        }
    }
    return id;
}

void PhysicsSpace::removeListener(ListenerId id) {
    impl_->book.removeListener(id);
}

void PhysicsSpace::step(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. Zero
    // passes: Box2D then updates contacts but moves nothing.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        throw ArgumentError(0, "a physics step needs a finite time that is not negative");
    }
    if (impl_->delivering) {
        throw IllegalOperationError(0, "a physics listener cannot step its own space");
    }
    impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
    impl_->delivering = true;
    impl_->book.deliver(*this);
    impl_->delivering = false;
}

std::optional<RayHit> PhysicsSpace::rayCast(Point from, Point to, const InteractionFilter& filter) const {
    const b2Vec2 start = toMetres(from);
    const b2Vec2 end = toMetres(to);
    // Box2D asserts that a ray has some length, so an empty one ends here as a miss, as do
    // coordinates that are NaN or infinite.
    if (!start.IsValid() || !end.IsValid() || (end - start).LengthSquared() <= 0) {
        return std::nullopt;
    }
    NearestHit nearest(start, filter);
    impl_->world.RayCast(&nearest, start, end);
    if (nearest.fixture_ == nullptr) {
        return std::nullopt;
    }
    auto* shape = reinterpret_cast<PhysicsShape*>(nearest.fixture_->GetUserData().pointer);
    // The hit shares ownership of shape and body, so both stay alive even if they are removed
    // later. The normal is a direction and needs no unit conversion. The fraction is of the whole
    // segment: 0.25 of a ray 200 units long is a distance of 50.
    return RayHit{std::static_pointer_cast<PhysicsShape>(shape->shared_from_this()),
                  std::static_pointer_cast<PhysicsBody>(shape->body()->shared_from_this()),
                  toUnits(nearest.point_),
                  {nearest.normal_.x, nearest.normal_.y},
                  nearest.fraction_ * (to - from).length()};
}

// Listeners go first, so nobody is left to hear of the clearing. Contacts are forgotten last,
// because destroying each body still reports to the book. Every `remove` shortens the list by one,
// which ends the loop.
void PhysicsSpace::clear() {
    impl_->book.removeListeners();
    while (!impl_->bodies.empty()) {
        remove(*impl_->bodies.back());
    }
    impl_->book.forgetContacts();
}

} // namespace tovik
