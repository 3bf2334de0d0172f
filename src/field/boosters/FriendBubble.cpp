/*
 * Gives booster bubbles their shared behaviour: a clip driven by the mode, idle animations, a puff
 * on leaving the stage and a list of checks that can end a flight. setMode() is the centre: it
 * stops the idle timer, starts what the new mode needs and then calls the subclass hook. Idle and
 * puff delays run on the scene's timeline, and `idle_` and `puff_` hold their ids, with 0 meaning
 * none is pending. Subclasses register checks, and runDestructionChecks() moves the bubble to
 * DESTROY_BY_LOGIC when one fails.
 */
#include "field/boosters/FriendBubble.h"

#include "field/GameScene.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayEvents.h"

#include <cmath>

#include <numbers>

namespace tovik {

FriendBubble::FriendBubble(std::unique_ptr<BubbleData> data, std::string animClass)
    : Bubble(std::move(data)), animClass_(std::move(animClass)) {}

void FriendBubble::created() {
    Bubble::created();
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &FriendBubble::handler_removedFromStage);
    addEventListener(display_events::ADDED_TO_STAGE, this, &FriendBubble::handler_addedToStage);
}

void FriendBubble::handler_removedFromStage() {
    // Only the running field puffs: one that is gone or going has no clock left to wait on.
    auto* scene = data().scene();
    auto* holder = parent();
    if (!scene || scene != GameScene::current() || !holder || puff_ != 0) {
        return;
    }
    // The layer and the position are noted now, because by the time the callback runs the bubble
    // may have no parent. Weak references let the puff lapse if the bubble or the layer has been
    // freed meanwhile.
    std::weak_ptr<Object> weak = shared_from_this();
    std::weak_ptr<Object> layer = holder->shared_from_this();
    const Point at{std::trunc(x()), std::trunc(y())};
    puff_ = scene->timeline().after(0, [this, weak, layer, scene, at] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        puff_ = 0;
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(layer.lock())) {
            scene->showFrames("explosions/puff", *container, at);
            if (!puffSound.empty()) {
                scene->playSound(puffSound);
            }
        }
    });
}

// Moving to another parent removes and adds the bubble in quick succession; cancelling here keeps
// such a move from showing a puff.
void FriendBubble::handler_addedToStage() {
    if (puff_ != 0) {
        if (auto* scene = data().scene(); scene && scene == GameScene::current()) {
            scene->timeline().cancel(puff_);
        }
        puff_ = 0;
    }
}

void FriendBubble::updateView(const std::string&) {
    look_.build(*this, animClass_, 1, false, std::nullopt);
    if (auto* clip = look_.clip()) {
        clip->stop();
    }
}

void FriendBubble::setMode(int mode) {
    if (mode == this->mode()) {
        return;
    }
    Bubble::setMode(mode);
    // The old idle timer goes before the new animation starts, so it cannot cut into a flight.
    // IDLE itself plays nothing at once: its first sequence comes after the delay.
    stopIdle();
    if (mode == BubbleMode::IDLE) {
        scheduleIdle();
    } else if (mode == BubbleMode::FLY) {
        playAnimation(FLY);
    } else if (mode == BubbleMode::HIT) {
        playAnimation(IMPACT, true);
    }
    handler_modeChanged();
}

void FriendBubble::playAnimation(const std::string& sequence, bool loop) {
    auto* clip = look_.clip();
    if (!clip) {
        return;
    }
    clip->setLoop(loop);
    if (clip->hasSequence(sequence)) {
        clip->play(sequence, true);
    } else {
        clip->playFromFrame(1);
    }
}

void FriendBubble::addDestructionLogic(const std::string& name, std::function<bool()> check) {
    for (const auto& entry : checks_) {
        if (entry.first == name) {
            throw RuntimeError(RuntimeError::Kind::Error, 0, "already registered!");
        }
    }
    checks_.emplace_back(name, std::move(check));
}

bool FriendBubble::runDestructionChecks() {
    if (mode() == BubbleMode::DESTROY_BY_LOGIC) {
        return false;
    }
    // Last registered runs first, so a subclass's later checks take precedence. The mode changes
    // before the event goes out, so a listener that runs the checks again gets false and no second
    // event.
    for (auto it = checks_.rbegin(); it != checks_.rend(); ++it) {
        if (!it->second()) {
            setMode(BubbleMode::DESTROY_BY_LOGIC);
            BubbleFriendEvent event(BubbleFriendEvent::DESTROY_BY_LOGIC, true);
            dispatchEvent(event);
            return false;
        }
    }
    return true;
}

void FriendBubble::scheduleIdle() {
    auto* scene = data().scene();
    if (!scene || idleList.empty()) {
        return;
    }
    // A draw of 0.5 gives 4.5 seconds, which the timeline counts as 270 frames at 60 a second.
    const double seconds = 3 + 3 * scene->random().next();
    std::weak_ptr<Object> weak = shared_from_this();
    idle_ = scene->timeline().after(seconds * 60, [weak, this, scene] {
        if (!weak.lock()) {
            return;
        }
        // This id is spent, so it is cleared before scheduleIdle() stores the next one; the chain
        // stops by itself once the mode is no longer IDLE.
        idle_ = 0;
        if (mode() != BubbleMode::IDLE || idleList.empty()) {
            return;
        }
        playAnimation(idleList[scene->random().below(static_cast<std::uint32_t>(idleList.size()))]);
        scheduleIdle();
    });
}

void FriendBubble::stopIdle() {
    if (idle_ != 0) {
        if (auto* scene = data().scene()) {
            scene->timeline().cancel(idle_);
        }
        idle_ = 0;
    }
}

void FriendBubble::setHeading(float radians) {
    if (auto* clip = look_.clip(); clip && rotateViewByMovementDirection) {
        // Straight up is -π/2 with y down, and adding π/2 gives 0, so an upward flight leaves the
        // clip unturned. Outside FLY it is set upright again.
        clip->setRotation(mode() == BubbleMode::FLY ? radians + static_cast<float>(std::numbers::pi / 2) : 0);
    }
}

void FriendBubble::dispose() {
    // The timer is cancelled while the scene can still be reached through the bubble's data.
    stopIdle();
    checks_.clear();
    look_.dispose();
    Bubble::dispose();
}

} // namespace tovik
