#pragma once

#include <memory>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/core/OwnerLink.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class AnimationClock;

/// What an animation clock runs on behalf of an owner: a tween or a delayed call. It ends with its owner: once the
/// owner has died or been disposed of, it calls nothing more and leaves its clock. The clock holds it until it ends.
class Motion : public Object, public Animatable {
public:
    /// The object whose life bounds this motion's.
    [[nodiscard]] const Object* owner() const { return owner_.address(); }
    [[nodiscard]] bool ownerAlive() const { return owner_.alive(); }

    /// Whether it has run its course or was cancelled; an ended motion does nothing when advanced.
    [[nodiscard]] bool hasEnded() const { return ended_; }
    [[nodiscard]] bool wasCancelled() const { return cancelled_; }

    /// Ends the motion at once, without any further callback, and takes it off its clock.
    void cancel();

    /// Runs the motion on; does nothing once it has ended or its owner is gone.
    void advanceTime(double seconds) final;

    void dispose() override;

protected:
    /// `owner` must be made by `make<T>()`.
    explicit Motion(const Object* owner);

    virtual void step(double seconds) = 0;

    /// The motion has run its course: it leaves its clock, so that a callback that follows may add it again.
    void finish();
    /// Starts afresh after a reset: not ended, and counting again when next advanced.
    void revive();
    /// A change count that lets a step tell whether a callback reset or ended the motion under it.
    [[nodiscard]] unsigned generation() const { return generation_; }

    /// Runs a callback of the motion with its owner kept alive; an exception ends that callback only.
    template <class F>
    void call(const char* where, F&& callback) {
        const std::shared_ptr<const Object> keep = owner_.lock();
        if (!keep) {
            return;
        }
        uncaught::guard(where, std::forward<F>(callback));
    }

private:
    friend class AnimationClock;
    OwnerLink owner_;
    std::weak_ptr<AnimationClock> clock_;
    bool ended_ = false;
    bool cancelled_ = false;
    unsigned generation_ = 0;
};

} // namespace tovik
