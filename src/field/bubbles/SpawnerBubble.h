#pragma once

#include "field/BubbleGrid.h"
#include "field/bubbles/ClipBubble.h"
#include "field/bubbles/ObstacleData.h"

namespace tovik {

/// The hive: once woken it counts three turns down and at the fourth fills the free cells around it with bubbles of
/// the colours on the field, then sleeps again. Surrounded on all six sides it goes back to sleep instead.
class SpawnerBubble : public ClipBubble {
public:
    static constexpr const char* ANIM_ID = "Bubbles_Hive";
    static constexpr const char* ANIM_ART_SCALE = "scene.bubble.spawner.scale";
    static constexpr int FADE_FRAMES = 30;

    /// Throws `ArgumentError` "Bad count N" for a counter outside 0 to 3.
    explicit SpawnerBubble(std::unique_ptr<BubbleData> data);

    /// The clip state of a count: 3 to 0 show 1 to 4.
    [[nodiscard]] static int stateOf(int count);
    void tick() override;
    void strew() override { spawnerData()._switch = false; }
    void markHit() override { spawnerData()._switch = true; }
    void transitTo(int count);

    [[nodiscard]] SpawnerBubbleData& spawnerData() { return static_cast<SpawnerBubbleData&>(data()); }
    [[nodiscard]] int counter() const { return _counter; }
    [[nodiscard]] int state() const { return _state; }

protected:
    void created() override;

private:
    void fill();
    void onIdleTimer();

    std::vector<Cell> _nearCoords;
    int _counter;
    int _state;
};

} // namespace tovik
