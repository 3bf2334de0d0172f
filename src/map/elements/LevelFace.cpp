/*
 * Turns touches on a picture into button states and a bubbling tap event. The touch handler picks
 * the state from the touch's phase, and setState() alone changes the picture to match. A tap
 * counts only if the face is still down when the touch ends.
 */
#include "map/elements/LevelFace.h"

#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/TouchEvent.h"

namespace tovik {

// Only the up picture is required; setState() falls back to it where the others are null.
LevelFace::LevelFace(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down, std::shared_ptr<Texture> over)
    : up_(std::move(up)), down_(std::move(down)), over_(std::move(over)) {
    if (!up_) {
        throw ArgumentError(0, "Parameter upState must be non-null");
    }
}

void LevelFace::created() {
    Sprite::created();
    picture_ = make<Image>(up_);
    picture_->setSmoothing(TextureSmoothing::Trilinear);
    addChild(picture_);
    addEventListener("touch", this, &LevelFace::onTouch);
}

void LevelFace::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling in mid-press lifts the face, and onTouch() then ignores the rest of the touch, so
    // no tap follows.
    if (!enabled_) {
        setState(State::Up);
    }
}

void LevelFace::onTouch(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!touches) {
        return;
    }
    // The cursor is set before the enabled test, so that a disabled face still gives the arrow
    // back.
    const bool involved = touches->interactsWith(*this);
    if (InputProcessor* input = InputProcessor::of(*this)) {
        input->setCursor(handCursor_ && enabled_ && involved ? Cursor::Hand : Cursor::Arrow);
    }
    if (!enabled_) {
        return;
    }
    const Touch* touch = touches->touch(*this);
    if (!touch) {
        setState(State::Up);
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Hover:
        setState(State::Over);
        break;
    case TouchPhase::Began:
        if (state_ != State::Down) {
            setState(State::Down);
        }
        break;
    // Sliding off lifts the face and sliding back presses it again. A point exactly on the edge
    // changes nothing: with a right edge at 200, x = 201 lifts a pressed face, while x = 200
    // leaves either state.
    case TouchPhase::Moved: {
        const Rect area = bounds(nullptr);
        const Point at = touch->global();
        const bool outside = at.x < area.left() || at.y < area.top() || at.x > area.right() || at.y > area.bottom();
        const bool strictlyInside =
            at.x > area.left() && at.y > area.top() && at.x < area.right() && at.y < area.bottom();
        if (state_ == State::Down && outside) {
            setState(State::Up);
        } else if (state_ == State::Up && strictlyInside) {
            setState(State::Down);
        }
        break;
    }
    case TouchPhase::Ended:
        if (state_ == State::Down) {
            // Lifted before the event goes out, so listeners find the face up.
            setState(State::Up);
            // A touch that the device took away was no tap.
            if (!touch->cancelled()) {
                Event triggered(TRIGGERED, true);
                dispatchEvent(triggered);
            }
        }
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void LevelFace::setState(State state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    const auto& texture = state == State::Down && down_ ? down_ : state == State::Over && over_ ? over_ : up_;
    picture_->setTexture(texture);
    // Without a picture of its own, a pressed face shrinks about its centre.
    const bool shrink = state == State::Down && !down_;
    const float scale = shrink ? DOWN_SCALE : 1;
    picture_->setScale(scale);
    // Dividing by the scale recovers the full size, and half of what shrinking takes away becomes
    // the margin. At a scale of 0.9, a width of 90 gives 100 * 0.1 / 2 = 5; at scale 1 the offset
    // is 0.
    picture_->setPosition(picture_->width() / scale * (1 - scale) / 2, picture_->height() / scale * (1 - scale) / 2);
    setRequiresRedraw();
}

} // namespace tovik
