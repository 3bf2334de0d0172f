#pragma once

#include "field/bubbles/ClipBubble.h"
#include "field/bubbles/ObstacleData.h"

namespace tovik {

/// The bumblebee: once woken it counts three turns down and at the fourth turns itself and its colour neighbours
/// into honeycomb, then sleeps again. Surrounded on all six sides it goes back to sleep instead.
class BlackHoleBubble : public ClipBubble {
public:
    static constexpr const char* ANIM_ID = "Bubbles_Bumblebee";
    static constexpr const char* ANIM_ART_SCALE = "scene.bubble.black.scale";

    /// Throws `ArgumentError` "Bad count N" for a counter outside 0 to 3.
    explicit BlackHoleBubble(std::unique_ptr<BubbleData> data);

    /// The clip state of a count: 3, 2, 1 and 0 show 1, 3, 4 and 5.
    [[nodiscard]] static int stateOf(int count);
    void tick() override;
    void strew() override { beeData()._switch = false; }
    void markHit() override { beeData()._switch = true; }
    void transitTo(int count, bool reset = false);

    [[nodiscard]] BlackHoleBubbleData& beeData() { return static_cast<BlackHoleBubbleData&>(data()); }
    [[nodiscard]] int counter() const { return _counter; }
    [[nodiscard]] int state() const { return _state; }

private:
    void turnIntoHoneycomb();

    int _counter;
    int _state;
};

} // namespace tovik
