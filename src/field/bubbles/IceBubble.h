#pragma once

#include "field/FrameTimeline.h"
#include "field/bubbles/ClipBubble.h"
#include "field/bubbles/ObstacleData.h"

namespace tovik {

/// The cloud: once a popped neighbour wakes it, it freezes one colour neighbour every turn until it falls, sending a
/// snowflake to it; the frozen bubble stops matching at once and shows its ice when the snowflake arrives.
class IceBubble : public ClipBubble {
public:
    static constexpr const char* ANIM_ID = "Bubbles_Cloud";
    static constexpr const char* ANIM_ART_SCALE = "scene.bubble.ice.scale";
    static constexpr int FLIGHT_FRAMES = 60;

    explicit IceBubble(std::unique_ptr<BubbleData> data);

    void tick() override;
    void strew() override;
    void markHit() override { iceData()._switch = true; }
    [[nodiscard]] IceBubbleData& iceData() { return static_cast<IceBubbleData&>(data()); }
    /// The snowflake, none once it has been released.
    [[nodiscard]] Sprite* snowflake() const { return _snowFakeIcon.get(); }
    void dispose() override;

private:
    void freeze(Bubble& target);
    void endFlight();

    Ref<Sprite> _snowFakeIcon;
    FrameTimeline::Id flight_ = 0;
    std::weak_ptr<Object> flightTarget_;
};

} // namespace tovik
