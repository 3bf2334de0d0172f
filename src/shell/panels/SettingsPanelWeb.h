#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class LayoutController;
class OptionsController;
class TapGesture;
class Tween;
class UIScreenSizeContainer;

/// The web build's strip of quick controls during a level: music and sound switches, the full-screen button and the
/// exit button, built from the layout "topPanel". The level controller reaches it in every build, but only the web
/// build puts it on a layer, so on a phone it is never seen. It shows in landscape outside the map; the level
/// controller's own settings of `visible` and `reset` hold until the next resize.
class SettingsPanelWeb : public Sprite {
public:
    static constexpr const char* LAYOUT_KEY = "topPanel";
    /// Where the exit button hides, above the screen.
    static constexpr float HIDDEN_Y = -50;
    static constexpr int MOVE_FRAMES = 60;

    /// The one panel, made on first use.
    [[nodiscard]] static SettingsPanelWeb& current();
    /// Forgets the one panel (for tests).
    static void resetCurrent();

    /// Shows the panel with its exit button back in place and every switch at full opacity.
    void reset();
    /// Moves the exit button out of sight and out of the layout.
    void hideCloseButton();
    /// Visible in landscape outside the map.
    void applyVisibilityRule();
    [[nodiscard]] OptionsController* options() const { return options_.get(); }

    void dispose() override;

protected:
    void created() override;

private:
    void bringCloseButtonBack();

    std::shared_ptr<LayoutController> layout_;
    std::shared_ptr<OptionsController> options_;
    std::shared_ptr<UIScreenSizeContainer> screen_;
    std::shared_ptr<TapGesture> fullScreenTap_;
    float closeHomeY_ = 0;
};

} // namespace tovik
