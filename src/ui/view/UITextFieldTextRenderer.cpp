/*
 * Measures text with TextLayout and leaves the drawing to one child TextSprite. The setters for
 * gutter, filters and texture size only store a changed value and invalidate; draw() then settles
 * the size and hands text, format, filters and scale to the sprite together. Sizes are in stage
 * units with the gutter included, while the filter area and the snapshot offset are in pixels.
 */
#include "ui/view/UITextFieldTextRenderer.h"

#include <cmath>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik {

float UITextFieldTextRenderer::CSF() {
    return TextSprite::defaultPixelScale() * CSF_MULTIPLIER;
}

Rect UITextFieldTextRenderer::filterRect(const std::vector<BitmapFilter>& filters, float width, float height,
                                         float pixelsPerUnit) {
    // Each filter may reach out on another side (a shadow right and down, a glow all round): the rectangle must
    // hold every reach, so it is the whole picture grown by the chain's margins on each side.
    return filterReach(filters, pixelsPerUnit).expand(Rect{0, 0, width, height});
}

void UITextFieldTextRenderer::created() {
    TextRenderer::created();
    sprite_ = make<TextSprite>();
    sprite_->setTouchable(false);
    addChild(sprite_);
}

void UITextFieldTextRenderer::setUseGutter(bool gutter) {
    if (gutter != useGutter_) {
        useGutter_ = gutter;
        invalidate(Invalidation::Styles);
    }
}

void UITextFieldTextRenderer::setSnapToPixels(bool snap) {
    // Goes straight to the sprite without invalidating, so the sprite must already exist, which
    // created() sees to.
    snapToPixels_ = snap;
    sprite_->setPixelSnapping(snap);
}

void UITextFieldTextRenderer::setNativeFilters(std::vector<BitmapFilter> filters) {
    if (filters != filters_) {
        filters_ = std::move(filters);
        invalidate(Invalidation::Styles);
    }
}

void UITextFieldTextRenderer::setMaxTextureDimensions(int pixels) {
    if (pixels != maxTexture_) {
        maxTexture_ = pixels;
        invalidate(Invalidation::Size);
    }
}

// Lays the text out unwrapped first, which gives its natural width, and clamps that to the limits.
// A second layout follows only when a width is given or the limit cut the natural one. Example:
// text 150 wide with the gutter needs 154; with a maximum of 100 the width becomes 100, and the
// height comes from a new layout in 96 units, wrapped if word wrap is on.
Point UITextFieldTextRenderer::measureText() {
    if (explicitWidth() && explicitHeight()) {
        return {*explicitWidth(), *explicitHeight()};
    }
    const TextFormat& shape = format();
    const float g = 2 * inset();
    const TextLayout unwrapped = TextLayout::make(FontLibrary::shared(), text(), shape, TextBox{{}, {}, false});
    float width = explicitWidth().value_or(std::clamp(unwrapped.textWidth() + g, minWidth(), maxWidth()));
    float height = unwrapped.textHeight() + g;
    if (explicitWidth() || unwrapped.textWidth() + g > width) {
        const TextLayout wrapped =
            TextLayout::make(FontLibrary::shared(), text(), shape, TextBox{std::max(0.0f, width - g), {}, wordWrap()});
        height = wrapped.textHeight() + g;
    }
    height = explicitHeight().value_or(std::clamp(height, minHeight(), maxHeight()));
    return {width, height};
}

float UITextFieldTextRenderer::baseline() {
    if (text().empty()) {
        return 0;
    }
    const TextLayout layout = TextLayout::make(FontLibrary::shared(), text(), format(), TextBox{{}, {}, false});
    // The ascent is counted from the text's own top, so the gutter is added to reach the top of
    // the box.
    return layout.lines().empty() ? 0 : layout.lines().front().ascent + inset();
}

void UITextFieldTextRenderer::draw() {
    // Measuring lays the text out, so it is done only after a change of text, style or size; the
    // size must be settled before the box is computed from it below.
    if (isInvalid(Invalidation::Data | Invalidation::Styles | Invalidation::Size)) {
        if (!explicitWidth() || !explicitHeight()) {
            const Point natural = measureText();
            setMeasuredSize(natural.x, natural.y);
        } else {
            setMeasuredSize(*explicitWidth(), *explicitHeight());
        }
    }
    const float g = inset(), csf = CSF();
    sprite_->setFormat(format());
    sprite_->setText(text());
    sprite_->setWordWrap(wordWrap());
    sprite_->setFilters(filters_);
    sprite_->setPixelScale(csf);
    sprite_->setMaxTextureSize(maxTexture_);
    // The box is the size without the gutter, moved in by the same margin: 100 wide becomes 96,
    // starting at 2. The lower bound of 0 covers an element narrower than its two margins.
    sprite_->setBoxSize(std::max(0.0f, actualWidth() - 2 * g), std::max(0.0f, actualHeight() - 2 * g));
    sprite_->setPosition(g, g);
    sprite_->setVisible(!text().empty());
    const float pw = actualWidth() * csf, ph = actualHeight() * csf;
    // Without filters, or with a side under one pixel, the snapshot starts at the corner itself.
    // Otherwise the offset is the corner of the filter area, computed from pixel sizes.
    snapshotOffset_ = filters_.empty() || pw < 1 || ph < 1 ? Point{} : [&] {
        const Rect area = filterRect(filters_, pw, ph, csf);
        return Point{area.x, area.y};
    }();
}

void UITextFieldTextRenderer::dispose() {
    if (sprite_) {
        sprite_->dispose();
    }
    TextRenderer::dispose();
}

} // namespace tovik
