#pragma once

#include "field/Bubble.h"
#include "field/FrameTimeline.h"
#include "field/bubbles/ClipLook.h"

#include <functional>
#include <string>
#include <vector>

namespace tovik {

/// The event a booster bubble raises on itself when one of its own checks ends it.
class BubbleFriendEvent : public Event {
public:
    static constexpr const char* DESTROY_BY_LOGIC = "logicDestroy";
    explicit BubbleFriendEvent(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}
};

/// A booster bubble, held and fired like a colour but acting by rules of its own. Its clip is its whole look; its
/// mode picks the clip's sequence, and its destruction checks may end it while it flies.
class FriendBubble : public Bubble {
public:
    static constexpr const char* FLY = "Fly";
    static constexpr const char* IMPACT = "action_loop";

    FriendBubble(std::unique_ptr<BubbleData> data, std::string animClass);

    void setMode(int mode) override;
    void updateView(const std::string& postfix = {}) override;
    [[nodiscard]] std::optional<std::string> matchColour() const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::string> fieldColours() const override { return {}; }
    /// Plays a sequence from its start, or the whole clip when it has none of that name.
    void playAnimation(const std::string& sequence, bool loop = false);
    /// Runs the checks from the last registered to the first; the first that fails ends the bubble by logic, once.
    /// False when it ended.
    bool runDestructionChecks();
    [[nodiscard]] const ClipLook& look() const { return look_; }
    /// Turns the clip with the heading of the flight (radians, y down), for the kinds that turn.
    void setHeading(float radians);
    void dispose() override;

    bool rotateViewByMovementDirection = false;
    std::string puffSound;
    std::vector<std::string> idleList{"idle", "idle2", "idle3"};

protected:
    void created() override;
    virtual void handler_modeChanged() {}
    /// Leaving the stage, the bubble vanishes in a puff where it stood, unless it is back on the next frame.
    void handler_removedFromStage();
    void handler_addedToStage();
    /// Throws "already registered!" for a name given before.
    void addDestructionLogic(const std::string& name, std::function<bool()> check);

    ClipLook look_;

private:
    /// While waiting in the cannon, an idle sequence every 3 to 6 s.
    void scheduleIdle();
    void stopIdle();

    std::string animClass_;
    FrameTimeline::Id idle_ = 0;
    FrameTimeline::Id puff_ = 0;
    std::vector<std::pair<std::string, std::function<bool()>>> checks_;
};

} // namespace tovik
