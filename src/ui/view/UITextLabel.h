#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class UITextFieldTextRenderer;

/// A static text: it asks its factory for its renderer when it first joins the stage, and until then only keeps its
/// text and format. It is as large as its renderer measures, unless given a size.
class UITextLabel : public Control {
public:
    using RendererFactory = std::function<std::shared_ptr<UITextFieldTextRenderer>()>;

    explicit UITextLabel(RendererFactory factory) : factory_(std::move(factory)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void setTextFormat(TextFormat format);
    [[nodiscard]] const std::optional<TextFormat>& textFormat() const { return format_; }
    [[nodiscard]] UITextFieldTextRenderer* renderer() const { return renderer_.get(); }
    [[nodiscard]] std::optional<float> expWidth() const { return explicitWidth(); }
    [[nodiscard]] std::optional<float> expHeight() const { return explicitHeight(); }
    /// Hands the newest text and format to the renderer and lays it out now.
    void refresh();
    [[nodiscard]] std::string_view styleKind() const override { return "Label"; }
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    RendererFactory factory_;
    std::string text_;
    std::optional<TextFormat> format_;
    std::shared_ptr<UITextFieldTextRenderer> renderer_;
};

} // namespace tovik
