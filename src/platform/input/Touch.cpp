/*
 * Answers questions about a touch relative to display objects, converting its stored stage
 * positions when called.
 */
#include "platform/input/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tovik {

Touch::Touch(int id, Point global) : id_(id), global_(global), previousGlobal_(global), startGlobal_(global) {}

bool Touch::isTouching(const DisplayObject& object) const {
    const std::shared_ptr<DisplayObject> target = target_.lock();
    // Climbs from the target through its parents; without a target the loop never runs and the
    // answer is false.
    for (const DisplayObject* node = target.get(); node != nullptr; node = node->parent()) {
        if (node == &object) {
            return true;
        }
    }
    return false;
}

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global_);
}

Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal(previousGlobal_);
}

Point Touch::movement(const DisplayObject& space) const {
    // Both points go through the present transform of the space, so a shift of the space itself
    // since the last move does not count as movement.
    return location(space) - previousLocation(space);
}

} // namespace tovik
