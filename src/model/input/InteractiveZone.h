#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "model/utils/BroadcasterWeak.h"
#include "platform/display/Geometry.h"

namespace tovik {

class Quad;
class Touch;

/// A rectangle laid over a touch surface that reports what one pointer does over it: rolls over and out, drags, a
/// press in it, a release and a tap (a press and a release in it with no point outside between). Its controller hands
/// it the touches; a transparent zone reports them but leaves them to the zones below it as well.
///
/// The signals are made when the zone is made and broadcast without parameters. Callbacks of `ON_ROLL_OVER` and
/// `ON_ROLL_OUT` still see the previous `isMouseOver`.
class InteractiveZone : public Object {
public:
    static constexpr std::uint32_t DEFAULT_DEBUG_COLOR = 0xFF002A;
    static constexpr float DEFAULT_DEBUG_ALPHA = 0.7f;

    /// `area` is in the coordinates of the controller's touch space.
    explicit InteractiveZone(Rect area, bool touchTransparent = false);

    [[nodiscard]] const Rect& area() const { return area_; }
    /// Whether the last point it was handed lay in it.
    [[nodiscard]] bool isMouseOver() const { return over_; }
    [[nodiscard]] bool touchTransparent() const { return touchTransparent_; }
    void setTouchTransparency(bool transparent) { touchTransparent_ = transparent; }

    /// The colour, and the opacity unless it is not a number, of the rectangle that shows the zone while debugging.
    void setDebugInfo(std::uint32_t color = DEFAULT_DEBUG_COLOR, float alpha = std::numeric_limits<float>::quiet_NaN());
    /// That rectangle, at the zone's place and size; made on first use.
    [[nodiscard]] const std::shared_ptr<Quad>& debugRect();

    /// For the controller: one touch at a point of the touch space.
    void process(const Touch& touch, Point local);
    /// For the controller: a zone above took the touch, so the pointer is no longer over this one.
    void rollOut();

    /// Collapses the signals and lets go of the debug rectangle.
    void dispose() override;

    std::shared_ptr<BroadcasterWeak> ON_ROLL_OVER;
    /// A hovering pointer moved over the zone.
    std::shared_ptr<BroadcasterWeak> ON_ROLL_CONTINUOUS;
    /// A pressed pointer moved over the zone.
    std::shared_ptr<BroadcasterWeak> ON_DRAG_OVER;
    std::shared_ptr<BroadcasterWeak> ON_ROLL_OUT;
    /// A pressed pointer that went down in the zone moved outside it.
    std::shared_ptr<BroadcasterWeak> ON_DRAG_OUT;
    std::shared_ptr<BroadcasterWeak> ON_DOWN_IN_ZONE;
    std::shared_ptr<BroadcasterWeak> ON_TAP_IN_ZONE;
    /// A pressed pointer let go over the zone, wherever it went down.
    std::shared_ptr<BroadcasterWeak> ON_RELEASE;

protected:
    void created() override;

private:
    void refreshDebugRect();

    Rect area_;
    bool touchTransparent_;
    bool over_ = false;
    bool tapStarted_ = false;
    std::uint32_t debugColor_ = DEFAULT_DEBUG_COLOR;
    float debugAlpha_ = DEFAULT_DEBUG_ALPHA;
    std::shared_ptr<Quad> debugRect_;
};

} // namespace tovik
