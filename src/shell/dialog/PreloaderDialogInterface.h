#pragma once

#include <string>

#include "shell/dialog/Dialog.h"

namespace tovik {

/// The loading dialog as the rest of the game sees it: always shown at once, and told the current loading step.
class PreloaderDialogInterface : public Dialog {
public:
    /// Keeps the text of the current loading step (the latest one).
    virtual void setText(std::string text) = 0;
    [[nodiscard]] virtual const std::string& text() const = 0;
};

} // namespace tovik
