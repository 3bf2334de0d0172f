#pragma once

#include "platform/physics/CallbackType.h"
#include "platform/physics/Interaction.h"
#include "platform/physics/PhysicsSpace.h"

#include <box2d/box2d.h>
#include <compare>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tovik {

class PhysicsShape;

/// The engine's view of what meets what, and the record of interactions for the listeners of one space. It applies the
/// interaction rule in the engine's contact filter and before each solve, mixes restitution, and turns contacts into
/// the beginnings of interactions between the listeners' parties. No code of ours runs while the engine steps: the
/// beginnings wait in a list until `deliver`.
///
/// Shapes that would only sense each other get no contact unless a sensor listener is there to hear them, so whoever
/// adds such a listener or a callback type must have the engine filter the shapes again.
class ContactBook final : public b2ContactFilter, public b2ContactListener {
public:
    PhysicsSpace::ListenerId addListener(InteractionKind kind, CallbackType first, CallbackType second,
                                         InteractionHandler handler);
    void removeListener(PhysicsSpace::ListenerId id);
    void removeListeners();

    /// Calls the listeners for the beginnings recorded since the last delivery, skipping those whose listener or
    /// bodies have gone meanwhile.
    void deliver(const PhysicsSpace& space);
    /// Forgets the contacts and the beginnings not yet delivered, for a world that has no contacts left.
    void forgetContacts();

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    struct Listener {
        PhysicsSpace::ListenerId id;
        InteractionKind kind;
        CallbackType first;
        CallbackType second;
        std::shared_ptr<InteractionHandler> handler;
    };
    // A pair of parties that a listener follows; the serials are those of a shape or a body.
    struct PartyPair {
        PhysicsSpace::ListenerId listener;
        std::uint64_t first;
        std::uint64_t second;
        // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison's own 0 is read as a pointer constant.
        friend auto operator<=>(const PartyPair&, const PartyPair&) = default;
    };
    struct ContactRecord {
        InteractionKind kind = InteractionKind::None;
        std::vector<PartyPair> pairs;
    };
    struct Beginning {
        PhysicsSpace::ListenerId listener = 0;
        Interaction interaction;
        std::uint64_t firstStay = 0;
        std::uint64_t secondStay = 0;
    };

    [[nodiscard]] bool heard(InteractionKind kind, const PhysicsShape& a, const PhysicsShape& b) const;
    void begin(b2Contact* contact, InteractionKind kind);
    void release(ContactRecord& record);

    std::vector<Listener> listeners_;
    PhysicsSpace::ListenerId lastListener_ = 0;
    std::unordered_map<b2Contact*, ContactRecord> contacts_;
    // How many live contacts join each pair; a pair's interaction begins when the count leaves 0.
    std::map<PartyPair, int> pairContacts_;
    std::vector<Beginning> beginnings_;
};

} // namespace tovik
