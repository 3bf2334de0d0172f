#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/text/BitmapFilter.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class TextRenderer;

/// A control that shows a text. Without a width of its own it is as wide as its text, up to its maximum width (where
/// the text wraps when word wrap is on); without a height, as high as its lines. The text is drawn by a text renderer
/// that the label makes when it is initialised, from its factory: the stock renderer unless another is given.
class Label : public Control {
public:
    using TextRendererFactory = std::function<std::shared_ptr<TextRenderer>()>;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    /// Outline glow, shadow and the like, for the stock renderer.
    [[nodiscard]] const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> filters);

    /// Used when the label is initialised; given later, it replaces the renderer at once.
    void setTextRendererFactory(TextRendererFactory factory);
    /// None before the label first met the stage.
    [[nodiscard]] TextRenderer* textRenderer() const { return renderer_.get(); }
    /// From the label's top to its first line's baseline; 0 before it has a renderer.
    [[nodiscard]] float baseline();

    [[nodiscard]] std::string_view styleKind() const override { return "Label"; }

protected:
    void initialize() override;
    void draw() override;
    void childLayoutChanged(Control& child) override;

private:
    void makeRenderer();

    std::string text_;
    TextFormat format_;
    bool wordWrap_ = false;
    std::vector<BitmapFilter> filters_;
    TextRendererFactory factory_;
    std::shared_ptr<TextRenderer> renderer_;
};

} // namespace tovik
