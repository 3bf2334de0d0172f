#pragma once

#include "platform/input/Gesture.h"

namespace tovik {

/// A drag of one or more fingers, with the pinch and the turn of two. It begins once the touches have moved a few
/// device pixels together ("gestureBegan", with nothing moved yet), reports each further move ("gestureChanged")
/// and ends when the last touch lifts ("gestureEnded"). Offsets are in device pixels since the previous report, so
/// that a view follows the finger at any stage scale. A finger added or lifted mid-drag moves nothing.
class TransformGesture : public Gesture {
public:
    /// How far the touches must move before the drag begins, in device pixels.
    static constexpr float DEFAULT_SLOP = 10;

    explicit TransformGesture(DisplayObject& target, const Object* owner = nullptr);

    [[nodiscard]] float slop() const { return slop_; }
    void setSlop(float devicePixels) { slop_ = devicePixels; }

    /// The movement of the touches' middle since the previous report, in device pixels; 0 at began and ended.
    [[nodiscard]] Point offset() const { return offset_; }
    [[nodiscard]] float offsetX() const { return offset_.x; }
    [[nodiscard]] float offsetY() const { return offset_.y; }
    /// With two touches or more: the change of the first two's distance as a factor, and of their angle in
    /// radians, since the previous report; 1 and 0 otherwise.
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] float rotation() const { return rotation_; }

    /// The last report that moved anything, for a glide after the release: its offset in device pixels and the
    /// clock's `runMs` when it came. They stay after the end, until the next drag begins.
    [[nodiscard]] Point lastMoveOffset() const { return lastMoveOffset_; }
    [[nodiscard]] std::int64_t lastMoveMs() const { return lastMoveMs_; }

protected:
    void touchBegan(const Tracked& touch) override;
    void touchMoved(const Tracked& touch) override;
    void touchEnded(const Tracked& touch) override;
    void resetState() override;

private:
    /// Takes the present touches as the base of the next report, so that a change of fingers moves nothing.
    void rebase();
    [[nodiscard]] float spread() const;
    [[nodiscard]] float angle() const;

    float slop_ = DEFAULT_SLOP;
    Point base_;
    float baseSpread_ = 0;
    float baseAngle_ = 0;
    Point offset_;
    float scale_ = 1;
    float rotation_ = 0;
    Point lastMoveOffset_;
    std::int64_t lastMoveMs_ = 0;
};

} // namespace tovik
