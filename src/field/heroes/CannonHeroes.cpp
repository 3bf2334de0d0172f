/*
 * Shows the cannon's bubbles inside animated clips by putting them in place of named clip parts.
 * `fillParts` gives the parts empty sprites, `bind` subscribes to the cannon's events, and `show`
 * swaps a bubble or the empty sprite into one part. `held` records which part has which bubble.
 */
#include "field/heroes/CannonHeroes.h"

#include "assets/anim/AnimClip.h"
#include "field/Cannon.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Event.h"

namespace tovik {

CannonHeroes::CannonHeroes(std::initializer_list<const char*> partIds) {
    for (const char* id : partIds) {
        parts_.push_back({id, nullptr, nullptr, nullptr});
    }
}

// Each part's clip must be set before this runs, because it is used without a null check.
void CannonHeroes::fillParts() {
    for (auto& part : parts_) {
        part.empty = make<Sprite>();
        part.clip->setReplacer(part.id, part.empty);
    }
}

void CannonHeroes::bind(Cannon& cannon) {
    // Dropping the old subscriptions first keeps a second bind from handling events twice.
    if (cannon_ != nullptr) {
        cannon_->removeEventListenersOf(this);
    }
    cannon_ = &cannon;
    cannon.addEventListener(Cannon::EVENT_PUSH, this, &CannonHeroes::onPush);
    cannon.addEventListener(Cannon::EVENT_SWAP, this, &CannonHeroes::onSwap);
    cannon.addEventListener(Cannon::EVENT_SHIFT, this, &CannonHeroes::onShift);
    cannon.addEventListener(Cannon::EVENT_REPLACE, this, &CannonHeroes::onReplace);
    showQueue();
}

void CannonHeroes::show(std::size_t index, Ref<Bubble> bubble) {
    if (isDisposed()) {
        return;
    }
    if (bubble) {
        for (std::size_t other = 0; other < parts_.size(); ++other) {
            // A display object has one parent at a time, so a bubble moving to a new part leaves
            // an empty sprite in its old one. The nested call passes null and so goes no deeper.
            if (other != index && parts_[other].held == bubble) {
                show(other, nullptr);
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

Rect CannonHeroes::bounds() const {
    const DisplayObject* layer = parent();
    if (layer == nullptr) {
        return bounds(this);
    }
    Rect joint = bounds(layer);
    // Adding the layer's offset moves the box into the space of the layer's parent: an x of 20 in
    // a layer at 100 becomes 120.
    joint.x += layer->x();
    joint.y += layer->y();
    return joint;
}

std::shared_ptr<DisplayObject> CannonHeroes::view() {
    return selfAs<CannonHeroes>();
}

void CannonHeroes::dispose() {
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
