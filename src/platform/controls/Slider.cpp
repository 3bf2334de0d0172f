/*
 * Turns touches along a track into a value between two limits and places the track, fill and thumb
 * to show it. Touches go through valueAt() and snapped() to setValueInternal(), which the setters
 * use as well; it stores the value and asks for a redraw, and draw() does the reverse sum from
 * value to thumb position. During a drag, changes are either announced as they happen or held back
 * and announced once at the end.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Layout.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"

namespace tovik {

void Slider::created() {
    Control::created();
    addEventListener(input_events::TOUCH, this, &Slider::touched);
}

// Steps count from minimum_, which may be the larger limit. With limits 0 and 10 and a step of 4,
// the value 10 rounds to 3 steps, or 12, and the second clamp brings it back to 10; so the far
// limit can be reached even off the step grid.
float Slider::snapped(float value) const {
    const double low = std::min(minimum_, maximum_), high = std::max(minimum_, maximum_);
    double v = std::clamp(static_cast<double>(value), low, high);
    if (step_ > 0) {
        v = minimum_ + std::round((v - minimum_) / step_) * step_;
        v = std::clamp(v, low, high);
    }
    return static_cast<float>(v);
}

// Without announce the change is only noted, and touched() sends one CHANGE when the drag ends.
void Slider::setValueInternal(float value, bool announce) {
    if (value == value_) {
        return;
    }
    value_ = value;
    invalidate(Invalidation::Data);
    if (announce) {
        dispatchEventWith(control_events::CHANGE);
    } else {
        changedWhileDragging_ = true;
    }
}

void Slider::setValue(float value) {
    if (!std::isnan(value)) {
        setValueInternal(snapped(value), true);
    }
}

void Slider::setMinimum(float minimum) {
    if (!std::isnan(minimum) && minimum != minimum_) {
        minimum_ = minimum;
        invalidate(Invalidation::Data);
        // The old value may lie outside the new limits or off the steps now counted from the new
        // minimum.
        setValueInternal(snapped(value_), true);
    }
}

void Slider::setMaximum(float maximum) {
    if (!std::isnan(maximum) && maximum != maximum_) {
        maximum_ = maximum;
        invalidate(Invalidation::Data);
        setValueInternal(snapped(value_), true);
    }
}

void Slider::setStep(float step) {
    if (!std::isnan(step) && step != step_) {
        // A negative step becomes 0, which turns the rounding in snapped() off.
        step_ = std::max(0.0f, step);
        setValueInternal(snapped(value_), true);
    }
}

void Slider::swap(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin, Point& natural,
                  int index) {
    if (slot == skin) {
        return;
    }
    if (slot && slot->parent() == this) {
        removeChild(slot.get());
    }
    slot = std::move(skin);
    if (slot) {
        // Taken before draw() stretches the skin, since later its width no longer tells the
        // natural size.
        natural = {slot->width(), slot->height()};
        slot->setTouchable(false);
        // setThumbSkin() counts the children before the old skin is removed, so the index can be
        // one too high by now.
        addChildAt(slot, std::min(index, numChildren()));
    }
    invalidate(Invalidation::Skin);
}

void Slider::setTrackSkin(std::shared_ptr<DisplayObject> skin) {
    swap(track_, std::move(skin), trackNatural_, 0);
}

void Slider::setFillSkin(std::shared_ptr<DisplayObject> skin) {
    swap(fill_, std::move(skin), fillNatural_, track_ ? 1 : 0);
}

void Slider::setThumbSkin(std::shared_ptr<DisplayObject> skin) {
    swap(thumb_, std::move(skin), thumbNatural_, numChildren());
}

void Slider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) {
        // Forgets the touch, so that its later moves do not change the value once the slider is
        // enabled again.
        touchId_ = -1;
    }
}

DisplayObject* Slider::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

// The thumb's centre travels from half a thumb inside one end to half a thumb inside the other.
// With a width of 220 and a thumb of 20, x = 110 gives (110 - 10) / 200 = 0.5, the middle of the
// range.
float Slider::valueAt(float x) const {
    const float travel = actualWidth() - thumbNatural_.x;
    const float share = travel > 0 ? std::clamp((x - thumbNatural_.x / 2) / travel, 0.0f, 1.0f) : 0.0f;
    return snapped(minimum_ + share * (maximum_ - minimum_));
}

void Slider::touched(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (touches == nullptr || !isEnabled()) {
        return;
    }
    if (touchId_ < 0) {
        const Touch* began = touches->touch(*this, TouchPhase::Began);
        if (began == nullptr) {
            return;
        }
        // Brings the layout up to date first, because the thumb's rectangle is read below.
        validate();
        touchId_ = began->id();
        changedWhileDragging_ = false;
        const float x = began->location(*this).x;
        const Rect thumb = thumb_ ? layout_item::rectOf(*thumb_) : Rect{};
        const bool onThumb = thumb_ && x >= thumb.x && x < thumb.right();
        // Keeps the thumb from jumping: grabbed 5 right of its centre, it stays 5 behind the
        // finger. A touch beside the thumb has no offset and brings the centre under the finger.
        grabOffset_ = onThumb ? x - (thumb.x + thumb.width / 2) : 0;
        dispatchEventWith(slider_events::DRAG_START);
        if (!onThumb) {
            setValueInternal(valueAt(x), liveDragging_);
        }
        return;
    }
    const Touch* touch = touches->touch(*this, std::nullopt, touchId_);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase() == TouchPhase::Moved) {
        setValueInternal(valueAt(touch->location(*this).x - grabOffset_), liveDragging_);
    } else if (touch->phase() == TouchPhase::Ended) {
        touchId_ = -1;
        dispatchEventWith(slider_events::DRAG_END);
        // Set only when changes were held back, so a live drag sends no extra CHANGE here.
        if (changedWhileDragging_) {
            changedWhileDragging_ = false;
            dispatchEventWith(control_events::CHANGE);
        }
    }
}

void Slider::draw() {
    setMeasuredSize(std::max(trackNatural_.x, thumbNatural_.x), std::max(trackNatural_.y, thumbNatural_.y));
    const float width = actualWidth(), height = actualHeight();
    const float range = maximum_ - minimum_;
    // Works for reversed limits too: from 100 to 0, the value 75 gives -25 / -100 = 0.25. Equal
    // limits put the thumb at the left.
    const float share = range != 0 ? std::clamp((value_ - minimum_) / range, 0.0f, 1.0f) : 0.0f;
    const float thumbLeft = share * std::max(0.0f, width - thumbNatural_.x);
    if (track_) {
        layout_item::setWidth(*track_, width);
        layout_item::moveTo(*track_, 0, (height - trackNatural_.y) / 2);
    }
    if (fill_) {
        // The fill ends under the thumb's centre.
        layout_item::setWidth(*fill_, thumbLeft + thumbNatural_.x / 2);
        layout_item::moveTo(*fill_, 0, (height - fillNatural_.y) / 2);
    }
    if (thumb_) {
        layout_item::moveTo(*thumb_, thumbLeft, (height - thumbNatural_.y) / 2);
    }
}

} // namespace tovik
