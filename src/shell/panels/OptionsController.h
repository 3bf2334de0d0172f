#pragma once

#include "platform/core/EventDispatcher.h"

namespace tovik {

class LayoutController;
class UIComponent;
class UserSettings;

/// Binds a panel's music switch, sound switch and exit button to the player's settings and to the request to leave
/// a level; it also finds the full-screen button for its owner. Inside each switch the elements "on" show while
/// that sound plays and "off" while it is muted. Its owner destroys it with the layout.
class OptionsController : public EventDispatcher {
public:
    static constexpr const char* CLOSE_BUTTON_NAME = "exitBtn";
    static constexpr const char* MUSIC_BUTTON_NAME = "melodySwitch";
    static constexpr const char* SOUND_BUTTON_NAME = "soundSwitch";
    static constexpr const char* FULLSCREEN_BUTTON_NAME = "fullscreenBtn";

    /// Looks the four elements up now; made with `make`, it binds in `created`.
    explicit OptionsController(LayoutController& layout);

    [[nodiscard]] UIComponent* closeButton() const { return close_; }
    [[nodiscard]] UIComponent* musicButton() const { return music_; }
    [[nodiscard]] UIComponent* soundButton() const { return sound_; }
    [[nodiscard]] UIComponent* fullscreenButton() const { return fullscreen_; }

    /// Shows the switches as the settings stand.
    void showStates();
    /// Stops listening and forgets the layout.
    void destroy();
    void dispose() override;

protected:
    void created() override;

private:
    [[nodiscard]] static UserSettings* settings();
    void musicPressed();
    void soundPressed();
    void closePressed();

    LayoutController* layout_;
    UIComponent* close_ = nullptr;
    UIComponent* music_ = nullptr;
    UIComponent* sound_ = nullptr;
    UIComponent* fullscreen_ = nullptr;
    UserSettings* listened_ = nullptr;
};

} // namespace tovik
