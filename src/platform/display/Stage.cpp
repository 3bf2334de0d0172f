/*
 * Serves as the tree's root, turning passed time into a broadcast and size changes into an event.
 */
#include "platform/display/Stage.h"

#include "platform/display/DisplayEvents.h"

namespace tovik {

Stage::Stage(float width, float height, unsigned color) : width_(width), height_(height), color_(color) {}

void Stage::setStageSize(float width, float height) {
    if (width == width_ && height == height_) {
        return;
    }
    // The new size is stored before the dispatch, so listeners already read it from the stage.
    width_ = width;
    height_ = height;
    setRequiresRedraw();
    dispatchEventWith(display_events::RESIZE, false, Value::object({{"width", width}, {"height", height}}));
}

void Stage::setColor(unsigned color) {
    color_ = color;
    setRequiresRedraw();
}

void Stage::advanceTime(double seconds) {
    Event event(display_events::ENTER_FRAME, false, false, Value(seconds));
    broadcastEvent(event);
}

DisplayObject* Stage::hitTest(Point local) {
    // Tested here too, because the fallback below would turn the base's null for a hidden stage
    // into a hit.
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (local.x < 0 || local.y < 0 || local.x >= width_ || local.y >= height_) {
        return nullptr;
    }
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit != nullptr ? hit : this;
}

} // namespace tovik
