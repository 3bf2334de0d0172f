/*
 * Adds an optional clip rectangle to the container's bounds, hit test and drawing, and leaves them
 * unchanged without one.
 */
#include "platform/display/Sprite.h"

#include "platform/render/Painter.h"

namespace tovik {

void Sprite::setClipRect(std::optional<Rect> clip) {
    clipRect_ = clip;
    setRequiresRedraw();
}

Rect Sprite::bounds(const DisplayObject* targetSpace) const {
    if (!clipRect_) {
        return DisplayObjectContainer::bounds(targetSpace);
    }
    const Rect clipped = transformationMatrixTo(targetSpace).applyToRect(*clipRect_);
    // Under rotation the clip's upright box is used, so the bounds may exceed what is visible.
    return DisplayObjectContainer::bounds(targetSpace).intersection(clipped);
}

DisplayObject* Sprite::hitTest(Point local) {
    if (clipRect_ && !clipRect_->contains(local)) {
        return nullptr;
    }
    return DisplayObjectContainer::hitTest(local);
}

void Sprite::render(Painter& painter) {
    if (!clipRect_) {
        DisplayObjectContainer::render(painter);
        return;
    }
    // The clip ends with popState, which must run even when nothing is drawn.
    painter.pushState();
    painter.clip(*clipRect_);
    if (!painter.clippedAway()) {
        DisplayObjectContainer::render(painter);
    }
    painter.popState();
}

} // namespace tovik
