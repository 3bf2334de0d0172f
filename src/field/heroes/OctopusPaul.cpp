/*
 * Draws the cannon's first two bubbles inside one character's animation, by setting them as
 * replacers of two of its parts. Cannon events start or queue sequences on the clip, and the
 * clip's own start, end and stop events then move the bubbles between the parts in step with the
 * animation. The cannon has already changed when its event arrives, so several handlers show the
 * older arrangement until a sequence catches up. The clip must exist before a cannon is bound,
 * because binding shows the queue at once.
 */
#include "field/heroes/OctopusPaul.h"

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "field/Cannon.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

namespace tovik {

namespace {

std::shared_ptr<const Animation> registered(const char* key) {
    auto animation = AnimManager::inst().getDataById(key);
    if (!animation) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           std::string("The hero animation \"") + key + "\" is not decoded");
    }
    return animation;
}

} // namespace

OctopusPaul::OctopusPaul() : OctopusPaul(registered(KEY)) {}

OctopusPaul::OctopusPaul(std::shared_ptr<const Animation> animation) : animation_(std::move(animation)) {
    if (!animation_) {
        throw ArgumentError(0, "The hero animation is missing");
    }
}

void OctopusPaul::created() {
    Sprite::created();
    clip_ = make<AnimClip>(animation_);
    clip_->setLoop(false);
    clip_->stop();
    clip_->setFps(FPS);
    for (auto& part : parts_) {
        part.empty = make<Sprite>();
        clip_->setReplacer(part.id, part.empty);
    }
    addChild(clip_);
    clip_->addEventListener(AnimClip::EVENT_SEQUENCE_START, this, &OctopusPaul::onStart);
    clip_->addEventListener(AnimClip::EVENT_SEQUENCE_END, this, &OctopusPaul::onEnd);
    clip_->addEventListener(AnimClip::EVENT_STOP, this, &OctopusPaul::onStop);
}

// Listeners on an earlier cannon go first, so that only the newest one drives the clip. The queue
// is shown directly at the end, since bubbles already in the cannon bring no push event.
void OctopusPaul::bind(Cannon& cannon) {
    if (cannon_ != nullptr) {
        cannon_->removeEventListenersOf(this);
    }
    cannon_ = &cannon;
    cannon.addEventListener(Cannon::EVENT_PUSH, this, &OctopusPaul::onPush);
    cannon.addEventListener(Cannon::EVENT_SWAP, this, &OctopusPaul::onSwap);
    cannon.addEventListener(Cannon::EVENT_SHIFT, this, &OctopusPaul::onShift);
    cannon.addEventListener(Cannon::EVENT_REPLACE, this, &OctopusPaul::onReplace);
    showQueue();
}

void OctopusPaul::show(PartIndex index, Ref<Bubble> bubble) {
    if (isDisposed()) {
        return;
    }
    const PartIndex other = index == MAIN ? ALTERNATE : MAIN;
    // A null bubble needs no search, and the inner call passes null, so the recursion ends after
    // one step. Taking the bubble by value keeps it alive while the other part lets go of it.
    if (bubble && parts_[other].held == bubble) {
        show(other, nullptr);
    }
    Part& part = parts_[index];
    part.held = std::move(bubble);
    std::shared_ptr<DisplayObject> shown = part.held ? std::static_pointer_cast<DisplayObject>(part.held) : part.empty;
    // The clip skips a replacer it already has, even one that was moved away since: put it back in any case.
    if (clip_->inner().replacement(part.id) == shown.get()) {
        clip_->setReplacer(part.id, nullptr);
    }
    clip_->setReplacer(part.id, shown);
}

void OctopusPaul::showQueue() {
    setFirst(cannon_->first());
    setAlternate(cannon_->alternate());
}

// A lone bubble has to travel on to the first part: it appears in the second when PUSH_2 starts
// and moves over when PASS ends. With more bubbles the push waits behind whatever is playing and
// no pass follows.
void OctopusPaul::onPush(Event&) {
    if (cannon_->numBubbles() == 1) {
        clip_->play(PUSH_1);
        clip_->play(PUSH_2, false);
        clip_->play(PASS, false);
    } else {
        clip_->play(PUSH_1, false);
        clip_->play(PUSH_2, false);
    }
}

void OctopusPaul::onSwap(Event&) {
    clip_->play(SWAP);
}

void OctopusPaul::onShift(Event&) {
    clip_->play(SHIFT);
    if (cannon_->numBubbles() > 0) {
        clip_->play(PASS, false);
    }
    // The shot bubble has left the queue: A, B is now just B. B is first in the cannon but stays
    // in the second part until the end of PASS moves it.
    setFirst(nullptr);
    setAlternate(cannon_->first());
}

void OctopusPaul::onReplace(Event&) {
    showQueue();
}

void OctopusPaul::onStart(Event& event) {
    const std::string sequence = event.data().textOr("");
    if (sequence == PUSH_2) {
        // After a push into an empty queue there is no second bubble, so the first one stands in
        // here until it is passed on.
        setAlternate(cannon_->alternate() ? cannon_->alternate() : cannon_->first());
    } else if (sequence == SWAP) {
        // The bubbles as they were before the swap.
        setFirst(cannon_->alternate());
        setAlternate(cannon_->first());
    }
}

void OctopusPaul::onEnd(Event& event) {
    const std::string sequence = event.data().textOr("");
    if (sequence == PASS) {
        // This also takes the bubble out of the second part. One waiting behind it appears there
        // again at the next PUSH_2 start or when the clip stops.
        setFirst(cannon_->first());
        setAlternate(nullptr);
    } else if (sequence == SWAP) {
        showQueue();
    }
}

void OctopusPaul::onStop(Event&) {
    // The clip may stop before a cannon is bound. Otherwise the resting picture is read from the
    // queue again, whatever sequences were cut short.
    if (cannon_ != nullptr) {
        showQueue();
    }
}

Rect OctopusPaul::bounds() const {
    const DisplayObject* layer = parent();
    if (layer == nullptr) {
        return bounds(this);
    }
    // Measured in the layer's own coordinates, then moved by the layer's position: a left edge of
    // 5 in a layer at x 10 gives 15. Only the position is added, so a scale or rotation of the
    // layer is not counted.
    Rect joint = bounds(layer);
    joint.x += layer->x();
    joint.y += layer->y();
    return joint;
}

std::shared_ptr<DisplayObject> OctopusPaul::view() {
    return selfAs<OctopusPaul>();
}

void OctopusPaul::dispose() {
    if (cannon_ != nullptr) {
        cannon_->removeEventListenersOf(this);
        cannon_ = nullptr;
    }
    for (auto& part : parts_) {
        part.held.reset();
    }
    Sprite::dispose();
}

} // namespace tovik
