/*
 * Draws a text as textured quads, one per glyph, from a layout that is computed on demand and
 * kept. The setters compare first; a real change to font, text, format or box goes through
 * changed(), which drops the layout and asks for a redraw. The next layout() call builds it again,
 * and bounds() and render() both read that one result.
 */
#include "platform/text/BitmapText.h"

#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tovik {

BitmapText::BitmapText(std::shared_ptr<const BitmapFont> font, std::string text, float width, float height,
                       BitmapTextFormat format)
    : font_(std::move(font)), text_(std::move(text)), width_(std::isfinite(width) ? std::max(width, 0.0f) : 0),
      height_(std::isfinite(height) ? std::max(height, 0.0f) : 0), format_(format) {}

void BitmapText::setFont(std::shared_ptr<const BitmapFont> font) {
    if (font != font_) {
        font_ = std::move(font);
        changed();
    }
}

void BitmapText::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        changed();
    }
}

void BitmapText::setFormat(BitmapTextFormat format) {
    if (!(format == format_)) {
        format_ = format;
        changed();
    }
}

void BitmapText::setBoxSize(float width, float height) {
    // Cleaned before the comparison, by the constructor's rule: NaN, infinity and negative sizes
    // become 0. A NaN kept here would differ from itself, so each later call would drop the
    // layout.
    width = std::isfinite(width) ? std::max(width, 0.0f) : 0;
    height = std::isfinite(height) ? std::max(height, 0.0f) : 0;
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        changed();
    }
}

void BitmapText::setSmoothing(TextureSmoothing smoothing) {
    if (smoothing != smoothing_) {
        smoothing_ = smoothing;
        // Smoothing changes sampling, not places, so the layout stays.
        setRequiresRedraw();
    }
}

void BitmapText::changed() {
    layout_.reset();
    setRequiresRedraw();
}

const BitmapTextLayout& BitmapText::layout() const {
    if (!layout_) {
        if (font_) {
            layout_ = font_->layout(text_, format_, width_, height_);
        } else {
            // Without a font there are no glyphs, yet the box keeps its given size for bounds().
            layout_ = BitmapTextLayout{};
            layout_->boxWidth = width_;
            layout_->boxHeight = height_;
        }
    }
    return *layout_;
}

Rect BitmapText::bounds(const DisplayObject* targetSpace) const {
    const BitmapTextLayout& set = layout();
    return transformationMatrixTo(targetSpace).applyToRect({0, 0, set.boxWidth, set.boxHeight});
}

void BitmapText::render(Painter& painter) {
    for (const PlacedBitmapGlyph& placed : layout().glyphs) {
        const Texture& t = *placed.glyph->texture;
        // A glyph whose page is disposed is left out; the rest are still drawn.
        if (t.isDisposed()) {
            continue;
        }
        const Rect r = placed.rect();
        const float w = t.regionWidth(), h = t.regionHeight();
        const Vertex corners[4] = {
            {{r.x, r.y}, t.uvOf({0, 0}), format_.color},
            {{r.right(), r.y}, t.uvOf({w, 0}), format_.color},
            {{r.x, r.bottom()}, t.uvOf({0, h}), format_.color},
            {{r.right(), r.bottom()}, t.uvOf({w, h}), format_.color},
        };
        painter.drawQuad(&t, corners, smoothing_);
    }
}

} // namespace tovik
