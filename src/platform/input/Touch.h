#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Geometry.h"

namespace tovik {

class DisplayObject;

/// Where a touch stands. A pressed touch begins, moves or stays still and ends; a mouse without a pressed button
/// hovers.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Hover };

/// One finger or the mouse, as it was when an event was raised. Positions are in stage units. The target is the
/// object the touch began on (for a hover, the object under the pointer); it stays the same until the touch ends,
/// wherever the touch goes, and is none once that object has left the display list it was on.
class Touch {
public:
    Touch() = default;
    Touch(int id, Point global);

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] TouchPhase phase() const { return phase_; }
    [[nodiscard]] Point global() const { return global_; }
    [[nodiscard]] float globalX() const { return global_.x; }
    [[nodiscard]] float globalY() const { return global_.y; }
    /// The position before the last move.
    [[nodiscard]] Point previousGlobal() const { return previousGlobal_; }
    /// Where the touch began.
    [[nodiscard]] Point startGlobal() const { return startGlobal_; }
    /// The clock's `runMs` when the touch last changed.
    [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }
    /// An ended touch that the device took away (the window lost focus, the system claimed the gesture): it did
    /// not end by a release and should trigger nothing.
    [[nodiscard]] bool cancelled() const { return cancelled_; }

    [[nodiscard]] std::shared_ptr<DisplayObject> target() const { return target_.lock(); }
    /// Whether the target is `object` or lies below it.
    [[nodiscard]] bool isTouching(const DisplayObject& object) const;

    /// The position, the one before the last move, and the last move, in the space of `space`.
    [[nodiscard]] Point location(const DisplayObject& space) const;
    [[nodiscard]] Point previousLocation(const DisplayObject& space) const;
    [[nodiscard]] Point movement(const DisplayObject& space) const;

private:
    friend class InputProcessor;
    int id_ = 0;
    TouchPhase phase_ = TouchPhase::Began;
    Point global_;
    Point previousGlobal_;
    Point startGlobal_;
    std::int64_t timestamp_ = 0;
    bool cancelled_ = false;
    std::weak_ptr<DisplayObject> target_;
};

} // namespace tovik
