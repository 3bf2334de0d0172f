/*
 * Acts out the cannon's queue with two clips whose parts are replaced by the queued bubbles. A
 * cannon event first brings both heroes to a settled state, then records a reaction and starts its
 * sequences; the clips' start and end events carry out the remaining steps only while that
 * reaction is current. The steps read the cannon afresh instead of remembering bubbles, so changes
 * made halfway through are picked up. Bubbles are placed through show, which allows each of them
 * one part at a time.
 */
#include "field/heroes/RevavIveVezira.h"

#include "assets/anim/AnimClipWithIdle.h"
#include "assets/anim/AnimManager.h"
#include "field/Cannon.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

#include <algorithm>

namespace tovik {

namespace {

// Fails with the missing key in the message instead of handing a null animation to the
// constructor.
std::shared_ptr<const Animation> registered(const char* key) {
    auto animation = AnimManager::inst().getDataById(key);
    if (!animation) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           std::string("The hero animation \"") + key + "\" is not decoded");
    }
    return animation;
}

std::string sequenceOf(const Event& event) {
    return event.data().textOr("");
}

} // namespace

// Members are made in their order, so the rabbit's animation is looked up first.
RevavIveVezira::RevavIveVezira() : tovikAnimation_(registered(TOVIK_KEY)), zabbleAnimation_(registered(ZABBLE_KEY)) {}

// Null is not refused here but in makeClip, when the object is being created.
RevavIveVezira::RevavIveVezira(std::shared_ptr<const Animation> tovik, std::shared_ptr<const Animation> zabble)
    : tovikAnimation_(std::move(tovik)), zabbleAnimation_(std::move(zabble)) {}

void RevavIveVezira::created() {
    Sprite::created();
    tovik_ = makeClip(tovikAnimation_, TOVIK_KEY);
    tovik_->IDLE_ANIMATIONS.assign(TOVIK_IDLE.begin(), TOVIK_IDLE.end());
    zabble_ = makeClip(zabbleAnimation_, ZABBLE_KEY);
    zabble_->IDLE_ANIMATIONS.assign(ZABBLE_IDLE.begin(), ZABBLE_IDLE.end());
    // The bear's clip serves two parts, his usual one and the one a swapped bubble arrives in.
    // These pointers do not own the clips and must be set before the loop below uses them.
    parts_[TOVIK].clip = tovik_.get();
    parts_[ZABBLE].clip = zabble_.get();
    parts_[INCOMING].clip = zabble_.get();
    for (auto& part : parts_) {
        part.empty = make<Sprite>();
        part.clip->setReplacer(part.id, part.empty);
    }
    // The bear is drawn over the rabbit.
    addChild(tovik_);
    addChild(zabble_);
    // The rabbit's sequence starts drive a swap and his ends drive the steps after a shot; the
    // bear needs only his ends.
    tovik_->addEventListener(AnimClip::EVENT_SEQUENCE_START, this, &RevavIveVezira::onTovikStart);
    tovik_->addEventListener(AnimClip::EVENT_SEQUENCE_END, this, &RevavIveVezira::onTovikEnd);
    zabble_->addEventListener(AnimClip::EVENT_SEQUENCE_END, this, &RevavIveVezira::onZabbleEnd);
}

Ref<AnimClipWithIdle> RevavIveVezira::makeClip(const std::shared_ptr<const Animation>& animation,
                                               const char* key) const {
    if (!animation) {
        throw ArgumentError(0, std::string("The hero animation \"") + key + "\" is missing");
    }
    auto clip = make<AnimClipWithIdle>(animation);
    clip->setLoop(false);
    clip->stop();
    clip->setFps(FPS);
    clip->turnIdle(true);
    return clip;
}

void RevavIveVezira::bind(Cannon& cannon) {
    if (cannon_ != nullptr) {
        cannon_->removeEventListenersOf(this);
    }
    cannon_ = &cannon;
    cannon.addEventListener(Cannon::EVENT_PUSH, this, &RevavIveVezira::onPush);
    cannon.addEventListener(Cannon::EVENT_SWAP, this, &RevavIveVezira::onSwap);
    cannon.addEventListener(Cannon::EVENT_SHIFT, this, &RevavIveVezira::onShift);
    cannon.addEventListener(Cannon::EVENT_REPLACE, this, &RevavIveVezira::onReplace);
    setTovikBubble(cannon.alternate());
    // The order matters: the second call takes the same bubble out of the bear's usual part, so
    // after binding it rests in the incoming one.
    setZabbleBubble(cannon.first());
    setZabbleBubbleIncoming(cannon.first());
}

void RevavIveVezira::show(PartIndex index, Ref<Bubble> bubble) {
    if (isDisposed()) {
        return;
    }
    // Without this test a null bubble would match the other empty parts, and they would call each
    // other without end.
    if (bubble) {
        for (std::size_t other = 0; other < parts_.size(); ++other) {
            if (other != static_cast<std::size_t>(index) && parts_[other].held == bubble) {
                show(static_cast<PartIndex>(other), nullptr);
            }
        }
    }
    Part& part = parts_[index];
    part.held = std::move(bubble);
    std::shared_ptr<DisplayObject> shown = part.held ? std::static_pointer_cast<DisplayObject>(part.held) : part.empty;
    // The clip skips a replacer it already has, even one that was moved away since: put it back in any case.
    if (part.clip->inner().replacement(part.id) == shown.get()) {
        part.clip->setReplacer(part.id, nullptr);
    }
    part.clip->setReplacer(part.id, shown);
}

// Playing a sequence and stopping at once leaves each hero at its beginning. The bear uses the
// second entry of his list, "Idle_2", the rabbit his first.
void RevavIveVezira::stillPose() {
    tovik_->play(TOVIK_IDLE[0]);
    tovik_->stop();
    zabble_->play(ZABBLE_IDLE[1]);
    zabble_->stop();
}

void RevavIveVezira::reset() {
    // Cleared before any clip is touched, so that sequence events raised by the still pose do not
    // continue the old reaction. A cannon must be bound, as the queue is read next.
    reaction_ = Reaction::None;
    setZabbleBubble(cannon_->first());
    setZabbleBubbleIncoming(nullptr);
    setTovikBubble(cannon_->alternate());
    stillPose();
}

void RevavIveVezira::idle() {
    if (!isDisposed()) {
        stillPose();
    }
}

void RevavIveVezira::sad() {
    tovik_->play(TOVIK_LOST);
    zabble_->play(ZABBLE_LOST);
}

// Only an empty hand takes a bubble here. If C is pushed while the rabbit still holds B after a
// shot, the queue counts two but his hand is full, so C is left for the fetch. A third bubble
// changes nothing.
void RevavIveVezira::onPush(Event&) {
    const std::size_t queued = cannon_->numBubbles();
    if (queued == 1 && !bearHolds()) {
        zabble_->play(ZABBLE_HAPPY);
        setZabbleBubble(cannon_->first());
    } else if (queued == 2 && !tovikBubble()) {
        tovik_->play(TOVIK_HAPPY);
        setTovikBubble(cannon_->alternate());
    }
}

void RevavIveVezira::onShift(Event&) {
    // Ends any reaction still running before the new one starts. With A, B, C queued and A shot,
    // this puts B with the bear and C with the rabbit; the lines below empty the bear's part and
    // give B back to the rabbit, who passes it when the throw ends.
    reset();
    reaction_ = Reaction::Shot;
    zabble_->play(ZABBLE_THROW);
    setZabbleBubble(nullptr);
    setTovikBubble(cannon_->first());
}

void RevavIveVezira::onSwap(Event&) {
    reset();
    reaction_ = Reaction::Swap;
    zabble_->play(ZABBLE_SWAP);
    // The first of the rabbit's three starts at once, so the reaction must be set before.
    tovik_->play(TOVIK_SWAP_P1);
    tovik_->play(TOVIK_SWAP_P2, false);
    tovik_->play(TOVIK_SWAP_P3, false);
}

void RevavIveVezira::onReplace(Event& event) {
    // An event of another type, or one that names no bubble, leaves the parts alone. So does a
    // bubble that no part holds; later steps read its replacer from the cannon.
    auto* change = dynamic_cast<CannonEvent*>(&event);
    if (change == nullptr || !change->bubble) {
        return;
    }
    // The part that held the bubble now shows its replacer, the bubble at the same place in the queue.
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        if (parts_[index].held != change->bubble) {
            continue;
        }
        Ref<Bubble> replacer;
        // The replacer is the first of the two leading bubbles that no part shows yet. If A, B
        // became X, B, then X is taken at once; if it became A, Y, then A is skipped as shown and
        // Y is taken. When both are shown already, the part is left empty.
        for (std::size_t i = 0; i < cannon_->numBubbles() && i < 2; ++i) {
            auto queued = cannon_->getBubbleAt(i);
            const bool shownElsewhere =
                std::any_of(parts_.begin(), parts_.end(), [&](const Part& part) { return part.held == queued; });
            if (!shownElsewhere) {
                replacer = queued;
                break;
            }
        }
        if (index == INCOMING) {
            // A bubble resting where it arrived in a swap goes back to the bear's own part.
            show(INCOMING, nullptr);
            // The arrival part had to be emptied separately, because show clears other parts only
            // of the very bubble it is given.
            show(ZABBLE, replacer);
        } else {
            show(static_cast<PartIndex>(index), replacer);
        }
        return;
    }
}

// For a swap of A, B the cannon already says B, A. P1 puts A with the bear and B with the rabbit,
// as before; P2 moves B to the bear's incoming part while A stays in his usual one; P3 takes A
// from the bear and gives it to the rabbit.
void RevavIveVezira::onTovikStart(Event& event) {
    if (reaction_ != Reaction::Swap) {
        return;
    }
    const std::string sequence = sequenceOf(event);
    if (sequence == TOVIK_SWAP_P1) {
        // Each still holds what he held before the swap.
        setZabbleBubble(cannon_->alternate());
        setTovikBubble(cannon_->first());
    } else if (sequence == TOVIK_SWAP_P2) {
        setZabbleBubbleIncoming(cannon_->first());
        setTovikBubble(nullptr);
    } else if (sequence == TOVIK_SWAP_P3) {
        setZabbleBubble(nullptr);
        setTovikBubble(cannon_->alternate());
    }
}

void RevavIveVezira::onTovikEnd(Event& event) {
    if (reaction_ != Reaction::Shot) {
        return;
    }
    const std::string sequence = sequenceOf(event);
    if (sequence == TOVIK_PASS_P1) {
        // The argument refers to the rabbit's own part, which show empties on the way; its
        // by-value parameter keeps the bubble until the bear has it.
        setZabbleBubble(tovikBubble());
        setTovikBubble(nullptr);
    } else if (sequence == TOVIK_PASS_P2 && cannon_->alternate()) {
        tovik_->play(TOVIK_FETCH_P1);
        tovik_->play(TOVIK_FETCH_P2, false);
    } else if (sequence == TOVIK_FETCH_P1) {
        setTovikBubble(cannon_->alternate());
    }
}

void RevavIveVezira::onZabbleEnd(Event& event) {
    const std::string sequence = sequenceOf(event);
    // An empty rabbit means the shot took the last bubble, so there is nothing to pass.
    if (reaction_ == Reaction::Shot && sequence == ZABBLE_THROW && tovikBubble()) {
        zabble_->play(ZABBLE_FETCH);
        tovik_->play(TOVIK_PASS_P1);
        tovik_->play(TOVIK_PASS_P2, false);
    } else if (reaction_ == Reaction::Swap && sequence == ZABBLE_SWAP) {
        zabble_->play(ZABBLE_IDLE[0]);
        zabble_->stop();
        // The bubble rests in the part it arrived in.
        setZabbleBubble(cannon_->first());
        setZabbleBubbleIncoming(cannon_->first());
    }
}

Rect RevavIveVezira::bounds() const {
    const DisplayObject* layer = parent();
    if (layer == nullptr) {
        return bounds(this);
    }
    // The layer's position turns its own coordinates into those of its parent; a layer's scale or
    // rotation would not be included.
    Rect joint = bounds(layer);
    joint.x += layer->x();
    joint.y += layer->y();
    return joint;
}

std::shared_ptr<DisplayObject> RevavIveVezira::view() {
    return selfAs<RevavIveVezira>();
}

void RevavIveVezira::dispose() {
    // Detaching comes first, so that later queue changes do not reach a disposed view. The cannon
    // is not owned and is only forgotten.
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
