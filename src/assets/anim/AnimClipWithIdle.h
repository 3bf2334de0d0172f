#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/anim/AnimClip.h"

namespace tovik {

class DelayedCall;

/// An animated clip that idles: 3 to 6 seconds after a sequence ends, on the shared animation clock, it plays a
/// sequence drawn from its idle pool, and again after that one ends. The owner starts the cycle with `turnIdle()`.
class AnimClipWithIdle final : public AnimClip {
public:
    using AnimClip::AnimClip;

    /// The idle pool, set by the owner; empty means no idling.
    std::vector<std::string> IDLE_ANIMATIONS;

    /// Cancels the pending idle, ends the idle chain and from now on re-arms the idle at every sequence end.
    void play(std::optional<std::string> sequence = std::nullopt, bool forced = true) override;
    /// Plays a sequence at once without touching the idle timer; `onComplete`, under `owner`, hears every
    /// "typeSequenceEnd" from then on.
    void playAnimation(const std::string& sequence, bool loop = false, const Object* owner = nullptr,
                       std::function<void()> onComplete = {});
    /// Cancels the pending idle; with true schedules the next one, with false also ends the idle chain.
    void turnIdle(bool onOffSwitch = true);
    [[nodiscard]] bool hasPendingIdle() const { return pendingIdle_ != nullptr; }

    void dispose() override;

private:
    void scheduleIdle();
    void cancelIdle();
    void idleStep();
    void onRearm();
    void onIdleChainEnd();

    std::shared_ptr<DelayedCall> pendingIdle_;
};

} // namespace tovik
