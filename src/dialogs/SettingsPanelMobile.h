#pragma once

#include <memory>

#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class OptionsController;
class ScreenSizeShadow;
class UIComponent;

/// The phone's options panel, kept on the tooltip layer for the whole run: an options button that opens a menu with
/// the music, sound and exit switches, and the social buttons that connect the account or, once it is connected,
/// invite friends. It is built by key but never opened: it takes no part in the stack, the queue or the shared shade.
/// It follows the screen state: the exit switch shows in a level, the social buttons on the map, and the whole panel
/// hides while loading and while a level closes.
class SettingsPanelMobile : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "options:mobile";

    SettingsPanelMobile() : LayoutDialog(LAYOUT_KEY) {}

    [[nodiscard]] bool menuOpen() const;
    [[nodiscard]] OptionsController* options() const { return options_.get(); }
    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void toggleMenu();
    void connect();
    void socialAction();
    void refreshConnectButtons();
    void onScreenState();
    void onSyncSuccess();
    void onSyncFail();
    void setMenuOpen(bool open);

    std::shared_ptr<OptionsController> options_;
    std::shared_ptr<ScreenSizeShadow> shade_;
    UIComponent* menu_ = nullptr;
    bool listening_ = false;
};

} // namespace tovik
