/*
 * Gives clip-drawn bubbles their shared services: the clip itself, a look at the attached
 * neighbours, sounds and one timer. Kinds pass their art to the constructor and start the timer
 * after construction; disposal stops the timer before the clip goes.
 */
#include "field/bubbles/ClipBubble.h"

#include "field/GameScene.h"
#include "platform/motion/TimerService.h"

namespace tovik {

ClipBubble::ClipBubble(std::unique_ptr<BubbleData> data, Art art) : Bubble(std::move(data)), art_(std::move(art)) {}

void ClipBubble::updateView(const std::string&) {
    look_.build(*this, art_.animId, ClipLook::scaleFor(ClipLook::skinNumber(art_.scaleKey, art_.scaleFallback)),
                art_.loop, art_.first);
}

std::vector<Ref<PhysicsBody>> ClipBubble::attachedNeighbours() const {
    auto* scene = data().scene();
    auto* own = body();
    // A bubble outside the grid reports no neighbours, so it never counts as surrounded.
    if (!scene || !own || !scene->grid().contains(*own)) {
        return {};
    }
    return scene->findNeighborhoods(*own, false);
}

void ClipBubble::toTop() {
    if (auto* layer = parent()) {
        layer->setChildIndex(this, layer->numChildren() - 1);
    }
}

void ClipBubble::sound(const std::string& key, SoundStart start) const {
    if (auto* scene = data().scene()) {
        scene->playSound(key, start);
    }
}

// Must not be called from a constructor: weak_from_this is empty until a shared pointer owns the
// bubble, and the callback would then never run.
void ClipBubble::startTimer(double delayMs, std::function<void()> onFire) {
    timer_ = TimerService::shared().timer(this, delayMs);
    // The timer may outlive a bubble that has left the field without being disposed.
    timer_->onTimer([weak = weak_from_this(), onFire = std::move(onFire)] {
        if (auto alive = weak.lock()) {
            onFire();
        }
    });
    timer_->start();
}

// Covers a bubble destroyed without dispose, whose timer would otherwise keep running.
ClipBubble::~ClipBubble() {
    if (timer_) {
        timer_->stop();
    }
}

void ClipBubble::dispose() {
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
    look_.dispose();
    Bubble::dispose();
}

} // namespace tovik
