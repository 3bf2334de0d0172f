#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/text/TextFormat.h"

namespace tovik {

/// The part of a label that draws its text. The label hands it the text, the format and the wrapping, gives it a
/// width or a maximum width, and takes the size it measures. A renderer of another kind (drawn by other means, with
/// other effects) can take the place of the stock one.
class TextRenderer : public Control {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    /// Whether lines wrap at the given or the greatest width.
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

    /// The size that the text takes: its width within the given or the greatest width, and its height.
    [[nodiscard]] virtual Point measureText() = 0;
    /// From the top to the first line's baseline.
    [[nodiscard]] virtual float baseline() = 0;

    [[nodiscard]] std::string_view styleKind() const override { return "TextRenderer"; }

private:
    std::string text_;
    TextFormat format_;
    bool wordWrap_ = false;
};

} // namespace tovik
