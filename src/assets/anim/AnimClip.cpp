/*
 * Wraps a MovieClip as a sprite that plays named sequences one after another and passes on the
 * inner clip's events as its own. The front of the queue is the sequence now playing and the rest
 * wait; the inner clip's sequence end moves the queue on. Listeners run in the middle of these
 * steps and may call back into the clip, so the code checks its state again after raising an
 * event.
 */
#include "assets/anim/AnimClip.h"

#include "platform/animation/Animation.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Errors.h"

namespace tovik {

AnimClip::AnimClip(std::shared_ptr<const Animation> timeline, bool juggle)
    : timeline_(std::move(timeline)), juggle_(juggle) {
    if (!timeline_) {
        throw ArgumentError(2007, "AnimClip needs an animation");
    }
}

void AnimClip::created() {
    Sprite::created();
    // The listeners are attached before play(), so an event raised by that first start is passed
    // on too.
    inner_ = make<MovieClip>(timeline_);
    inner_->setSmoothing(TextureSmoothing::Trilinear);
    inner_->addEventListener(MovieClip::PLAY, this, &AnimClip::onInnerPlay);
    inner_->addEventListener(MovieClip::STOP, this, &AnimClip::onInnerStop);
    inner_->addEventListener(MovieClip::FRAME, this, &AnimClip::onInnerFrame);
    inner_->addEventListener(MovieClip::SEQUENCE_END, this, &AnimClip::onSequenceEnd);
    inner_->play();
    if (juggle_) {
        // With juggle set, the owner drives the clip through advanceTime() instead of the shared
        // clock.
        inner_->setOnSharedClock(false);
    }
    addChild(inner_);
}

// An unknown name throws before anything changes. With "a" running, play("b") makes the queue a,
// b, and b starts when a ends. A forced call drops the whole queue and starts at once; an unforced
// call without a name does nothing while a sequence is still running.
void AnimClip::play(std::optional<std::string> sequence, bool forced) {
    if (sequence && !hasSequence(*sequence)) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "AnimClip has no sequence: " + *sequence);
    }
    if (forced || (queue_.size() <= 1 && inner_->isSequenceEnded())) {
        startSequence(sequence);
    } else if (sequence) {
        queue_.push_back(*sequence);
    }
}

void AnimClip::startSequence(const std::optional<std::string>& sequence) {
    // Holds the clip alive while listeners run, as one of them may drop the last other reference.
    const auto self = selfAs<AnimClip>();
    // Counting the starts lets onSequenceEnd() notice that a listener began another sequence.
    ++starts_;
    queue_.clear();
    if (sequence) {
        queue_.push_back(*sequence);
        inner_->selectSequence(*sequence);
    } else {
        inner_->clearSequence();
    }
    inner_->play();
    if (sequence) {
        raise(EVENT_SEQUENCE_START, *sequence);
    }
}

void AnimClip::onSequenceEnd() {
    const AnimationSequence* selected = inner_->selectedSequence();
    if (selected == nullptr) {
        return;
    }
    const auto self = selfAs<AnimClip>();
    const std::uint64_t starts = starts_;
    if (queue_.size() > 1) {
        raise(EVENT_SEQUENCE_END, queue_.front());
        // A listener of the end event may have restarted the clip, which changes the count, or
        // called playFromFrame(), which empties the queue without changing it. Either way the old
        // queue must not be continued.
        if (starts != starts_ || queue_.size() <= 1) {
            return;
        }
        ++starts_;
        queue_.erase(queue_.begin());
        // Copied, because a listener of the start event may clear the queue.
        const std::string next = queue_.front();
        inner_->selectSequence(next);
        raise(EVENT_SEQUENCE_START, next);
    } else if (!inner_->loop()) {
        // A looping sequence with none waiting raises no end event. The queue can be empty here
        // after playFromFrame(), so the name then comes from the selected sequence.
        raise(EVENT_SEQUENCE_END, queue_.empty() ? selected->name : queue_.front());
    }
}

void AnimClip::raise(const char* type, const std::string& sequence) {
    dispatchEventWith(type, false, Value(sequence));
}

void AnimClip::onInnerPlay() {
    dispatchEventWith(EVENT_PLAY);
}

void AnimClip::onInnerStop() {
    dispatchEventWith(EVENT_STOP);
}

void AnimClip::onInnerFrame() {
    dispatchEventWith(EVENT_FRAME);
}

void AnimClip::playFromFrame(int frameNumber) {
    // Sequences still waiting are dropped, so they do not follow the jump.
    queue_.clear();
    inner_->gotoAndPlay(frameNumber);
}

void AnimClip::stop() {
    inner_->stop();
}

void AnimClip::reset() {
    inner_->gotoAndStop(1);
}

bool AnimClip::hasSequence(std::string_view sequence) const {
    return inner_->findSequence(sequence) != nullptr;
}

void AnimClip::setReplacer(std::string_view id, std::shared_ptr<DisplayObject> replacer) {
    inner_->setReplacement(id, std::move(replacer));
}

void AnimClip::colorize(std::uint32_t color, const std::optional<std::vector<std::string>>& ids, bool except) {
    if (ids) {
        inner_->setTint(color, *ids, except);
    } else {
        inner_->setTint(color);
    }
}

bool AnimClip::loop() const {
    return inner_->loop();
}

void AnimClip::setLoop(bool loop) {
    inner_->setLoop(loop);
}

double AnimClip::fps() const {
    return inner_->fps();
}

void AnimClip::setFps(double fps) {
    inner_->setFps(fps);
}

std::optional<std::string> AnimClip::sequence() const {
    return inner_->sequenceName();
}

bool AnimClip::isPlaying() const {
    return inner_->isPlaying();
}

// Allowed only for a clip made with juggle; otherwise the shared clock and the owner would both
// advance it.
void AnimClip::advanceTime(double time) {
    if (!juggle_) {
        throw IllegalOperationError(0, "AnimClip runs on the shared clock; its owner must not advance it too");
    }
    inner_->advanceTime(time);
}

void AnimClip::dispose() {
    if (inner_) {
        // Detached first, so that nothing the inner clip raises while being disposed comes back
        // here.
        inner_->removeEventListenersOf(this);
        inner_->dispose();
    }
    Sprite::dispose();
}

} // namespace tovik
