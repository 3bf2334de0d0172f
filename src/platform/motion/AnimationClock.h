#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/DelayedCall.h"
#include "platform/motion/Duration.h"
#include "platform/motion/Tween.h"

namespace tovik {

/// The frame clock: advanced by the elapsed seconds of every frame, it advances its members in the order they joined
/// and runs the tweens and delayed calls of the game. Clocks nest: a clock is itself a member of another.
///
/// Tweens and delayed calls belong to the clock until they end, and each ends with its owner. Any other member (a
/// clip, a particle system, a nested clock) is advanced while it lives and is not disposed of, and is not kept alive
/// by the clock. A member that joins during an advance is first advanced by the next one; one that leaves during an
/// advance is not advanced again, also when it leaves from inside its own `advanceTime`. An exception thrown by a
/// member ends that member's step only.
///
/// A clock must be made by `make<AnimationClock>()`. Disposing of it cancels everything on it.
class AnimationClock : public Object, public Animatable {
public:
    AnimationClock() = default;

    /// The clock of the whole game: the main loop advances it once per frame while the game runs, and not while it is
    /// paused.
    [[nodiscard]] static AnimationClock& shared();

    /// Adds a member; adding one that is on the clock already does nothing, and so does adding an ended tween or
    /// delayed call (it runs again after its `reset`). A tween or delayed call on another clock moves here.
    void add(const std::shared_ptr<Animatable>& member);
    /// Takes a member off without ending it; a tween or delayed call that nobody else holds is then released.
    void remove(const Animatable* member);
    [[nodiscard]] bool contains(const Animatable* member) const;
    /// The members on the clock now.
    [[nodiscard]] std::size_t size() const;

    /// Advances every member by `seconds`; a negative or not-a-number time does nothing.
    void advanceTime(double seconds) override;
    /// The seconds that this clock has advanced in all.
    [[nodiscard]] double elapsedTime() const { return elapsed_; }

    /// A tween on this clock that begins with the next advance: see `Tween`.
    Ref<Tween> tween(const Object* owner, Duration duration, Ease ease = Ease::Linear);
    /// Calls `callback` once `delay` has passed, `repeatCount` times (0: until cancelled); see `DelayedCall`.
    Ref<DelayedCall> delayCall(const Object* owner, Duration delay, std::function<void()> callback,
                               int repeatCount = 1);

    /// Cancels every tween and delayed call of `owner`, or every tween of `target`.
    void cancelOwnedBy(const Object* owner);
    void cancelTweensOf(const void* target);

    /// Cancels every tween and delayed call and lets go of every member; the clock runs on, empty.
    void clear();
    /// Clears the clock for good: it takes no more members.
    void dispose() override;

private:
    struct Member {
        std::shared_ptr<Animatable> held;  // tweens and delayed calls, until they end
        std::weak_ptr<Animatable> watched; // every other member
        Animatable* address = nullptr;     // null once it left during an advance
        const Object* object = nullptr;    // the member as an object, when it is one
        Motion* motion = nullptr;
    };
    /// Holds the member list still while removals only mark their places; the last one out sweeps them.
    class Pass;

    [[nodiscard]] std::shared_ptr<Animatable> lock(const Member& member) const;
    void sweep();
    template <class Pick>
    void cancelMotions(Pick pick);

    std::vector<Member> members_;
    std::unordered_map<const Animatable*, std::size_t> index_; // lookup only; order lives in members_
    int passes_ = 0;
    bool marked_ = false;
    double elapsed_ = 0.0;
};

} // namespace tovik
