/*
 * Tracks which parties touch, from Box2D's contact callbacks, and tells listeners when a pair
 * begins to interact. The callbacks only record: begin notes a contact's pairs and queues an event
 * for a pair's first contact, and release takes the pairs back. The handlers run later, in
 * deliver, because Box2D's world is locked during its callbacks. contacts_ and pairContacts_ must
 * change together, since a pair's count is the number of recorded contacts that hold it.
 */
#include "platform/physics/ContactBook.h"

#include "platform/core/Errors.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsShape.h"

#include <algorithm>

namespace tovik {

namespace {

// Relies on each fixture's user data holding the address of its PhysicsShape.
PhysicsShape& shapeOf(b2Fixture* fixture) {
    return *reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
}

InteractionSide sideOf(b2Fixture* fixture) {
    const PhysicsShape& shape = shapeOf(fixture);
    return {shape.filter(), shape.sensor(), fixture->GetBody()->GetType() == b2_dynamicBody};
}

InteractionKind ruleFor(b2Contact* contact) {
    return interactionKind(sideOf(contact->GetFixtureA()), sideOf(contact->GetFixtureB()));
}

// Where a listener's callback type sits on the side of a contact.
enum class Carrier { None, Shape, Body };

// The shape's own tag wins over its body's. The shape must be attached to a body.
Carrier carrier(CallbackType type, const PhysicsShape& shape) {
    if (shape.hasCallbackType(type)) {
        return Carrier::Shape;
    }
    return shape.body()->hasCallbackType(type) ? Carrier::Body : Carrier::None;
}

// With the tag on the body, all its shapes share one serial and count as one party; with the tag
// on the shape, each counts for itself.
std::uint64_t partySerial(const PhysicsShape& shape, Carrier carrier) {
    return carrier == Carrier::Shape ? shape.serial() : shape.body()->serial();
}

// The shared pointer to the body keeps it alive while the event waits in the queue.
Interactor interactor(PhysicsShape& shape, Carrier carrier) {
    return {std::static_pointer_cast<PhysicsBody>(shape.body()->shared_from_this()),
            std::static_pointer_cast<PhysicsShape>(shape.shared_from_this()), carrier == Carrier::Shape};
}

std::vector<ContactPoint> contactPoints(b2Contact* contact, bool swapped) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from fixture A to fixture B; turning it round makes it point from the
    // listener's first party to its second.
    const Point normal = swapped ? Point{-world.normal.x, -world.normal.y} : Point{world.normal.x, world.normal.y};
    std::vector<ContactPoint> points;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        points.push_back({physics_internal::toUnits(world.points[i]), normal});
    }
    return points;
}

} // namespace

// A new listener hears nothing of contacts that are already recorded, because begin looks through
// the listeners only when an interaction starts.
PhysicsSpace::ListenerId ContactBook::addListener(InteractionKind kind, CallbackType first, CallbackType second,
                                                  InteractionHandler handler) {
    listeners_.push_back(
        {++lastListener_, kind, first, second, std::make_shared<InteractionHandler>(std::move(handler))});
    return lastListener_;
}

// Events already queued for this listener are dropped in deliver, which no longer finds its id.
void ContactBook::removeListener(PhysicsSpace::ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void ContactBook::removeListeners() {
    listeners_.clear();
}

// The keys of contacts_ are addresses of engine contacts and must not outlive them. An EndContact
// that arrives afterwards finds no record and does nothing.
void ContactBook::forgetContacts() {
    contacts_.clear();
    pairContacts_.clear();
    beginnings_.clear();
}

void ContactBook::deliver(const PhysicsSpace& space) {
    // Both the space and the stay_ noted in begin must still match, so an event is dropped if its
    // body has left, even if it is back under another stay_.
    const auto stillHere = [&space](const Interactor& party, std::uint64_t stay) {
        return party.body->space() == &space && party.body->stay_ == stay;
    };
    // Taking the queue out first keeps this loop undisturbed by events queued while handlers run;
    // those wait for the next call.
    std::vector<Beginning> beginnings = std::move(beginnings_);
    beginnings_.clear();
    for (const Beginning& beginning : beginnings) {
        // Searched anew for each event, since an earlier handler may have added or removed
        // listeners.
        const auto listener = std::find_if(listeners_.begin(), listeners_.end(),
                                           [&](const Listener& l) { return l.id == beginning.listener; });
        if (listener == listeners_.end() || !stillHere(beginning.interaction.first, beginning.firstStay) ||
            !stillHere(beginning.interaction.second, beginning.secondStay)) {
            continue;
        }
        // The handler may remove its own listener.
        const std::shared_ptr<InteractionHandler> handler = listener->handler;
        uncaught::guard("physics listener", [&] { (*handler)(beginning.interaction); });
    }
}

// Box2D asks this before it creates a contact; after false there is no BeginContact for the pair.
bool ContactBook::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const InteractionKind kind = interactionKind(sideOf(fixtureA), sideOf(fixtureB));
    // Sensing has no effect but on listeners, and a crowd of bubbles sensing one another costs the engine dearly.
    if (kind == InteractionKind::Sensor) {
        return heard(kind, shapeOf(fixtureA), shapeOf(fixtureB));
    }
    return kind != InteractionKind::None;
}

// Accepts either order of the two tags, as begin does. The two must agree: a pair refused here
// would never reach begin.
bool ContactBook::heard(InteractionKind kind, const PhysicsShape& a, const PhysicsShape& b) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& listener) {
        return listener.kind == kind &&
               ((carrier(listener.first, a) != Carrier::None && carrier(listener.second, b) != Carrier::None) ||
                (carrier(listener.first, b) != Carrier::None && carrier(listener.second, a) != Carrier::None));
    });
}

void ContactBook::BeginContact(b2Contact* contact) {
    begin(contact, ruleFor(contact));
}

void ContactBook::EndContact(b2Contact* contact) {
    const auto found = contacts_.find(contact);
    if (found != contacts_.end()) {
        release(found->second);
        contacts_.erase(found);
    }
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    // The rule is worked out again at each step, as filters and sensor flags can change during a
    // touch.
    const InteractionKind kind = ruleFor(contact);
    const auto found = contacts_.find(contact);
    if (found == contacts_.end() || found->second.kind != kind) {
        // A filter or a sensor flag changed while the shapes touched: the old interaction ends, a new one begins.
        if (found != contacts_.end()) {
            // Must come before begin, which empties the record's pairs without lowering their
            // counts.
            release(found->second);
        }
        begin(contact, kind);
    }
    if (kind != InteractionKind::Collision) {
        // Box2D enables a contact again at its next update, so this is repeated at each step.
        contact->SetEnabled(false);
        return;
    }
    // The mean rather than the engine's larger value: a post of elasticity 3 would otherwise add energy at each bounce.
    const float mean = (contact->GetFixtureA()->GetRestitution() + contact->GetFixtureB()->GetRestitution()) / 2;
    // Elasticities of 3 and 0 have a mean of 1.5, which is cut to 1; 0.5 and 0.1 give 0.3.
    contact->SetRestitution(std::min(1.0f, mean));
}

void ContactBook::begin(b2Contact* contact, InteractionKind kind) {
    // The record is kept even for None, so that PreSolve finds the kind unchanged and does not
    // begin again at each step.
    ContactRecord& record = contacts_[contact];
    record.kind = kind;
    record.pairs.clear();
    if (kind == InteractionKind::None) {
        return;
    }
    PhysicsShape& shapeA = shapeOf(contact->GetFixtureA());
    PhysicsShape& shapeB = shapeOf(contact->GetFixtureB());
    for (const Listener& listener : listeners_) {
        if (listener.kind != kind) {
            continue;
        }
        bool swapped = false;
        Carrier first = carrier(listener.first, shapeA);
        Carrier second = first == Carrier::None ? Carrier::None : carrier(listener.second, shapeB);
        // The reverse order is tried only when the direct one fails, so a pair that fits both ways
        // still yields one event per listener.
        if (second == Carrier::None) {
            swapped = true;
            first = carrier(listener.first, shapeB);
            second = first == Carrier::None ? Carrier::None : carrier(listener.second, shapeA);
            if (second == Carrier::None) {
                continue;
            }
        }
        PhysicsShape& firstShape = swapped ? shapeB : shapeA;
        PhysicsShape& secondShape = swapped ? shapeA : shapeB;
        const PartyPair pair{listener.id, partySerial(firstShape, first), partySerial(secondShape, second)};
        record.pairs.push_back(pair);
        // If a tagged body lands on a tagged floor with three shapes, the count goes 1, 2, 3 and
        // only the first queues an event.
        if (++pairContacts_[pair] > 1) {
            continue;
        }
        beginnings_.push_back(
            {listener.id,
             {kind, interactor(firstShape, first), interactor(secondShape, second), contactPoints(contact, swapped)},
             firstShape.body()->stay_,
             secondShape.body()->stay_});
    }
}

void ContactBook::release(ContactRecord& record) {
    for (const PartyPair& pair : record.pairs) {
        const auto found = pairContacts_.find(pair);
        if (found != pairContacts_.end() && --found->second == 0) {
            // Once the last contact is gone the entry goes too, so the next touch counts from 1
            // and is announced again.
            pairContacts_.erase(found);
        }
    }
    record.pairs.clear();
}

} // namespace tovik
