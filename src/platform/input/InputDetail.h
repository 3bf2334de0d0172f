#pragma once

#include <memory>

#include "platform/core/Errors.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

/// Small helpers that the input classes share.
namespace tovik::input_detail {

/// The top of the display list an object stands in: the stage, or the root of a list that is not on one.
inline const DisplayObject* topOf(const DisplayObject* object) {
    while (object != nullptr && object->parent() != nullptr) {
        object = object->parent();
    }
    return object;
}

inline std::shared_ptr<DisplayObject> refOf(DisplayObject* object) {
    return object != nullptr ? std::static_pointer_cast<DisplayObject>(object->shared_from_this()) : nullptr;
}

/// Raises an event on an object; a listener that throws ends only its own part, and the input goes on.
inline void raiseOn(DisplayObject& object, Event& event) {
    uncaught::guard("input listener", [&] { object.dispatchEvent(event); });
}

} // namespace tovik::input_detail
