#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/controls/Control.h"
#include "platform/controls/DragVelocity.h"

namespace tovik {

class Quad;
class Touch;

/// Whether a scroller scrolls along an axis: when its content is larger than its window, always, or never.
enum class ScrollPolicy : unsigned char { Auto, On, Off };

namespace scroll_events {
/// Each time the scroll position changes.
inline constexpr const char* SCROLL = "scroll";
/// When a drag begins to scroll, and when the scrolling (drag, throw, return from the edge) has come to rest.
inline constexpr const char* SCROLL_START = "scrollStart";
inline constexpr const char* SCROLL_COMPLETE = "scrollComplete";
} // namespace scroll_events

/// What a scroller moves under its window: told how large the window is (or may grow) and where it looks, it takes
/// the size of its whole content.
class ScrollViewPort {
public:
    struct Request {
        /// The window's size; none while the scroller still measures itself.
        std::optional<float> visibleWidth;
        std::optional<float> visibleHeight;
        float maxVisibleWidth = Control::unbounded;
        float maxVisibleHeight = Control::unbounded;
        /// The part in view starts here, in the content's space.
        Point scroll;
        /// The content must be exactly as wide (high) as the window, since that axis does not scroll.
        bool fixedWidth = false;
        bool fixedHeight = false;
        friend bool operator==(const Request&, const Request&) = default;
    };

    virtual ~ScrollViewPort() = default;
    virtual void setRequest(const Request& request) = 0;
};

/// A control that shows its content through a clipped window and scrolls it: dragged by a touch, thrown on when the
/// touch lets go and slowing down, stretched past its edges and springing back (elastic edges), turned by the mouse
/// wheel, or moved from code. A drag that begins on a button inside takes the touch from it, so that the button does
/// not trigger. The scroll position counts from the content's top left corner and runs from 0 to the content's size
/// less the window's. Throws and returns run on the shared animation clock.
class Scroller : public Control {
public:
    [[nodiscard]] float horizontalScrollPosition() const { return position_.x; }
    [[nodiscard]] float verticalScrollPosition() const { return position_.y; }
    /// Stops any motion and moves there; the next validation keeps the position within the content.
    void setHorizontalScrollPosition(float position);
    void setVerticalScrollPosition(float position);
    [[nodiscard]] float maxHorizontalScrollPosition() const { return max_.x; }
    [[nodiscard]] float maxVerticalScrollPosition() const { return max_.y; }
    /// Moves to a position, over `seconds` with a soft stop, or at once.
    void scrollToPosition(float horizontal, float vertical, double seconds = 0);
    /// Ends a throw or a move where it stands (at the nearest edge when beyond one).
    void stopScrolling();
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isScrolling() const;

    [[nodiscard]] ScrollPolicy horizontalScrollPolicy() const { return horizontalPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    [[nodiscard]] ScrollPolicy verticalScrollPolicy() const { return verticalPolicy_; }
    void setVerticalScrollPolicy(ScrollPolicy policy);
    [[nodiscard]] bool hasElasticEdges() const { return elasticEdges_; }
    void setHasElasticEdges(bool elastic) { elasticEdges_ = elastic; }
    /// How far a drag past an edge moves the content, as a share of the drag.
    [[nodiscard]] float elasticity() const { return elasticity_; }
    void setElasticity(float elasticity);
    /// The share of a throw's speed kept after each millisecond.
    [[nodiscard]] float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate);
    /// Units that one notch of the wheel scrolls.
    [[nodiscard]] float wheelStep() const { return wheelStep_; }
    void setWheelStep(float step) { wheelStep_ = step; }
    /// How far a touch moves before it drags, in units.
    [[nodiscard]] float minimumDragDistance() const { return minimumDrag_; }
    void setMinimumDragDistance(float distance) { minimumDrag_ = distance; }
    /// A thin bar at the window's edge that shows where the view stands, for each axis that scrolls.
    [[nodiscard]] bool showsScrollBar() const { return showsBar_; }
    void setShowsScrollBar(bool shows);
    void setScrollBarColor(std::uint32_t color);

    [[nodiscard]] const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setPadding(float padding);
    void setPaddings(float top, float right, float bottom, float left);
    /// The window's size.
    [[nodiscard]] float viewWidth() const;
    [[nodiscard]] float viewHeight() const;

    [[nodiscard]] std::string_view styleKind() const override { return "Scroller"; }
    /// Anywhere within the own rectangle takes touches, so that the gaps between items drag too.
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void dispose() override;

protected:
    void created() override;
    void draw() override;
    void childLayoutChanged(Control& child) override;
    /// Puts the content in the window; the scroller owns it.
    void setViewPort(std::shared_ptr<Control> port, ScrollViewPort* api);
    [[nodiscard]] Control* viewPort() const { return viewPort_.get(); }
    /// A touch that began on the scroller ended without dragging it.
    virtual void tapped(const Touch& touch);

private:
    struct Ticker;
    enum class Movement : unsigned char { None, Throw, Glide };

    void touched(Event& event);
    void wheeled(Event& event);
    void touchClaimed(Event& event);
    void beginDrag(int touchId);
    void endDrag(std::int64_t time);
    void tick(double seconds);
    void startMovement(Movement movement);
    void finishMovement();
    void moveTo(Point position);
    [[nodiscard]] bool canScrollX() const;
    [[nodiscard]] bool canScrollY() const;
    [[nodiscard]] Point clamped(Point position) const;
    [[nodiscard]] Point elastic(Point position) const;
    void placeScrollBars();

    std::shared_ptr<Control> viewPort_;
    ScrollViewPort* port_ = nullptr;
    std::shared_ptr<Sprite> window_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<Quad> verticalBar_;
    std::shared_ptr<Quad> horizontalBar_;
    std::shared_ptr<Ticker> ticker_;

    Point position_;
    Point max_;
    Point content_;
    ScrollPolicy horizontalPolicy_ = ScrollPolicy::Auto;
    ScrollPolicy verticalPolicy_ = ScrollPolicy::Auto;
    bool elasticEdges_ = true;
    float elasticity_ = 0.33f;
    float decelerationRate_ = 0.998f;
    float wheelStep_ = 40;
    float minimumDrag_ = 8;
    bool showsBar_ = true;
    float paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;

    int touchId_ = -1;
    bool dragging_ = false;
    bool claiming_ = false;
    Point touchStart_;
    Point scrollStart_;
    DragVelocity drag_;

    Movement movement_ = Movement::None;
    Point velocity_;
    Point moveFrom_;
    Point moveTo_;
    double moveElapsed_ = 0;
    double moveSeconds_ = 0;
};

} // namespace tovik
