#pragma once

#include <memory>
#include <string>

#include "shell/components/AbstractComponent.h"

namespace tovik {

class Event;
class LayoutController;
class OptionsController;
class TapGesture;

/// The panel over the level map ("mapInterface"): the player's lives with the time to the next one, the diamonds, the
/// stars, the mail button with the number of waiting mails and, while a sale runs, the sale button with the time it
/// has left. It only draws; a press of its "more lives", "bank" or "invite" button is raised on it as "addHealth",
/// "addMoney" or "invite" for its controller, and goes on rising to the stage; a tap on "button_fullscreen" raises
/// "toggleFullscreen". Its music and sound switches work through an options binding.
class MapInterfaceComponent : public AbstractComponent {
public:
    static constexpr const char* LAYOUT_KEY = "layout^mapInterface:mobile";
    static constexpr const char* LAYOUT_KEY_WEB = "layout^mapInterface";
    static constexpr const char* ADD_HEALTH = "addHealth";
    static constexpr const char* ADD_MONEY = "addMoney";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* TOGGLE_FULLSCREEN = "toggleFullscreen";
    /// The element whose tap switches between the window and the full screen.
    static constexpr const char* FULLSCREEN_ELEMENT = "button_fullscreen";
    /// How often a running sale's time is shown anew.
    static constexpr int SALE_REFRESH_FRAMES = 30;

    MapInterfaceComponent(ComponentRegistration info, ComponentControllerInfo args);

    void initialize() override;
    void dispose() override;

    /// Writes the lives, and the timer split at ":" into minutes and seconds (a timer without ":" goes whole into the
    /// separator's field); the lives button works only while `lock` is false.
    void setLife(const std::string& count, const std::string& timer, bool lock);
    void setDiamonds(const std::string& value);
    void setStars(const std::string& value);
    /// Shows the mail button while mails wait, with their number ("99+" above 99) in every counter.
    void setMailCounter(int value);
    /// Shows the sale button while a sale runs, with the time it has left, and looks again 30 frames later.
    void refreshSale();
    /// A sale's time left as hours, minutes and seconds: 3,725 s read "1:02:05"; an endless sale "Endless".
    [[nodiscard]] static std::string saleTimer(double seconds);
    [[nodiscard]] LayoutController* layout() const { return layout_.get(); }

private:
    void onPressed(Event& event);

    std::shared_ptr<LayoutController> layout_;
    std::shared_ptr<OptionsController> options_;
    std::shared_ptr<TapGesture> fullScreenTap_;
    bool disposed_ = false;
};

} // namespace tovik
