/*
 * Turns touches and hovering into a button state, and the state into a skin, a label format and a
 * layout. The listeners follow one touch at a time by its id and change the state; setters and
 * state changes only mark the control invalid, and draw() later picks the skin, measures the
 * content and places everything. Skins live in slots by state, while a separate list holds each
 * distinct skin once with its natural size, so one object can fill several slots. Every change of
 * a slot has to go through adopt and release to keep that list and the children in step.
 */
#include "platform/controls/Button.h"

#include <algorithm>

#include "platform/controls/Layout.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

// The enum's values serve as indexes into the skin arrays, which have four places; a new state
// needs larger arrays as well.
std::size_t slot(ButtonState state) {
    return static_cast<std::size_t>(state);
}

} // namespace

const char* buttonStateName(ButtonState state) {
    switch (state) {
    case ButtonState::Up:
        return "up";
    case ButtonState::Down:
        return "down";
    case ButtonState::Hover:
        return "hover";
    case ButtonState::Disabled:
        return "disabled";
    }
    return "up";
}

// Touch, hover and claim events are connected only here, so a subclass that overrides this must
// call it or the button won't react to them.
void Button::created() {
    Control::created();
    addEventListener(input_events::TOUCH, this, &Button::touched);
    addEventListener(input_events::HOVER_ENTER, this, &Button::hoverEntered);
    addEventListener(input_events::HOVER_LEAVE, this, &Button::hoverLeft);
    addEventListener(control_events::TOUCH_CLAIMED, this, &Button::touchClaimed);
}

const std::shared_ptr<DisplayObject>& Button::skin(ButtonState state) const {
    return skins_[slot(state)];
}

// The new skin goes into its slot before the old one is released, because release() looks through
// the slots to see whether the old one is still needed. Setting the same skin again is therefore
// harmless: it is found in use and stays. The other skin setters work the same way.
void Button::setDefaultSkin(std::shared_ptr<DisplayObject> skin) {
    std::shared_ptr<DisplayObject> old = std::exchange(defaultSkin_, std::move(skin));
    adopt(defaultSkin_);
    release(old);
}

void Button::setSkin(ButtonState state, std::shared_ptr<DisplayObject> skin) {
    std::shared_ptr<DisplayObject> old = std::exchange(skins_[slot(state)], std::move(skin));
    adopt(skins_[slot(state)]);
    release(old);
}

void Button::setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin) {
    std::shared_ptr<DisplayObject> old = std::exchange(defaultSelectedSkin_, std::move(skin));
    adopt(defaultSelectedSkin_);
    release(old);
}

void Button::setSelectedSkin(ButtonState state, std::shared_ptr<DisplayObject> skin) {
    std::shared_ptr<DisplayObject> old = std::exchange(selectedSkins_[slot(state)], std::move(skin));
    adopt(selectedSkins_[slot(state)]);
    release(old);
}

bool Button::hasSkin() const {
    return !known_.empty();
}

// Takes in a skin on its first use; one that already fills another slot isn't added twice. It
// stays hidden until draw() chooses it.
void Button::adopt(const std::shared_ptr<DisplayObject>& skin) {
    if (skin && std::none_of(known_.begin(), known_.end(), [&](const SkinEntry& e) { return e.skin == skin; })) {
        std::optional<Point> natural;
        // A plain object's size is noted now, before draw() stretches it to the button. A control
        // may not have been measured yet, so its size stays empty until naturalSize() asks for it.
        if (dynamic_cast<Control*>(skin.get()) == nullptr) {
            natural = Point{skin->width(), skin->height()};
        }
        known_.push_back({skin, natural});
        skin->setVisible(false);
        // Skins lie below the label and the icon, in the order they came.
        addChildAt(skin, static_cast<int>(known_.size()) - 1);
    }
    invalidate(Invalidation::Skin);
}

// Lets a skin go only when no slot holds it any more, so clearing the "down" skin keeps an object
// that is also the default one.
void Button::release(const std::shared_ptr<DisplayObject>& old) {
    if (!old) {
        return;
    }
    const auto stillUsed = [&](const std::shared_ptr<DisplayObject>& s) { return s == old; };
    if (defaultSkin_ == old || defaultSelectedSkin_ == old || std::any_of(skins_.begin(), skins_.end(), stillUsed) ||
        std::any_of(selectedSkins_.begin(), selectedSkins_.end(), stillUsed)) {
        return;
    }
    std::erase_if(known_, [&](const SkinEntry& e) { return e.skin == old; });
    // The skin may have been put under another parent in the meantime, and then it is not ours to
    // remove.
    if (old->parent() == this) {
        removeChild(old.get());
    }
}

// With a default selected skin and an unselected "down" skin, a selected button held down shows
// the default selected one: all selected skins come before the unselected ones. The result refers
// to a member and may hold null.
const std::shared_ptr<DisplayObject>& Button::skinFor(ButtonState state, bool selected) const {
    if (selected) {
        if (const auto& own = selectedSkins_[slot(state)]) {
            return own;
        }
        if (defaultSelectedSkin_) {
            return defaultSelectedSkin_;
        }
    }
    if (const auto& own = skins_[slot(state)]) {
        return own;
    }
    return defaultSkin_;
}

DisplayObject* Button::currentSkin() const {
    return skinFor(state_, selected_).get();
}

void Button::setLabel(std::string label) {
    if (label_ != label) {
        label_ = std::move(label);
        invalidate(Invalidation::Data);
    }
}

void Button::setLabelFormat(TextFormat format) {
    labelFormat_ = std::move(format);
    invalidate(Invalidation::Styles);
}

void Button::setDisabledLabelFormat(std::optional<TextFormat> format) {
    disabledLabelFormat_ = std::move(format);
    invalidate(Invalidation::Styles);
}

void Button::setSelectedLabelFormat(std::optional<TextFormat> format) {
    selectedLabelFormat_ = std::move(format);
    invalidate(Invalidation::Styles);
}

void Button::setLabelFilters(std::vector<BitmapFilter> filters) {
    labelFilters_ = std::move(filters);
    invalidate(Invalidation::Styles);
}

// The old icon is detached only if it is still a child here. The new one goes on top of the
// children and takes no touches itself, and a null icon just removes the old.
void Button::setIcon(std::shared_ptr<DisplayObject> icon) {
    if (icon_ == icon) {
        return;
    }
    if (icon_ && icon_->parent() == this) {
        removeChild(icon_.get());
    }
    icon_ = std::move(icon);
    if (icon_) {
        icon_->setTouchable(false);
        addChild(icon_);
    }
    invalidate(Invalidation::Skin);
}

void Button::setIconPosition(IconPosition position) {
    iconPosition_ = position;
    invalidate(Invalidation::Layout);
}

void Button::setHorizontalAlign(HorizontalLayoutAlign align) {
    horizontalAlign_ = align;
    invalidate(Invalidation::Layout);
}

void Button::setGap(float gap) {
    gap_ = gap;
    invalidate(Invalidation::Layout);
}

void Button::setPadding(float padding) {
    setPaddings(padding, padding, padding, padding);
}

void Button::setPaddings(float top, float right, float bottom, float left) {
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    paddingLeft_ = left;
    invalidate(Invalidation::Layout);
}

void Button::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    // Set before the event, so that listeners already read the new selection.
    selected_ = selected;
    invalidate(Invalidation::Selected);
    dispatchEventWith(control_events::CHANGE);
}

void Button::setEnabled(bool enabled) {
    if (enabled == isEnabled()) {
        return;
    }
    Control::setEnabled(enabled);
    // Forgets a press in progress, so that the end of that touch no longer triggers anything.
    // Hovering is tracked while disabled too, so enabling the button under the mouse goes straight
    // to Hover.
    touchId_ = -1;
    setState(enabled ? (hovered_ ? ButtonState::Hover : ButtonState::Up) : ButtonState::Disabled);
}

// Setting the current state again does nothing, so the touch handler can call this on every move
// without a flood of events.
void Button::setState(ButtonState state) {
    if (state_ == state) {
        return;
    }
    state_ = state;
    invalidate(Invalidation::State);
    dispatchEventWith(button_events::STATE_CHANGE, false, buttonStateName(state));
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (Rect{0, 0, actualWidth(), actualHeight()}.contains(local)) {
        return this;
    }
    // Children may reach beyond the button's own rectangle; a hit on one of them counts as a hit
    // on the button, so touch code never has to deal with the label or a skin.
    return Control::hitTest(local) != nullptr ? this : nullptr;
}

// Asks for the topmost object at the point instead of testing the rectangle, so a popup lying over
// the button makes this false. Without an input processor or a stage nothing is hit.
bool Button::isOver(Point global) const {
    const DisplayObject* hit = nullptr;
    if (const InputProcessor* input = InputProcessor::of(*this)) {
        hit = input->hitTest(global);
    } else if (Stage* s = stage()) {
        hit = s->hitTest(global);
    }
    return hit != nullptr && contains(hit);
}

void Button::touched(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (touches == nullptr || !isEnabled()) {
        return;
    }
    // A touch id of -1 means no press is going on. Once a touch has begun, only that one is
    // followed, and a second finger is ignored until it ends.
    if (touchId_ < 0) {
        if (const Touch* began = touches->touch(*this, TouchPhase::Began)) {
            touchId_ = began->id();
            setState(ButtonState::Down);
        }
        return;
    }
    const Touch* touch = touches->touch(*this, std::nullopt, touchId_);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase() == TouchPhase::Moved) {
        // Leaving the button doesn't end the press: sliding back shows Down again, and only the
        // place where the touch ends decides.
        setState(isOver(touch->global()) ? ButtonState::Down : ButtonState::Up);
    } else if (touch->phase() == TouchPhase::Ended) {
        // The id is cleared and the outcome worked out before any event goes out, so listeners
        // find the press already over and can't alter whether it counted.
        touchId_ = -1;
        const bool pressed = !touch->cancelled() && isOver(touch->global());
        setState(hovered_ ? ButtonState::Hover : ButtonState::Up);
        if (pressed) {
            trigger();
        }
    }
}

void Button::hoverEntered() {
    hovered_ = true;
    if (!isEnabled()) {
        return;
    }
    // During a press the touch decides the state; the hover is only remembered and shown when the
    // touch ends.
    if (touchId_ < 0) {
        setState(ButtonState::Hover);
    }
    if (handCursor_) {
        if (InputProcessor* input = InputProcessor::of(*this)) {
            input->setCursor(Cursor::Hand);
        }
    }
}

void Button::hoverLeft() {
    hovered_ = false;
    if (isEnabled() && touchId_ < 0) {
        setState(ButtonState::Up);
    }
    // Runs for a disabled button as well, since it may have been disabled after the hand was
    // shown, which would otherwise stay.
    if (handCursor_) {
        if (InputProcessor* input = InputProcessor::of(*this)) {
            input->setCursor(Cursor::Arrow);
        }
    }
}

void Button::touchClaimed(Event& event) {
    // The event carries the id of the claimed touch. Data that isn't a number reads as -1, which
    // can't match an id of 0 or more. The press ends here without trigger().
    if (touchId_ >= 0 && event.data().numberOr(-1) == touchId_) {
        touchId_ = -1;
        setState(hovered_ ? ButtonState::Hover : ButtonState::Up);
    }
}

void Button::trigger() {
    // A listener for the selection change may drop the last outside reference to the button; this
    // one keeps it alive until the second event is out.
    const auto keep = shared_from_this();
    if (toggle_) {
        setSelected(!selected_);
    }
    dispatchEventWith(control_events::TRIGGERED);
}

Point Button::naturalSize(SkinEntry& entry) {
    if (!entry.natural) {
        // The cast relies on adopt(), which leaves the size empty only for skins that are
        // controls.
        auto* control = static_cast<Control*>(entry.skin.get());
        control->validate();
        // A skin control measures itself once; after that the button gives it its size.
        entry.natural = Point{control->width(), control->height()};
    }
    return *entry.natural;
}

// The sprite is made with the first text that isn't empty, and is later hidden, not removed, when
// the label becomes empty.
void Button::refreshLabel() {
    if (label_.empty()) {
        if (labelSprite_) {
            labelSprite_->setVisible(false);
        }
        return;
    }
    if (!labelSprite_) {
        labelSprite_ = make<TextSprite>();
        labelSprite_->setTouchable(false);
        labelSprite_->setWordWrap(false);
        addChild(labelSprite_);
    }
    labelSprite_->setVisible(true);
    labelSprite_->setText(label_);
    // The disabled format comes before the selected one. A button that is both, but has no
    // disabled format, uses the selected format if there is one.
    labelSprite_->setFormat(!isEnabled() && disabledLabelFormat_ ? *disabledLabelFormat_
                            : selected_ && selectedLabelFormat_  ? *selectedLabelFormat_
                                                                 : labelFormat_);
    labelSprite_->setFilters(labelFilters_);
    labelSprite_->setBoxSize(std::nullopt, std::nullopt);
}

// The order counts: the label is refreshed first because its size is part of the content, and the
// measured size is set before the actual size is read to stretch the skin and place the content.
void Button::draw() {
    refreshLabel();
    const std::shared_ptr<DisplayObject>& shown = skinFor(state_, selected_);
    Point skinNatural;
    for (SkinEntry& entry : known_) {
        entry.skin->setVisible(entry.skin == shown);
        if (entry.skin == shown) {
            skinNatural = naturalSize(entry);
        }
    }

    const bool hasLabel = labelSprite_ && labelSprite_->visible();
    const Point labelSize = hasLabel ? Point{labelSprite_->textWidth(), labelSprite_->textHeight()} : Point{};
    Point iconSize;
    if (icon_) {
        layout_item::validate(*icon_);
        const Rect r = layout_item::rectOf(*icon_);
        iconSize = {r.width, r.height};
    }
    const bool sideBySide = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
    // The gap counts only when there are both a label and an icon, so either one alone is placed
    // without a stray offset.
    const float between = hasLabel && icon_ ? gap_ : 0;
    const Point content = sideBySide ? Point{iconSize.x + between + labelSize.x, std::max(iconSize.y, labelSize.y)}
                                     : Point{std::max(iconSize.x, labelSize.x), iconSize.y + between + labelSize.y};
    // Uses the skin's natural size, not its present one: the skin is stretched to the button
    // below, and measuring that would keep the button from ever shrinking. An icon 20 wide, gap 4
    // and label 60 wide make 84, or 104 with paddings of 10, which wins over a skin 80 wide.
    setMeasuredSize(std::max(skinNatural.x, content.x + paddingLeft_ + paddingRight_),
                    std::max(skinNatural.y, content.y + paddingTop_ + paddingBottom_));

    if (shown) {
        shown->setPosition(0, 0);
        layout_item::setWidth(*shown, actualWidth());
        layout_item::setHeight(*shown, actualHeight());
    }
    // The content stands in the room within the paddings: across by the alignment, centred down.
    const float roomW = actualWidth() - paddingLeft_ - paddingRight_;
    const float roomH = actualHeight() - paddingTop_ - paddingBottom_;
    // The part of the free room that goes to the left of the content; Justify is treated as
    // centred. In a button 200 wide with paddings of 10, content 84 wide leaves 96 free, so
    // centred it starts at 10 + 48 = 58.
    const float across = horizontalAlign_ == HorizontalLayoutAlign::Left    ? 0
                         : horizontalAlign_ == HorizontalLayoutAlign::Right ? 1
                                                                            : 0.5f;
    const float left = paddingLeft_ + (roomW - content.x) * across, top = paddingTop_ + (roomH - content.y) / 2;
    Point iconAt, labelAt;
    // Along the line of icon and label the second follows the first and the gap; the other way
    // each is centred against the larger. Continuing the example with the icon at the left, it
    // stands at 58 and the label at 58 + 20 + 4 = 82.
    switch (iconPosition_) {
    case IconPosition::Left:
        iconAt = {left, top + (content.y - iconSize.y) / 2};
        labelAt = {left + iconSize.x + between, top + (content.y - labelSize.y) / 2};
        break;
    case IconPosition::Right:
        labelAt = {left, top + (content.y - labelSize.y) / 2};
        iconAt = {left + labelSize.x + between, top + (content.y - iconSize.y) / 2};
        break;
    // When stacked, the alignment moves the pair as a whole, and the narrower one is centred on
    // the wider even if the button is aligned left or right.
    case IconPosition::Top:
        iconAt = {left + (content.x - iconSize.x) / 2, top};
        labelAt = {left + (content.x - labelSize.x) / 2, top + iconSize.y + between};
        break;
    case IconPosition::Bottom:
        labelAt = {left + (content.x - labelSize.x) / 2, top};
        iconAt = {left + (content.x - iconSize.x) / 2, top + labelSize.y + between};
        break;
    }
    if (icon_) {
        layout_item::moveTo(*icon_, iconAt.x, iconAt.y);
    }
    if (hasLabel) {
        labelSprite_->setPosition(labelAt.x, labelAt.y);
    }
}

} // namespace tovik
