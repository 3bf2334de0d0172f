#pragma once

#include <memory>
#include <string>

#include "shell/components/AbstractComponent.h"

namespace tovik {

class Event;
class LayoutController;

/// The panel over the level map ("mapInterface"): the player's lives with the time to the next one, the diamonds
/// and the stars. It only draws; a press of its "more lives" or "bank" button is raised on it as "addHealth" or
/// "addMoney" for its controller, and goes on rising to the stage.
class MapInterfaceComponent : public AbstractComponent {
public:
    static constexpr const char* LAYOUT_KEY = "layout^mapInterface:mobile";
    static constexpr const char* LAYOUT_KEY_WEB = "layout^mapInterface";
    static constexpr const char* ADD_HEALTH = "addHealth";
    static constexpr const char* ADD_MONEY = "addMoney";
    static constexpr const char* INVITE = "invite";

    MapInterfaceComponent(ComponentRegistration info, ComponentControllerInfo args);

    void initialize() override;
    void dispose() override;

    /// Writes the lives, and the timer split at ":" into minutes and seconds (a timer without ":" goes whole into the
    /// separator's field); the lives button works only while `lock` is false.
    void setLife(const std::string& count, const std::string& timer, bool lock);
    void setDiamonds(const std::string& value);
    void setStars(const std::string& value);
    [[nodiscard]] LayoutController* layout() const { return layout_.get(); }

private:
    void onPressed(Event& event);

    std::shared_ptr<LayoutController> layout_;
};

} // namespace tovik
