#pragma once

#include "field/heroes/CannonHeroes.h"

#include <memory>

namespace tovik {

class AnimClip;
class Animation;
class Cannon;
class Event;

/// A single character at the cannon that holds both queued bubbles, for a skin that asks for it in place of the
/// rabbit and the bear. It uses the animation registered under the bear's key.
class OctopusPaul final : public CannonHeroes {
public:
    static constexpr const char* KEY = "zabble";
    static constexpr const char* SHIFT = "ball_up";
    static constexpr const char* PASS = "new_ball";
    static constexpr const char* PUSH_1 = "waiting_p1";
    static constexpr const char* PUSH_2 = "waiting_p2";
    static constexpr const char* SWAP = "change_the_ball";
    /// The parts of the first bubble and of the second.
    static constexpr const char* H_MAIN = "79";
    static constexpr const char* H_ALTERNATE = "63";
    static constexpr double FPS = 30;

    /// The character of the animation registered as "zabble"; throws when it is not decoded yet.
    OctopusPaul();
    explicit OctopusPaul(std::shared_ptr<const Animation> animation);

    void beginThrowBalls() override {}

    [[nodiscard]] const Ref<Bubble>& first() const { return parts_[MAIN].held; }
    void setFirst(const Ref<Bubble>& bubble) { show(MAIN, bubble); }
    [[nodiscard]] const Ref<Bubble>& alternate() const { return parts_[ALTERNATE].held; }
    void setAlternate(const Ref<Bubble>& bubble) { show(ALTERNATE, bubble); }
    [[nodiscard]] AnimClip& clip() const { return *clip_; }

protected:
    void created() override;

private:
    enum PartIndex { MAIN, ALTERNATE };

    void showQueue() override;
    void onPush(Event& event) override;
    void onShift(Event& event) override;
    void onSwap(Event& event) override;
    void onReplace(Event& event) override;
    void onStart(Event& event);
    void onEnd(Event& event);
    void onStop(Event& event);

    std::shared_ptr<const Animation> animation_;
    Ref<AnimClip> clip_;
};

} // namespace tovik
