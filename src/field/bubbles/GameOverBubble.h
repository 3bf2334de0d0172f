#pragma once

#include "field/bubbles/ClipBubble.h"
#include "field/bubbles/ObstacleData.h"

namespace tovik {

/// The game-over counter: once woken it counts its turns down, and when the count runs out it grows and tells the
/// field, whose owner may buy the player another chance (`revert`). Surrounded on all six sides it sleeps again.
class GameOverBubble : public ClipBubble {
public:
    static constexpr const char* ANIM_ID = "Bubbles_Flower";
    static constexpr const char* ANIM_ART_SCALE = "scene.bubble.gameover.scale";
    static constexpr int GROW_FRAMES = 60;

    explicit GameOverBubble(std::unique_ptr<BubbleData> data);

    void tick() override;
    void strew() override { overData()._switch = false; }
    void markHit() override { overData()._switch = true; }
    void transitTo(int count, bool silently = false);
    /// Back to sleep at the full count, at scale 1, silently.
    void revert();

    [[nodiscard]] GameOverBubbleData& overData() { return static_cast<GameOverBubbleData&>(data()); }
    [[nodiscard]] int counter() const { return _counter; }

protected:
    void created() override;

private:
    void lose();
    void onDistortTimer();

    int _counter;
};

} // namespace tovik
