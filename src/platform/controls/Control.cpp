/*
 * Runs the life of a control: first entry to the stage initialises it, setters mark parts invalid
 * and queue it, and validation clears the marks through one call of draw(). The size takes a
 * shorter path, as setActualSize applies it at once, moves the clip, raises RESIZE and tells the
 * nearest control above. Changes made while draw() runs are kept apart and start another pass.
 * Before initialisation marks only pile up, and off the stage the control is not queued, so
 * addedToStage catches up on both.
 */
#include "platform/controls/Control.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Theme.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/DisplayEvents.h"

namespace tovik {
namespace {

float clampSize(float size, float low, float high) {
    // The maximum loses against the minimum, as a control can shrink no further than that.
    return std::max(low, std::min(size, high));
}

} // namespace

Control::~Control() = default;

void Control::created() {
    Sprite::created();
    addEventListener(display_events::ADDED_TO_STAGE, this, &Control::addedToStage);
}

float Control::width() const {
    // Reading the size inside the control's own draw() gives the current value, as validating
    // there would recurse. The cast is needed because a const getter may have to bring the control
    // up to date.
    if (invalid_ != Invalidation::None && initialized_ && !validating_) {
        const_cast<Control*>(this)->validate();
    }
    return actualWidth_ * std::abs(scaleX());
}

float Control::height() const {
    if (invalid_ != Invalidation::None && initialized_ && !validating_) {
        const_cast<Control*>(this)->validate();
    }
    return actualHeight_ * std::abs(scaleY());
}

void Control::setWidth(float width) {
    if (std::isnan(width)) {
        // Dropping the given width leaves the actual width as it was until a later draw() measures
        // again.
        if (explicitWidth_) {
            explicitWidth_.reset();
            invalidate(Invalidation::Size);
        }
        return;
    }
    if (explicitWidth_ == width) {
        return;
    }
    // The unclamped request is kept, so that a later change of the minimum or maximum can be
    // applied to it afresh by setMeasuredSize. The clamped size takes effect right away, without
    // waiting for validation.
    explicitWidth_ = width;
    setActualSize(clampSize(width, minWidth_, maxWidth_), actualHeight_);
    invalidate(Invalidation::Size);
}

void Control::setHeight(float height) {
    if (std::isnan(height)) {
        if (explicitHeight_) {
            explicitHeight_.reset();
            invalidate(Invalidation::Size);
        }
        return;
    }
    if (explicitHeight_ == height) {
        return;
    }
    explicitHeight_ = height;
    setActualSize(actualWidth_, clampSize(height, minHeight_, maxHeight_));
    invalidate(Invalidation::Size);
}

void Control::setSize(float width, float height) {
    setWidth(width);
    setHeight(height);
}

void Control::setMinWidth(float width) {
    width = std::isnan(width) ? 0 : width;
    if (minWidth_ != width) {
        minWidth_ = width;
        invalidate(Invalidation::Size);
    }
}

void Control::setMinHeight(float height) {
    height = std::isnan(height) ? 0 : height;
    if (minHeight_ != height) {
        minHeight_ = height;
        invalidate(Invalidation::Size);
    }
}

void Control::setMaxWidth(float width) {
    width = std::isnan(width) ? unbounded : width;
    if (maxWidth_ != width) {
        maxWidth_ = width;
        invalidate(Invalidation::Size);
    }
}

void Control::setMaxHeight(float height) {
    height = std::isnan(height) ? unbounded : height;
    if (maxHeight_ != height) {
        maxHeight_ = height;
        invalidate(Invalidation::Size);
    }
}

void Control::setLayoutData(std::optional<LayoutData> data) {
    if (layoutData_ == data) {
        return;
    }
    layoutData_ = data;
    notifyParentLayout();
}

void Control::setIncludeInLayout(bool include) {
    if (includeInLayout_ == include) {
        return;
    }
    // The parent hears of both directions, since leaving the layout moves the siblings as much as
    // joining it does.
    includeInLayout_ = include;
    notifyParentLayout();
}

void Control::setClipContent(bool clip) {
    if (clipContent_ == clip) {
        return;
    }
    clipContent_ = clip;
    if (clip) {
        updateClip();
    } else {
        setClipRect(std::nullopt);
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        invalidate(Invalidation::State);
    }
}

void Control::setStyleName(std::string name) {
    // Only stored, with no invalidation: the theme is applied once, in initializeNow, so the name
    // belongs before the first entry to the stage.
    styleName_ = std::move(name);
}

void Control::invalidate(Invalidation parts) {
    if (isDisposed() || parts == Invalidation::None) {
        return;
    }
    if (validating_) {
        // The marks of the running pass must stay as they were when it began, because draw() asks
        // isInvalid about them; new ones wait in delayed_.
        delayed_ = delayed_ | parts;
    } else {
        invalid_ = invalid_ | parts;
    }
    setRequiresRedraw();
    enqueue();
}

bool Control::isInvalid(Invalidation parts) const {
    return (invalid_ & parts) != Invalidation::None;
}

void Control::validate() {
    if (isDisposed() || !initialized_ || validating_ || invalid_ == Invalidation::None) {
        return;
    }
    // Ends the pass in its destructor, so validating_ is reset even when draw() throws. Otherwise
    // the control would never validate again. The delayed marks replace the finished ones here.
    struct Pass {
        Control& control;
        explicit Pass(Control& c) : control(c) { control.validating_ = true; }
        ~Pass() {
            control.validating_ = false;
            control.invalid_ = control.delayed_;
            control.delayed_ = Invalidation::None;
        }
    };
    {
        const Pass pass(*this);
        draw();
    }
    if (invalid_ != Invalidation::None) {
        enqueue();
    }
    if (!created_) {
        // Set before the event goes out, so a listener that validates the control again cannot
        // raise it a second time.
        created_ = true;
        dispatchEventWith(control_events::CREATION_COMPLETE);
    }
}

bool Control::setMeasuredSize(float width, float height) {
    // A given size replaces the measured one, then the limits apply: measured 120, given 300 and
    // maximum 200 make 200.
    const float w = clampSize(explicitWidth_.value_or(width), minWidth_, maxWidth_);
    const float h = clampSize(explicitHeight_.value_or(height), minHeight_, maxHeight_);
    return setActualSize(w, h);
}

bool Control::setActualSize(float width, float height) {
    // Stopping at an unchanged size keeps parent and child from notifying each other without end
    // once the layout has settled.
    if (actualWidth_ == width && actualHeight_ == height) {
        return false;
    }
    actualWidth_ = width;
    actualHeight_ = height;
    // The size and clip are in place before the event, so listeners already see the new state.
    updateClip();
    setRequiresRedraw();
    dispatchEventWith(control_events::RESIZE);
    if (includeInLayout_) {
        notifyParentLayout();
    }
    return true;
}

void Control::childLayoutChanged(Control&) {}

Control* Control::controlAbove() const {
    // Plain containers between pass the news on: their own size changed with it.
    for (DisplayObjectContainer* node = parent(); node != nullptr; node = node->parent()) {
        if (auto* control = dynamic_cast<Control*>(node)) {
            return control;
        }
    }
    return nullptr;
}

void Control::notifyParentLayout() {
    if (Control* above = controlAbove()) {
        above->childLayoutChanged(*this);
    }
}

void Control::updateClip() {
    if (clipContent_) {
        setClipRect(Rect{0, 0, actualWidth_, actualHeight_});
    }
}

void Control::addedToStage() {
    if (!initialized_) {
        initializeNow();
    }
    // Changes made off the stage were marked but not queued, as enqueue asks for the stage; they
    // are queued now.
    if (invalid_ != Invalidation::None) {
        enqueue();
    }
}

void Control::initializeNow() {
    if (const auto& theme = Theme::current()) {
        theme->apply(*this);
    }
    initialize();
    // Set only after the theme and initialize() are done: whatever they change is just marked, and
    // all of it goes into the first validation.
    initialized_ = true;
    dispatchEventWith(control_events::INITIALIZE);
}

void Control::enqueue() {
    if (initialized_ && !queued_ && isOnStage()) {
        ValidationQueue::shared().add(*this);
    }
}

Rect Control::bounds(const DisplayObject* targetSpace) const {
    // Uses the size as last set and does not validate, unlike width() and height().
    const Rect own = transformationMatrixTo(targetSpace).applyToRect({0, 0, actualWidth_, actualHeight_});
    if (numChildren() == 0) {
        return own;
    }
    return own.united(Sprite::bounds(targetSpace));
}

void Control::render(Painter& painter) {
    // Catches a control still invalid when it is drawn; with nothing out of date this returns at
    // once.
    validate();
    Sprite::render(painter);
}

void Control::dispose() {
    Sprite::dispose();
}

} // namespace tovik
