#pragma once

#include <memory>

#include "ui/view/UIComponent.h"

namespace tovik {

class Quad;
class Theme;

/// A view that always covers the device screen: from its first stage entry on it takes the screen's size (and,
/// aligned, its corner) on every resize and places its anchored children against it. With mobile scaling it
/// enlarges its content 1.6 times in portrait and shrinks it to 0.8 on wide landscape screens, centred.
class UIScreenSizeContainer : public UIComponent {
public:
    static constexpr double SCALE_AMOUNT_VERTICAL = 1.6;
    static constexpr double SCALE_AMOUNT_HORIZONTAL = 0.8;
    static constexpr double SCREEN_ASPECT_FOR_SCALE_DOWN = 1.6;

    explicit UIScreenSizeContainer(bool alignToScreen = true, bool mobileScaling = false)
        : alignToScreen_(alignToScreen), mobileScaling_(mobileScaling) {}
    void dispose() override;

protected:
    void created() override;
    /// Runs at the first stage entry.
    virtual void init();
    /// Follows the screen; runs on every resize.
    virtual void align();

private:
    void firstEntry();
    void resized() { align(); }

    bool alignToScreen_;
    bool mobileScaling_;
    std::shared_ptr<Theme> theme_;
};

/// The shade behind dialogs: black at 75 % over any screen of the game.
class ScreenSizeShadow : public UIScreenSizeContainer {
public:
    ScreenSizeShadow() : UIScreenSizeContainer(false, false) {}
    [[nodiscard]] const std::shared_ptr<Quad>& quad() const { return quad_; }
    void dispose() override;

protected:
    void created() override;
    void init() override;
    void align() override;
    void setUIPosition() override { align(); }

private:
    std::shared_ptr<Quad> quad_;
};

/// The controls kit's stock look for mobile devices, for the whole stage, without scaling by pixel density.
class ControlsSkin {
public:
    /// Makes the stock theme the current one, once, and gives it.
    [[nodiscard]] static std::shared_ptr<Theme> apply();
};

} // namespace tovik
