/*
 * Advances a list of members in joining order and copes with members that join, leave or cancel
 * others in the middle of it. members_ holds the order, and index_ maps addresses to places in it.
 * While a Pass is alive, remove() only blanks an entry, so the indices used by running loops stay
 * valid; the last Pass to end sweeps the blanks out. Motions are held strongly and carry a link
 * back to their clock, other members are only watched, and lock() hides the difference.
 */
#include "platform/motion/AnimationClock.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Errors.h"

namespace tovik {

class AnimationClock::Pass {
public:
    explicit Pass(AnimationClock& clock) : clock_(clock) { ++clock_.passes_; }
    ~Pass() {
        // Passes nest, for instance when a member cancels tweens from its own step. Only the
        // outermost may sweep, since the loops further out still index into members_.
        if (--clock_.passes_ == 0 && clock_.marked_) {
            clock_.sweep();
        }
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    AnimationClock& clock_;
};

AnimationClock& AnimationClock::shared() {
    static const Ref<AnimationClock> clock = make<AnimationClock>();
    return *clock;
}

void AnimationClock::add(const std::shared_ptr<Animatable>& member) {
    if (member.get() == this) {
        throw std::invalid_argument("a clock cannot advance itself");
    }
    if (!member || isDisposed() || contains(member.get())) {
        return;
    }
    // A member that died here unnoticed may have left its place to a newcomer at the same address.
    remove(member.get());
    Motion* motion = dynamic_cast<Motion*>(member.get());
    if (motion != nullptr) {
        if (motion->hasEnded()) {
            return;
        }
        // The old clock's remove() clears clock_, so the new link is set after it. `member` keeps
        // the motion alive in between.
        if (const std::shared_ptr<AnimationClock> other = motion->clock_.lock()) {
            other->remove(motion);
        }
        motion->clock_ = weakSelfAs<AnimationClock>();
    }
    Member entry;
    if (motion != nullptr) {
        entry.held = member;
    } else {
        entry.watched = member;
    }
    entry.address = member.get();
    entry.object = dynamic_cast<const Object*>(member.get());
    entry.motion = motion;
    index_[entry.address] = members_.size();
    members_.push_back(std::move(entry));
}

void AnimationClock::remove(const Animatable* member) {
    const auto found = index_.find(member);
    if (found == index_.end()) {
        return;
    }
    Member& entry = members_[found->second];
    index_.erase(found);
    if (entry.motion != nullptr) {
        entry.motion->clock_.reset();
    }
    // Released only once the list is in order again: its end may reach this clock.
    const std::shared_ptr<Animatable> released = std::move(entry.held);
    // The blank keeps its place: with A, B, C and B gone, C stays at index 2 until sweep() moves
    // it to 1.
    entry = Member{};
    marked_ = true;
    if (passes_ == 0) {
        sweep();
    }
}

// A watched member that has died counts as absent, although its entry stays in the list until
// something removes it.
bool AnimationClock::contains(const Animatable* member) const {
    const auto found = index_.find(member);
    return found != index_.end() && lock(members_[found->second]) != nullptr;
}

std::size_t AnimationClock::size() const {
    return static_cast<std::size_t>(std::count_if(members_.begin(), members_.end(), [this](const Member& member) {
        return member.address != nullptr && lock(member) != nullptr;
    }));
}

std::shared_ptr<Animatable> AnimationClock::lock(const Member& member) const {
    return member.held ? member.held : member.watched.lock();
}

void AnimationClock::sweep() {
    marked_ = false;
    std::erase_if(members_, [](const Member& m) { return m.address == nullptr; });
    for (std::size_t i = 0; i < members_.size(); ++i) {
        index_[members_[i].address] = i;
    }
}

void AnimationClock::advanceTime(double seconds) {
    if (isDisposed() || !(seconds >= 0.0)) {
        return;
    }
    elapsed_ += seconds;
    // Keeps the clock alive if a member drops the last reference to it. Declared before `pass`, so
    // it is released after the sweep.
    const std::shared_ptr<Object> keep = weak_from_this().lock();
    const Pass pass(*this);
    // Members that join during this advance lie beyond `count` and wait for the next one.
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (members_[i].address == nullptr) {
            continue;
        }
        // Locked first: `object` may be read only while the member is known to be alive.
        const std::shared_ptr<Animatable> member = lock(members_[i]);
        if (!member || (members_[i].object != nullptr && members_[i].object->isDisposed())) {
            remove(members_[i].address);
            continue;
        }
        uncaught::guard("animation clock", [&] { member->advanceTime(seconds); });
        if (isDisposed()) {
            return;
        }
    }
}

Ref<Tween> AnimationClock::tween(const Object* owner, Duration duration, Ease ease) {
    Ref<Tween> tween = make<Tween>(owner, duration, ease);
    // A disposed clock refuses the tween; the caller still gets it, but this clock does not
    // advance it.
    add(tween);
    return tween;
}

Ref<DelayedCall> AnimationClock::delayCall(const Object* owner, Duration delay, std::function<void()> callback,
                                           int repeatCount) {
    Ref<DelayedCall> call = make<DelayedCall>(owner, delay, std::move(callback), repeatCount);
    add(call);
    return call;
}

template <class Pick>
void AnimationClock::cancelMotions(Pick pick) {
    const Pass pass(*this);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Motion* motion = members_[i].motion;
        if (members_[i].address != nullptr && motion != nullptr && pick(*motion)) {
            // cancel() may take the motion off this clock, which would drop the clock's hold on it
            // in mid-call.
            const std::shared_ptr<Animatable> keep = members_[i].held;
            motion->cancel();
        }
    }
}

void AnimationClock::cancelOwnedBy(const Object* owner) {
    cancelMotions([owner](const Motion& motion) { return motion.owner() == owner; });
}

void AnimationClock::cancelTweensOf(const void* target) {
    cancelMotions([target](const Motion& motion) {
        const auto* tween = dynamic_cast<const Tween*>(&motion);
        return tween != nullptr && tween->target() == target;
    });
}

void AnimationClock::clear() {
    // Motions are cancelled before the rest are let go, since remove() alone would not end them.
    cancelMotions([](const Motion&) { return true; });
    const Pass pass(*this);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].address != nullptr) {
            remove(members_[i].address);
        }
    }
}

void AnimationClock::dispose() {
    // Comes first because add() refuses members once isDisposed() holds, so nothing that a cancel
    // starts can join during the clearing.
    Object::dispose();
    clear();
}

} // namespace tovik
