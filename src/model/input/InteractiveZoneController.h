#pragma once

#include <memory>
#include <vector>

#include "model/input/InteractiveZone.h"
#include "platform/core/EventDispatcher.h"

namespace tovik {

class DisplayObject;
class Sprite;

/// Hands the touches of one display object (the detector) to rectangular zones over it, topmost first, until one
/// takes the touch: the first zone under the point that is not touch-transparent. The zones below it hear only that
/// the pointer has left them. The zones' rectangles lie in the coordinates of a touch space when one is given, else of
/// the debug view while it exists, else of the detector.
class InteractiveZoneController : public EventDispatcher {
public:
    /// Starts listening at once.
    explicit InteractiveZoneController(std::shared_ptr<DisplayObject> touchDetector,
                                       std::shared_ptr<DisplayObject> touchSpace = nullptr);

    /// Listens to the detector's touches, or stops; nothing happens once the detector is forgotten.
    void setActive(bool active);
    [[nodiscard]] bool active() const { return listening_; }

    /// Puts the zone on top of the others.
    void addZone(std::shared_ptr<InteractiveZone> zone);
    [[nodiscard]] const std::vector<std::shared_ptr<InteractiveZone>>& zones() const { return zones_; }

    /// A container of every zone's debug rectangle, the first zone at the bottom; made again when the zones changed.
    [[nodiscard]] const std::shared_ptr<Sprite>& view();
    /// Shows or hides the debug view, making it if needed.
    void switchDebugVisibility();

    /// Disposes of every zone, stops listening, forgets the detector and the touch space and disposes of the debug
    /// view. An override calls this one.
    virtual void destroy();
    void dispose() override;

protected:
    void created() override;

private:
    void onTouch(Event& event);
    void rebuildView();

    std::shared_ptr<DisplayObject> detector_;
    std::shared_ptr<DisplayObject> touchSpace_;
    std::vector<std::shared_ptr<InteractiveZone>> zones_;
    std::shared_ptr<Sprite> view_;
    bool listening_ = false;
};

} // namespace tovik
