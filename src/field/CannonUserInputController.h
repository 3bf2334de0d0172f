#pragma once

#include "model/input/InteractiveZoneController.h"

#include <memory>
#include <vector>

namespace tovik {

class InteractiveZone;

/// The cannon's touch zones: the firing zones above and below the cannon, where a release fires, and the heroes'
/// zone, where a tap swaps the next two bubbles.
class CannonUserInputController : public InteractiveZoneController {
public:
    using InteractiveZoneController::InteractiveZoneController;

    /// Adds the zone like any other and remembers it as a firing zone.
    void addFiringZone(std::shared_ptr<InteractiveZone> zone);
    /// While the pointer is over a firing zone.
    [[nodiscard]] bool isMouseInFiringZone() const;
    [[nodiscard]] const std::vector<std::shared_ptr<InteractiveZone>>& firingZones() const { return firing_; }
    void destroy() override;

private:
    std::vector<std::shared_ptr<InteractiveZone>> firing_;
};

} // namespace tovik
