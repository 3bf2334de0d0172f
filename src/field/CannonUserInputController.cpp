/*
 * Keeps the firing zones in a list of its own beside the base controller's, sharing ownership, so
 * that the pointer test asks them alone and skips the other zones.
 */
#include "field/CannonUserInputController.h"

#include "model/input/InteractiveZone.h"

#include <algorithm>

namespace tovik {

void CannonUserInputController::addFiringZone(std::shared_ptr<InteractiveZone> zone) {
    firing_.push_back(zone);
    addZone(std::move(zone));
}

bool CannonUserInputController::isMouseInFiringZone() const {
    return std::any_of(firing_.begin(), firing_.end(), [](const auto& zone) { return zone->isMouseOver(); });
}

void CannonUserInputController::destroy() {
    firing_.clear();
    InteractiveZoneController::destroy();
}

} // namespace tovik
