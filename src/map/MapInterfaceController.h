#pragma once

#include <memory>
#include <string>

#include "shell/components/ComponentController.h"

namespace tovik {

class DelayedCall;

/// Fills the map's panel from the player's data, on every change of it and every 30 frames, opens the lives window,
/// the bank or the invitation of friends from its buttons, and switches the full screen.
class MapInterfaceController : public ComponentController {
public:
    static constexpr const char* TIMER_SEPARATOR = ":";
    static constexpr int REFRESH_FRAMES = 30;

    MapInterfaceController(const std::shared_ptr<AbstractComponent>& component, ComponentControllerInfo args);

    /// The time to the next life as minutes and two-digit seconds: 1,800,000 ms read "30:00", 61,000 ms "1:01".
    [[nodiscard]] static std::string lifeTimer(double milliseconds);

    void refresh();
    void destroy() override;

protected:
    void construct() override;
    void destruct() override;

private:
    void addHealth();
    void addMoney();
    void invite();

    std::shared_ptr<DelayedCall> next_;
};

} // namespace tovik
