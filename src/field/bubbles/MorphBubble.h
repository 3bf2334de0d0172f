#pragma once

#include "field/Bubble.h"
#include "field/FrameTimeline.h"
#include "field/bubbles/ObstacleData.h"

#include <cstdint>

namespace tovik {

/// The morph ball: it swaps its two colours every turn while it hangs on the grid, matching as the first at once and
/// showing it once the icon's turn is over; a falling ball keeps the colours it has.
class MorphBubble : public Bubble {
public:
    static constexpr int SWAP_FRAMES = 30;

    explicit MorphBubble(std::unique_ptr<BubbleData> data);

    void tick() override;
    void strew() override { morphData()._switcher = true; }
    void updateView(const std::string& postfix = {}) override;
    [[nodiscard]] std::optional<std::string> matchColour() const override;
    [[nodiscard]] std::vector<std::string> fieldColours() const override;

    [[nodiscard]] MorphBubbleData& morphData() { return static_cast<MorphBubbleData&>(data()); }
    [[nodiscard]] const MorphBubbleData& morphData() const { return static_cast<const MorphBubbleData&>(data()); }
    /// The tint of the icon, the display colour of the next colour.
    [[nodiscard]] std::uint32_t iconTint() const { return iconTint_; }
    void dispose() override;

protected:
    void created() override;

private:
    /// The icon turns once every 180 frames for as long as the ball lives.
    void spin();

    /// Leaves the ball turning and fading, once the new colour shows.
    void fadeOutCopy();

    // The icon and its fading copy; none when the picture is missing.
    Ref<Image> _fakeIcon;
    Ref<Sprite> _iconContainer;
    Ref<Image> icon_;
    std::uint32_t iconTint_ = 0xFFFFFF;
    FrameTimeline::Id swap_ = 0;
    FrameTimeline::Id spin_ = 0;
    FrameTimeline::Id fade_ = 0;
};

} // namespace tovik
