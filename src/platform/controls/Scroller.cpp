/*
 * Scrolls content inside a clipped window by drag, throw, wheel or code, and places the bars that
 * show the position. Touch, wheel and clock input all end in moveTo(), which stores the position,
 * asks for a redraw and announces it; draw() then measures the content, derives the scroll range
 * and places everything. A touch goes from touched() through beginDrag() to endDrag(), which may
 * hand over to tick() for the throw. Scrollers share one table of claimed touches, so that nested
 * ones do not drag with the same touch.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/controls/Layout.h"
#include "platform/display/Quad.h"
#include "platform/input/InputEvents.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

// Beyond an edge a throw loses its speed this much faster: the share kept after each millisecond.
constexpr float overshootRate = 0.85f;
// Slower than this, in units per millisecond, a throw has stopped.
constexpr float restingSpeed = 0.02f;
constexpr double returnSeconds = 0.3;
constexpr float barThickness = 4;
constexpr float barInset = 2;
constexpr float shortestBar = 16;

/// The touches that a scroller drags with, so that a scroller around it leaves them alone. Only compared, never
/// followed.
std::map<int, const void*>& claimedTouches() {
    static std::map<int, const void*> claims;
    return claims;
}

// Starts fast and ends softly: halfway through the time, at t = 0.5, it gives 1 - 0.125 = 0.875 of
// the way.
float easeOut(double t) {
    const double rest = 1 - t;
    return static_cast<float>(1 - rest * rest * rest);
}

} // namespace

// The clock is given this object instead of the scroller. dispose() clears owner, after which a
// late tick does nothing.
struct Scroller::Ticker : Animatable {
    Scroller* owner = nullptr;
    void advanceTime(double seconds) override {
        if (owner != nullptr) {
            owner->tick(seconds);
        }
    }
};

void Scroller::created() {
    Control::created();
    // Children added later lie on top, so the bars show over the content. They take no touches and
    // leave those to the items beneath.
    window_ = make<Sprite>();
    addChild(window_);
    verticalBar_ = make<Quad>(barThickness, 0.0f, 0x000000u);
    horizontalBar_ = make<Quad>(0.0f, barThickness, 0x000000u);
    for (const auto& bar : {verticalBar_, horizontalBar_}) {
        bar->setAlpha(0.35f);
        bar->setTouchable(false);
        bar->setVisible(false);
        addChild(bar);
    }
    ticker_ = std::make_shared<Ticker>();
    ticker_->owner = this;
    addEventListener(input_events::TOUCH, this, &Scroller::touched);
    addEventListener(input_events::WHEEL, this, &Scroller::wheeled);
    addEventListener(control_events::TOUCH_CLAIMED, this, &Scroller::touchClaimed);
}

// The content comes in as two pointers, a control to show and the interface that takes requests.
// Only port is owned here, so api must stay valid for as long as it is set.
void Scroller::setViewPort(std::shared_ptr<Control> port, ScrollViewPort* api) {
    if (viewPort_) {
        window_->removeChild(viewPort_.get());
    }
    viewPort_ = std::move(port);
    port_ = api;
    if (viewPort_) {
        window_->addChild(viewPort_);
    }
    invalidate(Invalidation::Layout);
}

// draw() resizes the view port itself; the isValidating() check keeps that from invalidating the
// scroller again in the middle of its layout.
void Scroller::childLayoutChanged(Control& child) {
    // The content grew or shrank by itself: the range of the scroll changes with it.
    if (&child == viewPort_.get() && !isValidating()) {
        invalidate(Invalidation::Size);
    }
}

// The position is taken unclamped, so it can be set before the content is measured, while max_ is
// still 0; draw() clamps it once the range is known.
void Scroller::setHorizontalScrollPosition(float position) {
    stopScrolling();
    moveTo({position, position_.y});
}

void Scroller::setVerticalScrollPosition(float position) {
    stopScrolling();
    moveTo({position_.x, position});
}

void Scroller::scrollToPosition(float horizontal, float vertical, double seconds) {
    stopScrolling();
    const Point target = clamped({horizontal, vertical});
    // The negated test also sends NaN this way. A glide therefore has a duration above 0, by which
    // tick() divides.
    if (!(seconds > 0)) {
        moveTo(target);
        return;
    }
    moveFrom_ = position_;
    moveTo_ = target;
    moveElapsed_ = 0;
    moveSeconds_ = seconds;
    startMovement(Movement::Glide);
}

void Scroller::stopScrolling() {
    if (movement_ != Movement::None) {
        moveTo(clamped(position_));
        finishMovement();
    }
}

bool Scroller::isScrolling() const {
    return dragging_ || movement_ != Movement::None;
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy policy) {
    horizontalPolicy_ = policy;
    invalidate(Invalidation::Layout);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy policy) {
    verticalPolicy_ = policy;
    invalidate(Invalidation::Layout);
}

void Scroller::setElasticity(float elasticity) {
    elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
}

void Scroller::setDecelerationRate(float rate) {
    // The cap below 1 makes a throw lose speed with time; at 1 it would keep its speed until it
    // met an edge.
    decelerationRate_ = std::clamp(rate, 0.0f, 0.9999f);
}

void Scroller::setShowsScrollBar(bool shows) {
    showsBar_ = shows;
    invalidate(Invalidation::Scroll);
}

void Scroller::setScrollBarColor(std::uint32_t color) {
    verticalBar_->setColor(color);
    horizontalBar_->setColor(color);
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_ == skin) {
        return;
    }
    // A skin that has since moved to another parent is left there.
    if (background_ && background_->parent() == this) {
        removeChild(background_.get());
    }
    background_ = std::move(skin);
    if (background_) {
        addChildAt(background_, 0);
    }
    invalidate(Invalidation::Skin);
}

void Scroller::setPadding(float padding) {
    setPaddings(padding, padding, padding, padding);
}

void Scroller::setPaddings(float top, float right, float bottom, float left) {
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    paddingLeft_ = left;
    invalidate(Invalidation::Layout);
}

float Scroller::viewWidth() const {
    return std::max(0.0f, actualWidth() - paddingLeft_ - paddingRight_);
}

float Scroller::viewHeight() const {
    return std::max(0.0f, actualHeight() - paddingTop_ - paddingBottom_);
}

// With On, an axis drags even when the content fits, and then has only the elastic stretch to move
// in.
bool Scroller::canScrollX() const {
    return horizontalPolicy_ == ScrollPolicy::On || (horizontalPolicy_ == ScrollPolicy::Auto && max_.x > 0);
}

bool Scroller::canScrollY() const {
    return verticalPolicy_ == ScrollPolicy::On || (verticalPolicy_ == ScrollPolicy::Auto && max_.y > 0);
}

Point Scroller::clamped(Point p) const {
    return {std::clamp(p.x, 0.0f, max_.x), std::clamp(p.y, 0.0f, max_.y)};
}

// Turns a wanted position into the one shown. With a maximum of 100 and an elasticity of 0.33, 130
// gives 100 + 30 * 0.33 = 109.9 and -30 gives -9.9.
Point Scroller::elastic(Point p) const {
    const auto stretch = [this](float v, float high) {
        if (v < 0) {
            return elasticEdges_ ? v * elasticity_ : 0.0f;
        }
        if (v > high) {
            return elasticEdges_ ? high + (v - high) * elasticity_ : high;
        }
        return v;
    };
    return {stretch(p.x, max_.x), stretch(p.y, max_.y)};
}

// The only place that writes position_. The early return means that SCROLL is sent for real
// changes only, so draw() can call this on each pass.
void Scroller::moveTo(Point position) {
    if (position == position_) {
        return;
    }
    position_ = position;
    invalidate(Invalidation::Scroll);
    dispatchEventWith(scroll_events::SCROLL);
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // Tested before the children, since content scrolled out of the window still has a place
    // beyond this rectangle and must not be hit there.
    if (!Rect{0, 0, actualWidth(), actualHeight()}.contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Control::hitTest(local);
    return hit != nullptr ? hit : this;
}

void Scroller::touched(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (touches == nullptr || !isEnabled()) {
        return;
    }
    // A negative touchId_ means that no touch is followed. While one is, further fingers are
    // ignored.
    if (touchId_ < 0) {
        const Touch* began = touches->touch(*this, TouchPhase::Began);
        if (began == nullptr) {
            return;
        }
        touchId_ = began->id();
        touchStart_ = began->location(*this);
        velocity_ = {};
        drag_.clear();
        drag_.add(began->timestamp(), position_);
        // A touch that catches a moving view only stops it: it drags from there and presses nothing.
        const bool caught = movement_ != Movement::None;
        if (caught) {
            finishMovement();
            beginDrag(touchId_);
        }
        scrollStart_ = position_;
        return;
    }
    const Touch* touch = touches->touch(*this, std::nullopt, touchId_);
    if (touch == nullptr) {
        return;
    }
    if (const auto claim = claimedTouches().find(touchId_); claim != claimedTouches().end() && claim->second != this) {
        // A scroller inside drags with this touch.
        touchId_ = -1;
        return;
    }
    if (touch->phase() == TouchPhase::Moved) {
        const Point offset = touch->location(*this) - touchStart_;
        if (!dragging_) {
            // Only an axis that can scroll counts: with a minimum of 8, a vertical scroller
            // ignores a sideways move of 20, so a horizontal one around it can still take the
            // touch.
            const bool far = (canScrollY() && std::abs(offset.y) >= minimumDrag_) ||
                             (canScrollX() && std::abs(offset.x) >= minimumDrag_);
            if (!far) {
                return;
            }
            // The drag starts here, so that the content does not jump by the distance it took to start.
            touchStart_ = touch->location(*this);
            scrollStart_ = position_;
            beginDrag(touchId_);
            return;
        }
        // The position runs against the finger: a finger that moves 20 up gives an offset of -20
        // and a position 20 larger.
        Point wanted = scrollStart_ - offset;
        // An axis that cannot scroll keeps its position; otherwise elastic() would let it stretch.
        if (!canScrollX()) {
            wanted.x = position_.x;
        }
        if (!canScrollY()) {
            wanted.y = position_.y;
        }
        moveTo(elastic(wanted));
        // The sample is the position after stretching, so the throw goes on with the content's own
        // speed and not the finger's.
        drag_.add(touch->timestamp(), position_);
    } else if (touch->phase() == TouchPhase::Ended) {
        // Claims of other scrollers have returned above. An entry left in the table would make
        // other scrollers drop a later touch with the same id.
        if (const auto claim = claimedTouches().find(touchId_); claim != claimedTouches().end()) {
            claimedTouches().erase(claim);
        }
        touchId_ = -1;
        // A cancelled touch still ends a drag, but does not count as a tap.
        if (dragging_) {
            drag_.add(touch->timestamp(), position_);
            endDrag(touch->timestamp());
        } else if (!touch->cancelled()) {
            tapped(*touch);
        }
    }
}

// The claim is entered before any event goes out, so that listeners already find it in the table.
// claiming_ is set only during the broadcast and makes this scroller's own touchClaimed() ignore
// it, instead of dropping the touch it has just taken.
void Scroller::beginDrag(int touchId) {
    if (dragging_) {
        return;
    }
    dragging_ = true;
    claimedTouches()[touchId] = this;
    dispatchEventWith(scroll_events::SCROLL_START);
    claiming_ = true;
    Event claim(control_events::TOUCH_CLAIMED, false, false, Value(touchId));
    broadcastEvent(claim);
    claiming_ = false;
}

void Scroller::endDrag(std::int64_t time) {
    dragging_ = false;
    velocity_ = drag_.at(time);
    if (!canScrollX()) {
        velocity_.x = 0;
    }
    if (!canScrollY()) {
        velocity_.y = 0;
    }
    drag_.clear();
    if (velocity_.length() > restingSpeed || clamped(position_) != position_) {
        startMovement(Movement::Throw);
    } else {
        dispatchEventWith(scroll_events::SCROLL_COMPLETE);
    }
}

void Scroller::touchClaimed(Event& event) {
    // Another scroller above took the touch: this one lets it go without throwing.
    if (!claiming_ && touchId_ >= 0 && event.data().numberOr(-1) == touchId_) {
        // The scroller that took the touch has already written its claim over this one in
        // beginDrag(), and that entry must stay; only an own one may go.
        if (const auto claim = claimedTouches().find(touchId_);
            claim != claimedTouches().end() && claim->second == this) {
            claimedTouches().erase(claim);
        }
        touchId_ = -1;
        if (dragging_) {
            dragging_ = false;
            drag_.clear();
            if (clamped(position_) != position_) {
                scrollToPosition(position_.x, position_.y, returnSeconds);
            } else {
                dispatchEventWith(scroll_events::SCROLL_COMPLETE);
            }
        }
    }
}

void Scroller::wheeled(Event& event) {
    const auto* wheel = dynamic_cast<MouseEvent*>(&event);
    if (wheel == nullptr || !isEnabled()) {
        return;
    }
    // Away from the player moves the view up, to the content's start.
    const float step = wheel->delta() * wheelStep_;
    // The vertical axis comes first; the wheel turns the horizontal one only when there is nothing
    // to scroll vertically. The policy is tested too, because max_ keeps its old value until the
    // next draw(). With a step of 40 and a delta of 1, position 100 goes to 60.
    if (max_.y > 0 && verticalPolicy_ != ScrollPolicy::Off) {
        stopScrolling();
        moveTo(clamped({position_.x, position_.y - step}));
        // Stopped even at the end of the range, so that a scroller around this one does not take
        // over there.
        event.stopPropagation();
    } else if (max_.x > 0 && horizontalPolicy_ != ScrollPolicy::Off) {
        stopScrolling();
        moveTo(clamped({position_.x - step, position_.y}));
        event.stopPropagation();
    }
}

void Scroller::tapped(const Touch&) {}

void Scroller::startMovement(Movement movement) {
    movement_ = movement;
    AnimationClock::shared().add(ticker_);
}

// Leaves the position as it stands and sends no event; that is up to the caller.
void Scroller::finishMovement() {
    movement_ = Movement::None;
    velocity_ = {};
    AnimationClock::shared().remove(ticker_.get());
}

void Scroller::tick(double seconds) {
    if (movement_ == Movement::Glide) {
        moveElapsed_ += seconds;
        // Capped at 1, so that a late frame ends on the target and not past it.
        const double t = std::min(1.0, moveElapsed_ / moveSeconds_);
        moveTo(moveFrom_ + (moveTo_ - moveFrom_) * easeOut(t));
        if (t >= 1) {
            // Finished before the event goes out, so that a listener finds the movement over and
            // can start a new one without having it cancelled here.
            finishMovement();
            dispatchEventWith(scroll_events::SCROLL_COMPLETE);
        }
        return;
    }
    if (movement_ != Movement::Throw) {
        return;
    }
    const float ms = static_cast<float>(seconds * 1000);
    // Moves one axis and slows it. The power ties the loss to time and not to the frame rate: at
    // 0.998 a step of 16 ms keeps about 0.97 of the speed, while beyond an edge 0.85 leaves about
    // 0.07 of it.
    const auto advance = [&](float& p, float& v, float high) {
        p += v * ms;
        const bool beyond = p < 0 || p > high;
        if (beyond && !elasticEdges_) {
            p = std::clamp(p, 0.0f, high);
            v = 0;
        }
        v *= std::pow(beyond ? overshootRate : decelerationRate_, ms);
        // Multiplying only comes near 0; this cut-off gives the exact 0 that is tested below.
        if (std::abs(v) < restingSpeed) {
            v = 0;
        }
    };
    Point next = position_;
    advance(next.x, velocity_.x, max_.x);
    advance(next.y, velocity_.y, max_.y);
    moveTo(next);
    if (velocity_.x == 0 && velocity_.y == 0) {
        if (clamped(position_) != position_) {
            // Past an edge: back to it.
            scrollToPosition(position_.x, position_.y, returnSeconds);
        } else {
            finishMovement();
            dispatchEventWith(scroll_events::SCROLL_COMPLETE);
        }
    }
}

// Lays out in passes. The first measures the content with just the explicit size, if there is one,
// to find the scroller's own size; the second gives the content the real window; a third runs only
// when the position no longer matches the one requested.
void Scroller::draw() {
    const float padsX = paddingLeft_ + paddingRight_, padsY = paddingTop_ + paddingBottom_;
    ScrollViewPort::Request request;
    if (explicitWidth()) {
        // The limits apply before the padding comes off: an explicit 200 with a maximum of 150 and
        // paddings of 10 on each side gives 130.
        request.visibleWidth = std::max(0.0f, std::max(minWidth(), std::min(*explicitWidth(), maxWidth())) - padsX);
    }
    if (explicitHeight()) {
        request.visibleHeight = std::max(0.0f, std::max(minHeight(), std::min(*explicitHeight(), maxHeight())) - padsY);
    }
    request.maxVisibleWidth = maxWidth() - padsX;
    request.maxVisibleHeight = maxHeight() - padsY;
    request.scroll = position_;
    request.fixedWidth = horizontalPolicy_ == ScrollPolicy::Off;
    request.fixedHeight = verticalPolicy_ == ScrollPolicy::Off;
    Point content;
    const auto measureContent = [&] {
        if (viewPort_ && port_) {
            port_->setRequest(request);
            viewPort_->validate();
            content = {viewPort_->actualWidth(), viewPort_->actualHeight()};
        }
    };
    measureContent();
    setMeasuredSize(content.x + padsX, content.y + padsY);

    // Once the window's size is known, the content takes it and the part in view.
    request.visibleWidth = viewWidth();
    request.visibleHeight = viewHeight();
    measureContent();
    content_ = content;
    max_ = {horizontalPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0f, content.x - viewWidth()),
            verticalPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0f, content.y - viewHeight())};
    // During a drag or a movement the position may lie beyond an edge, and clamping it here would
    // undo the stretch.
    if (!dragging_ && movement_ == Movement::None) {
        moveTo(clamped(position_));
    }
    // If content shrinks from 500 to 300 in a window of 200, the range becomes 100 and a position
    // of 250 is clamped to 100; the content must then be told which part is in view.
    if (viewPort_ && port_ && request.scroll != position_) {
        request.scroll = position_;
        measureContent();
    }

    window_->setPosition(paddingLeft_, paddingTop_);
    window_->setClipRect(Rect{0, 0, viewWidth(), viewHeight()});
    if (viewPort_) {
        viewPort_->setPosition(-position_.x, -position_.y);
    }
    if (background_) {
        background_->setPosition(0, 0);
        layout_item::setWidth(*background_, actualWidth());
        layout_item::setHeight(*background_, actualHeight());
    }
    placeScrollBars();
}

void Scroller::placeScrollBars() {
    const float viewW = viewWidth(), viewH = viewHeight();
    const bool showY = showsBar_ && max_.y > 0 && content_.y > 0;
    verticalBar_->setVisible(showY);
    if (showY) {
        // The bar is to the view as the view is to the content: 200 of 800 gives a length of 50,
        // and at position 300 of 600 it starts at (200 - 50) * 0.5 = 75. The minimum keeps it
        // visible beside very long content.
        const float length = std::max(shortestBar, viewH * viewH / content_.y);
        // A stretched position lies outside the range; the clamp holds the bar at its end
        // meanwhile.
        const float share = std::clamp(position_.y / max_.y, 0.0f, 1.0f);
        verticalBar_->setSize(barThickness, length);
        verticalBar_->setPosition(paddingLeft_ + viewW - barThickness - barInset,
                                  paddingTop_ + (viewH - length) * share);
    }
    const bool showX = showsBar_ && max_.x > 0 && content_.x > 0;
    horizontalBar_->setVisible(showX);
    if (showX) {
        const float length = std::max(shortestBar, viewW * viewW / content_.x);
        const float share = std::clamp(position_.x / max_.x, 0.0f, 1.0f);
        horizontalBar_->setSize(length, barThickness);
        horizontalBar_->setPosition(paddingLeft_ + (viewW - length) * share,
                                    paddingTop_ + viewH - barThickness - barInset);
    }
}

void Scroller::dispose() {
    // The table outlives the scroller. A later scroller could get the same address and be taken
    // for the owner of an old claim.
    std::erase_if(claimedTouches(), [this](const auto& claim) { return claim.second == this; });
    if (ticker_) {
        AnimationClock::shared().remove(ticker_.get());
        ticker_->owner = nullptr;
    }
    Control::dispose();
}

} // namespace tovik
