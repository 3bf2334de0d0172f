#pragma once

#include "field/bubbles/ClipBubble.h"

namespace tovik {

/// The flower: a shot that settles beside it ends the level unless the player buys another chance. It is never
/// matched, woken or blown up; it only leaves the grid by falling.
class FragileBubble : public ClipBubble {
public:
    static constexpr const char* ANIM_ID = "Bubbles_Ding";
    static constexpr const char* ANIM_ART_SCALE = "scene.bubble.fraglie.scale";

    explicit FragileBubble(std::unique_ptr<BubbleData> data);

    /// Its reaction to a shot beside it; the field's event about it calls this.
    void gameOver();
    /// Back to its idle look after a revive.
    void revert();
    [[nodiscard]] int gameOvers() const { return gameOvers_; }

protected:
    void created() override;

private:
    void onIdleTimer();
    int gameOvers_ = 0;
};

} // namespace tovik
