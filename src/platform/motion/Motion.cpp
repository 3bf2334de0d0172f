/*
 * Cancelling, disposal and a lost owner all end a motion through finish, which marks it ended,
 * takes it off its clock and changes the generation by which a running step notices.
 */
#include "platform/motion/Motion.h"

#include "platform/motion/AnimationClock.h"

namespace tovik {

Motion::Motion(const Object* owner) : owner_(OwnerLink::required(owner, "a tween or delayed call")) {}

void Motion::advanceTime(double seconds) {
    if (ended_) {
        return;
    }
    if (!ownerAlive()) {
        cancel();
        return;
    }
    // A callback may cancel this motion, which lets its clock drop it.
    const std::shared_ptr<Object> keep = weak_from_this().lock();
    step(seconds);
}

void Motion::cancel() {
    if (ended_) {
        return;
    }
    cancelled_ = true;
    finish();
}

void Motion::finish() {
    ended_ = true;
    ++generation_;
    if (const std::shared_ptr<AnimationClock> clock = clock_.lock()) {
        clock->remove(this);
    }
    clock_.reset();
}

void Motion::revive() {
    ended_ = false;
    cancelled_ = false;
    // A reset motion is not ended, so only the new number tells a step in progress to stop.
    ++generation_;
}

void Motion::dispose() {
    cancel();
    Object::dispose();
}

} // namespace tovik
