#pragma once

#include <memory>
#include <string>

#include "shell/dialog/PreloaderDialogInterface.h"

namespace tovik {

class UIComponent;

/// The loading animation in the middle of the screen, shown while the game starts, a level loads or restarts. It has
/// no shade, always opens at once, asks for the screen state "loading", and names itself the manager's
/// `lastPreloader` while it is on the stage. It keeps the text of the current loading step but shows none.
class PreloaderDialog : public PreloaderDialogInterface {
public:
    /// The animation registry's name for the loading animation.
    static constexpr const char* CLASS_NAME = "PreloaderDialog";

    PreloaderDialog();

    std::shared_ptr<Dialog> open(bool enqueue = false) override;
    void setText(std::string text) override { text_ = std::move(text); }
    [[nodiscard]] const std::string& text() const override { return text_; }
    void destroy() override;

protected:
    void construct() override;
    void destruct() override;

private:
    std::shared_ptr<UIComponent> view_;
    std::string text_;
};

} // namespace tovik
