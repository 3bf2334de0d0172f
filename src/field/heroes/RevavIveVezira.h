#pragma once

#include "field/heroes/CannonHeroes.h"

#include <array>
#include <memory>
#include <string>

namespace tovik {

class Animation;
class AnimClipWithIdle;
class Cannon;
class Event;

/// The rabbit and the bear at the cannon. The bear holds the bubble that goes next and the rabbit the one behind
/// it, each drawn inside a part of the hero's animation, and together they act out every change of the cannon
/// queue: a shot, the pass and fetch after it, a swap, a bubble that reaches an empty hand. Whatever the order of
/// the changes, the parts show the queued bubbles and no others.
class RevavIveVezira final : public CannonHeroes {
public:
    static constexpr const char* TOVIK_KEY = "tovik";
    static constexpr const char* ZABBLE_KEY = "zabble";

    static constexpr std::array<const char*, 4> TOVIK_IDLE{"Idle_1", "Idle_2", "Idle_3", "Idle_4"};
    static constexpr const char* TOVIK_SWAP_P1 = "swap_p1";
    static constexpr const char* TOVIK_SWAP_P2 = "swap_p2";
    static constexpr const char* TOVIK_SWAP_P3 = "swap_p3";
    static constexpr const char* TOVIK_PASS_P1 = "pass_p1";
    static constexpr const char* TOVIK_PASS_P2 = "pass_p2";
    static constexpr const char* TOVIK_FETCH_P1 = "fetch_p1";
    static constexpr const char* TOVIK_FETCH_P2 = "fetch_p2";
    static constexpr const char* TOVIK_HAPPY = "Happy";
    static constexpr const char* TOVIK_LOST = "Lost";

    static constexpr std::array<const char*, 5> ZABBLE_IDLE{"Idle_1", "Idle_2", "Idle_3", "Idle_4", "Idle_5"};
    static constexpr const char* ZABBLE_THROW = "ball_liftoff";
    static constexpr const char* ZABBLE_FETCH = "new_ball";
    static constexpr const char* ZABBLE_SWAP = "change_the_ball";
    static constexpr const char* ZABBLE_HAPPY = "Happy";
    static constexpr const char* ZABBLE_LOST = "Lost";

    /// The rabbit's bubble, the bear's bubble, and the one that reaches the bear in a swap (and rests there).
    static constexpr const char* TOVIK_BUBBLE_PART_ID = "38";
    static constexpr const char* ZABBLE_BUBBLE_PART_ID = "31";
    static constexpr const char* ZABBLE_BUBBLE_INCOMING_PART_ID = "32";

    /// Frames a second of both heroes.
    static constexpr double FPS = 30;

    /// The heroes of the animations registered as "tovik" and "zabble"; throws when either is not decoded yet.
    RevavIveVezira();
    RevavIveVezira(std::shared_ptr<const Animation> tovik, std::shared_ptr<const Animation> zabble);

    /// Both heroes on the first frame of their still pose; the bubbles stay as they are.
    void idle() override;
    void sad();
    void beginThrowBalls() override {}
    void endThrowBalls() {}

    [[nodiscard]] const Ref<Bubble>& tovikBubble() const { return parts_[TOVIK].held; }
    void setTovikBubble(const Ref<Bubble>& bubble) { show(TOVIK, bubble); }
    [[nodiscard]] const Ref<Bubble>& zabbleBubble() const { return parts_[ZABBLE].held; }
    void setZabbleBubble(const Ref<Bubble>& bubble) { show(ZABBLE, bubble); }
    [[nodiscard]] const Ref<Bubble>& zabbleBubbleIncoming() const { return parts_[INCOMING].held; }
    void setZabbleBubbleIncoming(const Ref<Bubble>& bubble) { show(INCOMING, bubble); }

    [[nodiscard]] AnimClipWithIdle& tovik() const { return *tovik_; }
    [[nodiscard]] AnimClipWithIdle& zabble() const { return *zabble_; }

protected:
    void created() override;

private:
    enum PartIndex { TOVIK, ZABBLE, INCOMING };

    [[nodiscard]] Ref<AnimClipWithIdle> makeClip(const std::shared_ptr<const Animation>& animation,
                                                 const char* key) const;
    [[nodiscard]] bool bearHolds() const { return parts_[ZABBLE].held || parts_[INCOMING].held; }
    void reset();
    void stillPose();

    void showQueue() override;
    void onPush(Event& event) override;
    void onShift(Event& event) override;
    void onSwap(Event& event) override;
    void onReplace(Event& event) override;
    void onTovikStart(Event& event);
    void onTovikEnd(Event& event);
    void onZabbleEnd(Event& event);

    /// The reaction whose later steps the clips' sequence events carry out; a shift or a swap starts its own.
    enum class Reaction { None, Shot, Swap };

    std::shared_ptr<const Animation> tovikAnimation_;
    std::shared_ptr<const Animation> zabbleAnimation_;
    Ref<AnimClipWithIdle> tovik_;
    Ref<AnimClipWithIdle> zabble_;
    Reaction reaction_ = Reaction::None;
};

} // namespace tovik
