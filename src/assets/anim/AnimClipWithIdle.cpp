/*
 * Keeps an idle cycle running on top of the clip's own sequences. A delayed call on the shared
 * clock plays a name drawn from the pool, and the end of that sequence schedules the next delay.
 * Sequences started through play feed the same cycle by their end event, so both paths meet in
 * scheduleIdle.
 */
#include "assets/anim/AnimClipWithIdle.h"

#include "model/settings/ApplicationProperties.h"
#include "platform/core/Random.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {

void AnimClipWithIdle::play(std::optional<std::string> sequence, bool forced) {
    cancelIdle();
    removeEventListener(EVENT_SEQUENCE_END, this, &AnimClipWithIdle::onIdleChainEnd);
    addEventListener(EVENT_SEQUENCE_END, this, &AnimClipWithIdle::onRearm);
    AnimClip::play(std::move(sequence), forced);
}

void AnimClipWithIdle::playAnimation(const std::string& sequence, bool loop, const Object* owner,
                                     std::function<void()> onComplete) {
    setLoop(loop);
    // The qualified call skips this class's own play, so the end listeners stay as they are.
    AnimClip::play(sequence, true);
    if (onComplete) {
        addEventListener(EVENT_SEQUENCE_END, owner != nullptr ? owner : this,
                         [call = std::move(onComplete)](Event&) { call(); });
    }
}

void AnimClipWithIdle::turnIdle(bool onOffSwitch) {
    cancelIdle();
    if (!onOffSwitch) {
        removeEventListener(EVENT_SEQUENCE_END, this, &AnimClipWithIdle::onIdleChainEnd);
        return;
    }
    scheduleIdle();
}

void AnimClipWithIdle::scheduleIdle() {
    // Cancelling first keeps a single call pending, even when onRearm and onIdleChainEnd both hear
    // the same end.
    cancelIdle();
    const double span = ApplicationProperties::CHAR_IDLE_DELAY_MAX - ApplicationProperties::CHAR_IDLE_DELAY_MIN;
    // With bounds of 3 and 6 seconds, a draw of 0.5 gives 3 + 3 * 0.5 = 4.5 seconds.
    const double delay = ApplicationProperties::CHAR_IDLE_DELAY_MIN + span * Random::shared().next();
    pendingIdle_ = AnimationClock::shared().delayCall(this, Duration::seconds(delay), [this] { idleStep(); });
}

void AnimClipWithIdle::cancelIdle() {
    if (pendingIdle_) {
        pendingIdle_->cancel();
        pendingIdle_.reset();
    }
}

void AnimClipWithIdle::idleStep() {
    // The call has fired, so its handle goes even when the empty pool ends the cycle here.
    pendingIdle_.reset();
    if (IDLE_ANIMATIONS.empty()) {
        return;
    }
    const std::string& name =
        IDLE_ANIMATIONS[Random::shared().below(static_cast<std::uint32_t>(IDLE_ANIMATIONS.size()))];
    playAnimation(name, false);
    addEventListener(EVENT_SEQUENCE_END, this, &AnimClipWithIdle::onIdleChainEnd);
}

void AnimClipWithIdle::onRearm() {
    scheduleIdle();
}

void AnimClipWithIdle::onIdleChainEnd() {
    scheduleIdle();
}

void AnimClipWithIdle::dispose() {
    turnIdle(false);
    AnimClip::dispose();
}

} // namespace tovik
