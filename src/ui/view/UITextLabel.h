#pragma once

#include <optional>

#include "platform/controls/Label.h"
#include "ui/view/UITextFieldTextRenderer.h"

namespace tovik {

/// A text field's static text: the controls kit's label, drawn by the text field's snapshot renderer, which it makes
/// when it first joins the stage.
class UITextLabel : public Label {
public:
    explicit UITextLabel(TextRendererFactory factory) { setTextRendererFactory(std::move(factory)); }

    /// The renderer, once the label has met the stage.
    [[nodiscard]] UITextFieldTextRenderer* renderer() const {
        return static_cast<UITextFieldTextRenderer*>(textRenderer());
    }
    [[nodiscard]] std::optional<float> expWidth() const { return explicitWidth(); }
    [[nodiscard]] std::optional<float> expHeight() const { return explicitHeight(); }
    [[nodiscard]] std::string_view styleKind() const override { return "UITextLabel"; }
};

} // namespace tovik
