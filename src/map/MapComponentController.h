#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Geometry.h"
#include "shell/components/ComponentController.h"

namespace tovik {

class Event;
class LevelPrototypeData;
class MapComponent;
class TransformGesture;
class UserLevelData;

/// What the map screen does with the player's hands: a drag moves the map under the finger and glides on after a
/// quick release, the wheel scrolls it, a tap on a level opens the start-level dialog (or the lives dialog without a
/// life), a tap on a friend's avatar sends that friend a life when none was sent yet, and two developer keys open
/// dialogs. Each time the map shows, it centres the focus level or the player's highest open one and starts the map's
/// music.
class MapComponentController : public ComponentController {
public:
    /// The longest glide after a release, in map units.
    static constexpr double RELEASE_MAX_INERTIA = 1200;
    /// Map units that one notch of the wheel scrolls.
    static constexpr double WHEEL_DELTA_MULTIPLIER = 600;
    /// A drag longer than this, in map units, is no tap on the level under the finger.
    static constexpr double RELEASE_THRESHOLD = 170;
    /// A release this long after the last movement, in milliseconds, does not glide: the finger had stopped.
    static constexpr std::int64_t RELEASE_PAUSE_MS = 50;
    /// How much further than the last step a release glides.
    static constexpr double RELEASE_INERTIA = 50;
    /// The gift that a tap on a friend's avatar sends: a life.
    static constexpr const char* GIFT_LIFE = "1";

    MapComponentController(const std::shared_ptr<AbstractComponent>& component, ComponentControllerInfo args);

    [[nodiscard]] MapComponent* map() const;
    /// The net movement of the current or just ended drag, in map units.
    [[nodiscard]] Point dragOffset() const { return dragOffset_; }

    /// What a tap on a level does once the drag has been weighed.
    void levelBegin(UserLevelData& level);

    void destroy() override;

protected:
    void created() override;
    void destruct() override;

private:
    void onShow();
    void onDragBegan();
    void onDragChanged();
    void onDragEnded();
    void onLevelBegin(Event& event);
    void onFriendHelp(Event& event);
    void onWheel(Event& event);
    void onKeyDown(Event& event);
    void openStartLevel(UserLevelData& level);
    void stopListening();

    std::shared_ptr<TransformGesture> drag_;
    std::int64_t lastStepMs_ = 0;
    /// Where the drag last was, in map units of the unshifted map.
    Point dragLast_;
    Point dragLastIncrement_;
    Point dragOffset_;
    const LevelPrototypeData* focus_ = nullptr;
    bool focusTaken_ = false;
    bool listening_ = false;
};

} // namespace tovik
