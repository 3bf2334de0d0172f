#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/BitmapFilter.h"
#include "platform/text/TextLayout.h"

namespace tovik {

class Image;

/// A text on the stage. It lays its text out in its box and draws it, with outline and filters, into textures at a
/// pixel scale, which it shows as images: one, or several side by side where the picture is larger than a texture
/// may be. It draws anew only after its text, format, box, filters or scale changed, and then once, when it is next
/// drawn; a lost graphics context draws it again from what it showed.
///
/// It is hit and measured by its box: as given, or the text's own size where not given. The filters' halo may reach
/// beyond the box.
class TextSprite : public DisplayObject {
public:
    explicit TextSprite(std::string text = {}, TextFormat format = {});
    ~TextSprite() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    /// The box's size; none follows the text.
    [[nodiscard]] std::optional<float> boxWidth() const { return box_.width; }
    [[nodiscard]] std::optional<float> boxHeight() const { return box_.height; }
    void setBoxSize(std::optional<float> width, std::optional<float> height);
    /// Whether lines wrap at the box's width (they do by default).
    [[nodiscard]] bool wordWrap() const { return box_.wordWrap; }
    void setWordWrap(bool wordWrap);
    [[nodiscard]] const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> filters);

    /// Pixels per unit of the pictures; 0 takes the default.
    [[nodiscard]] float pixelScale() const { return pixelScale_ > 0 ? pixelScale_ : defaultPixelScale(); }
    void setPixelScale(float scale);
    /// The scale of texts that were given none: the screen's pixels per stage unit, so that texts are as sharp as the
    /// screen. The device layer sets it.
    [[nodiscard]] static float defaultPixelScale();
    static void setDefaultPixelScale(float scale);
    /// The largest side of one texture, in pixels.
    [[nodiscard]] int maxTextureSize() const { return maxTextureSize_; }
    void setMaxTextureSize(int pixels);
    /// Whether the pictures are moved to whole pixels while the text is not turned or scaled, so that they stay sharp.
    [[nodiscard]] bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool snapping) { pixelSnapping_ = snapping; }
    /// The library the text takes its fonts from; the shared one unless given another. Not owned.
    void setFontLibrary(const FontLibrary* library);

    /// The text laid out in the box, as it is drawn; laid out afresh only after a change.
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] float textWidth() const { return layout().textWidth(); }
    [[nodiscard]] float textHeight() const { return layout().textHeight(); }
    [[nodiscard]] int numLines() const { return layout().numLines(); }

    /// Draws the pictures now if something changed; drawing the text does it too.
    void validate();
    /// The pictures shown, in the text's space: each an image of one texture, positioned.
    [[nodiscard]] const std::vector<std::shared_ptr<Image>>& images() const { return images_; }
    /// How many times the text's pixels were drawn, by changes and by restores after a lost context.
    [[nodiscard]] std::size_t drawCount() const { return *draws_; }

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

private:
    struct Tile;
    void changed(bool relayout);
    void dropImages(std::size_t keep);

    std::string text_;
    TextFormat format_;
    TextBox box_;
    std::vector<BitmapFilter> filters_;
    float pixelScale_ = 0;
    int maxTextureSize_ = 2048;
    bool pixelSnapping_ = true;
    const FontLibrary* library_ = nullptr;

    mutable std::shared_ptr<const TextLayout> layout_;
    bool picturesStale_ = true;
    float drawnScale_ = 0;
    std::vector<std::shared_ptr<Image>> images_;
    std::vector<std::shared_ptr<Tile>> tiles_;
    std::shared_ptr<std::size_t> draws_ = std::make_shared<std::size_t>(0);
};

} // namespace tovik
