/*
 * Turns finger drags, knob drags, rail taps and coasting frames into steps of a clipped list.
 * Drags and setScrollPercent record a whole-point step in deltaY_ and hand it to stepRect, which
 * checks both ends before moveBy shifts the container and its clip window; coasting frames reuse
 * the last recorded step. reflectSlider then derives the knob and rail from the new position. A
 * positive step moves the content down, toward its start. created() has to run before the size
 * setters, since they use the knob and rail it makes.
 */
#include "ui/extension/ScrollContainer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/AnimationClock.h"
#include "ui/extension/Scale3Image.h"
#include "ui/view/UIFactory.h"

namespace tovik::extension {
namespace {

// Cuts toward zero, so steps in both directions shrink alike: 2.7 gives 2 and -2.7 gives -2. The
// value must be a number that fits 32 bits, as the cast is undefined for NaN or anything larger.
std::int32_t whole(double value) {
    return static_cast<std::int32_t>(std::trunc(value));
}

std::shared_ptr<Texture> textureOr(const std::string& name, int width, int height) {
    if (auto texture = UIFactory::inst().getTexture(name)) {
        return texture;
    }
    // Without the skin's texture the slider is a pale bar of its usual size.
    PixelImage pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
    return Texture::fromPixels(std::move(pixels));
}

} // namespace

ScrollContainer::ScrollContainer(bool needSlider, std::string sliderTexture, std::string railTexture)
    : needSlider_(needSlider), sliderTexture_(std::move(sliderTexture)), railTexture_(std::move(railTexture)) {}

void ScrollContainer::created() {
    Sprite::created();
    setClipRect(clip_);
    addEventListener(input_events::TOUCH, this, &ScrollContainer::touched);
    // The knob and rail are not added as children here: children() feeds fullHeight() and
    // visibleHeight(), and children would also scroll away with the content. addedToStage() puts
    // them beside the container instead.
    slider_ = make<Image>(textureOr(sliderTexture_, 12, 24));
    slider_->alignPivotToCentre();
    slider_->addEventListener(input_events::TOUCH, this, &ScrollContainer::sliderTouched);
    rail_ = make<Scale3Image>(
        std::make_shared<Scale3Textures>(textureOr(railTexture_, 12, 10), 4, 1, Scale3Textures::DIRECTION_VERTICAL));
    rail_->setPivot(rail_->width() / 2, rail_->height() / 2);
    rail_->addEventListener(input_events::TOUCH, this, &ScrollContainer::railTouched);
    addEventListener(display_events::ADDED_TO_STAGE, this, &ScrollContainer::addedToStage);
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &ScrollContainer::removedFromStage);
    slider_->setVisible(false);
    rail_->setVisible(false);
}

void ScrollContainer::setWidth(float width) {
    clip_.width = width;
    setClipRect(clip_);
    placeSliderX();
    reflectSlider();
}

void ScrollContainer::setHeight(float height) {
    height_ = height;
    clip_.height = height;
    setClipRect(clip_);
    reflectSlider();
}

// Without a clip rect the offset is 0, as if nothing had scrolled.
float ScrollContainer::offset() const {
    return clipRect() ? clipRect()->y : 0;
}

// The content height has changed, so the knob's place and visibility are worked out again. A child
// that changes its height later is not noticed here; reflectSlider() has to be called for it.
DisplayObject& ScrollContainer::addContent(std::shared_ptr<DisplayObject> child) {
    DisplayObject& added = addChild(std::move(child));
    placeSliderX();
    reflectSlider();
    return added;
}

std::shared_ptr<DisplayObject> ScrollContainer::removeContent(DisplayObject* child, bool dispose) {
    auto removed = removeChild(child, dispose);
    reflectSlider();
    return removed;
}

float ScrollContainer::fullHeight() const {
    float bottom = 0;
    for (const auto& child : children()) {
        const Rect r = child->boundsInParent();
        bottom = std::max(bottom, r.y + r.height);
    }
    return bottom;
}

// The span from the highest to the lowest visible edge, so gaps between children count as covered.
// With the window at 150 to 250 and rows at 120 to 220 and 240 to 340, the clipped parts are 150
// to 220 and 240 to 250, which gives 100. It drops below the window's height once the content's
// end has risen above the window's bottom.
float ScrollContainer::visibleHeight() const {
    const Rect window = clipRect().value_or(clip_);
    float top = window.y + window.height, bottom = window.y;
    bool any = false;
    for (const auto& child : children()) {
        const Rect r = child->boundsInParent().intersection(window);
        if (r.isEmpty()) {
            continue;
        }
        top = any ? std::min(top, r.y) : r.y;
        bottom = any ? std::max(bottom, r.y + r.height) : r.y + r.height;
        any = true;
    }
    return any ? bottom - top : 0;
}

double ScrollContainer::scrollPercent() const {
    const float window = clipRect().value_or(clip_).height;
    const float content = fullHeight();
    // Content that fits has no scrollable range; returning here also keeps the division below from
    // a zero or negative divisor.
    if (content <= window) {
        return 0;
    }
    return std::clamp(static_cast<double>(offset()) / (content - window), 0.0, 1.0);
}

// Turns the fraction into a step from the present offset. With content 500, window 100 and offset
// 0, a percent of 0.5 gives the target 200 and the step -200. Cutting the step to whole points can
// stop just short of the target but does not pass it.
void ScrollContainer::setScrollPercent(double percent) {
    if (percent == scrollPercent()) {
        return;
    }
    percent = std::clamp(percent, 0.0, 1.0);
    const double content = fullHeight();
    const double window = std::isnan(height_) ? 0 : height_;
    const double target = content > window ? percent * (content - window) : 0;
    deltaY_ = -whole(target - offset());
    stepRect(deltaY_);
}

// The two shifts cancel out, so y() + offset() stays the same and the window keeps its place in
// the parent. A step of -200 from offset 0 moves the window to 200 inside the container and the
// container up by 200. Changing one without the other would make the window wander.
void ScrollContainer::moveBy(int step) {
    Rect window = clipRect().value_or(clip_);
    window.y -= static_cast<float>(step);
    setClipRect(window);
    setY(y() + static_cast<float>(step));
}

void ScrollContainer::stepRect(double gate) {
    // The offset this step would lead to; below zero means past the content's start.
    const float n = offset() - static_cast<float>(deltaY_);
    if (n < 0) {
        // With offset 6 and a drag step of 9, the step is shortened to 6 and the list lands on its
        // start. With a step of 12 the gate is over 10, so the list stays at 6.
        if (std::abs(gate) > 10) {
            reflectSlider();
            return;
        }
        deltaY_ = whole(offset());
        moveBy(deltaY_);
        stopCoasting();
        reflectSlider();
        return;
    }
    const float window = clipRect().value_or(clip_).height;
    // Looks at the window as it stands before the step. Only a negative gate is refused, so a list
    // at its end can still be pulled back down.
    if (visibleHeight() < window && gate < 0) {
        deltaY_ = whole(window - visibleHeight() - 1);
        stopCoasting();
        reflectSlider();
        return;
    }
    moveBy(deltaY_);
    reflectSlider();
}

void ScrollContainer::touched(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    if (touches == nullptr) {
        return;
    }
    if (const Touch* began = touches->touch(*this, TouchPhase::Began)) {
        lastTouchTime_ = static_cast<std::int32_t>(Clock::shared().runMs());
        // A new touch catches a list that is still coasting.
        stopCoasting();
        mouseDown_ = true;
        startDragY_ = whole(began->globalY());
        return;
    }
    // mouseDown_ ties moves and ends to a touch that began here; others are ignored.
    if (const Touch* moved = touches->touch(*this, TouchPhase::Moved); moved != nullptr && mouseDown_) {
        deltaY_ = whole(moved->globalY() - moved->previousGlobal().y);
        stepRect(deltaY_);
        return;
    }
    if (const Touch* ended = touches->touch(*this, TouchPhase::Ended); ended != nullptr && mouseDown_) {
        const auto now = static_cast<std::int32_t>(Clock::shared().runMs());
        // A touch that ends in the millisecond it began counts as lasting one.
        const double duration = std::max(1, now - lastTouchTime_);
        // Average speed of the whole drag in points per millisecond: 300 points upward in 200 ms
        // gives -1.5.
        inertion_ = (ended->globalY() - startDragY_) / duration;
        mouseDown_ = false;
        startCoasting();
    }
}

// The flag keeps the container on the clock at most once, however often coasting is started.
void ScrollContainer::startCoasting() {
    if (!coasting_) {
        coasting_ = true;
        AnimationClock::shared().add(std::static_pointer_cast<Animatable>(selfAs<ScrollContainer>()));
    }
}

void ScrollContainer::stopCoasting() {
    if (coasting_) {
        coasting_ = false;
        AnimationClock::shared().remove(this);
    }
}

void ScrollContainer::advanceTime(double) {
    if (!coasting_) {
        return;
    }
    // The speed is only the gate here; the distance moved per frame is deltaY_, left by the last
    // drag step. The speed sets how long it goes on: from 1.5 it takes 22 frames of 0.9 to fall to
    // 0.15 or less.
    stepRect(inertion_);
    inertion_ *= 0.9;
    if (std::abs(inertion_) <= 0.15) {
        inertion_ = 0;
        stopCoasting();
    }
}

// Both pivots are centred across, so x is a centre line. For a container at 0, 200 wide, with a
// knob 12 wide and no extra offset, it is 194, and the knob's right edge meets the window's.
void ScrollContainer::placeSliderX() {
    const float x = this->x() + clip_.width - slider_->width() / 2 + sliderHorizontalOffset_;
    slider_->setX(x);
    rail_->setX(x);
}

void ScrollContainer::setSliderHorizontalOffset(float offset) {
    sliderHorizontalOffset_ = offset;
    placeSliderX();
    reflectSlider();
}

void ScrollContainer::reflectSlider() {
    const float content = fullHeight();
    // y() falls as the list scrolls, and the content term makes up for it. With content 500,
    // window 100 and a container that started at 0, half way gives -200 + 250 = 50, the middle of
    // the window. The rail's y() + offset() does not change with scrolling.
    slider_->setY(y() + static_cast<float>(content * scrollPercent()));
    rail_->setY(y() + offset());
    if (!std::isnan(height_)) {
        rail_->setHeight(height_);
    }
    const float window = clipRect().value_or(clip_).height;
    const bool shown = window <= content && needSlider_;
    slider_->setVisible(shown);
    rail_->setVisible(shown);
}

void ScrollContainer::sliderTouched(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    if (touches == nullptr || parent() == nullptr) {
        return;
    }
    if (const Touch* began = touches->touch(*slider_, TouchPhase::Began)) {
        // Remembers where the knob was gripped, in the parent's space, so that it does not jump to
        // the finger on the first move.
        touchSliderOffsetY_ = whole(began->location(*parent()).y - slider_->y());
    } else if (const Touch* moved = touches->touch(*slider_, TouchPhase::Moved)) {
        // Solves reflectSlider()'s knob formula for the percent, using the container's current
        // y().
        const float content = fullHeight();
        if (content > 0) {
            setScrollPercent((moved->location(*parent()).y - touchSliderOffsetY_ - y()) / content);
        }
    }
}

void ScrollContainer::railTouched(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    if (touches == nullptr || parent() == nullptr) {
        return;
    }
    if (const Touch* began = touches->touch(*rail_, TouchPhase::Began); began != nullptr && rail_->height() > 0) {
        setScrollPercent((began->location(*parent()).y - rail_->y()) / rail_->height());
    }
}

void ScrollContainer::addedToStage() {
    if (DisplayObjectContainer* owner = parent()) {
        // The rail goes in first so that the knob is drawn over it.
        owner->addChild(rail_);
        owner->addChild(slider_);
        placeSliderX();
        reflectSlider();
    }
}

void ScrollContainer::removedFromStage() {
    // Taken out but not disposed, so that addedToStage() can put the same objects back.
    rail_->removeFromParent();
    slider_->removeFromParent();
}

void ScrollContainer::dispose() {
    // Leaves the clock first, so that no later frame steps a disposed container. The knob and rail
    // are disposed by hand because they belong to the parent's child list, not to this one.
    stopCoasting();
    rail_->removeFromParent(true);
    slider_->removeFromParent(true);
    Sprite::dispose();
}

} // namespace tovik::extension
