#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/text/BitmapFont.h"

namespace tovik {

/// A text set in a bitmap font and drawn as one batch of glyph quads (one draw call while its glyphs share a page).
/// It is hit and measured by its box: as given, or the text's own size where a side is 0. It sets its text anew only
/// after a change.
class BitmapText : public DisplayObject {
public:
    BitmapText(std::shared_ptr<const BitmapFont> font, std::string text = {}, float width = 0, float height = 0,
               BitmapTextFormat format = {});

    [[nodiscard]] const std::shared_ptr<const BitmapFont>& font() const { return font_; }
    void setFont(std::shared_ptr<const BitmapFont> font);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const BitmapTextFormat& format() const { return format_; }
    void setFormat(BitmapTextFormat format);
    [[nodiscard]] float boxWidth() const { return width_; }
    [[nodiscard]] float boxHeight() const { return height_; }
    void setBoxSize(float width, float height);
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing smoothing);

    /// The text as set; nothing without a font.
    [[nodiscard]] const BitmapTextLayout& layout() const;

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    void changed();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    float width_;
    float height_;
    BitmapTextFormat format_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    mutable std::optional<BitmapTextLayout> layout_;
};

} // namespace tovik
