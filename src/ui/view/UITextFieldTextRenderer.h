#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/TextRenderer.h"
#include "platform/text/BitmapFilter.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class TextSprite;

/// Draws a static text field's text into textures at a raised resolution (the content scale times
/// `CSF_MULTIPLIER`), several side by side where the text is larger than a texture may be, and shows them. It measures
/// the text's natural size for the label, and draws again only after a change, once, when it is next drawn.
///
/// With `useGutter` the text stands 2 units inside its box on every side and the sizes include that margin.
class UITextFieldTextRenderer : public TextRenderer {
public:
    /// Raised by the launcher on screens that show a unit as more than one pixel.
    static inline float CSF_MULTIPLIER = 1;
    /// Pixels per stage unit of the snapshots.
    [[nodiscard]] static float CSF();
    /// The margin that `useGutter` keeps around the text, in units.
    static constexpr float GUTTER = 2;

    [[nodiscard]] bool useGutter() const { return useGutter_; }
    void setUseGutter(bool gutter);
    [[nodiscard]] bool snapToPixels() const { return snapToPixels_; }
    void setSnapToPixels(bool snap);
    [[nodiscard]] bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embed) { embedFonts_ = embed; }
    [[nodiscard]] const std::vector<BitmapFilter>& nativeFilters() const { return filters_; }
    void setNativeFilters(std::vector<BitmapFilter> filters);
    /// The largest side of one texture, in pixels.
    [[nodiscard]] int maxTextureDimensions() const { return maxTexture_; }
    void setMaxTextureDimensions(int pixels);

    /// The natural size: the given sizes where both are given, else the text's own, unwrapped unless a width is given.
    [[nodiscard]] Point measureText() override;
    /// The first line's baseline from the top; 0 before the first layout.
    [[nodiscard]] float baseline() override;
    /// Where the snapshot begins, in pixels from the box's corner: up and left by as far as the filters reach.
    [[nodiscard]] Point snapshotOffset() const { return snapshotOffset_; }
    /// The area that a list of filters covers around a text of `width` by `height` pixels: the union of what each
    /// reaches, chained as they are applied, so that no halo or shadow of any side is cut off.
    [[nodiscard]] static Rect filterRect(const std::vector<BitmapFilter>& filters, float width, float height,
                                         float pixelsPerUnit);
    /// The sprite that holds the snapshots (none before the first validation).
    [[nodiscard]] TextSprite* sprite() const { return sprite_.get(); }

    void dispose() override;

protected:
    void created() override;
    void draw() override;

private:
    [[nodiscard]] float inset() const { return useGutter_ ? GUTTER : 0; }
    bool useGutter_ = false;
    bool snapToPixels_ = true;
    bool embedFonts_ = false;
    std::vector<BitmapFilter> filters_;
    int maxTexture_ = 2048;
    Point snapshotOffset_;
    std::shared_ptr<TextSprite> sprite_;
};

} // namespace tovik
