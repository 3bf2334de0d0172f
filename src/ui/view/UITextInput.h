#pragma once

#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class Event;
class TextSprite;

/// A one-line editable text: a touch gives it the keyboard focus, typed text goes to its end and backspace takes the
/// last letter away. Raises "focusIn" and "focusOut" as the focus comes and goes, "change" after each change the
/// player makes, and "enter" when the player confirms.
class UITextInput : public Control {
public:
    static constexpr const char* ENTER = "enter";

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Sets the text without a "change".
    void setText(std::string text);
    void setTextFormat(TextFormat format);
    [[nodiscard]] bool hasFocus() const;
    [[nodiscard]] std::string_view styleKind() const override { return "UITextInput"; }
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

protected:
    void created() override;
    void draw() override;

private:
    void touched(Event& event);
    void typed(Event& event);
    void keyDown(Event& event);

    std::string text_;
    TextFormat format_;
    std::shared_ptr<TextSprite> sprite_;
};

} // namespace tovik
