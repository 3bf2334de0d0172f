/*
 * Feeds a child text sprite from the renderer's own properties. The setters store a value and
 * invalidate, and draw later pushes text, format, wrapping and filters into the sprite and sizes
 * it to the result. Measuring lays the text out on its own with the same fonts, so it needs no
 * draw before it.
 */
#include "platform/controls/TextSpriteRenderer.h"

#include <cmath>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik {

void TextSpriteRenderer::created() {
    TextRenderer::created();
    sprite_ = make<TextSprite>();
    sprite_->setTouchable(false);
    addChild(sprite_);
}

void TextSpriteRenderer::setFilters(std::vector<BitmapFilter> filters) {
    if (filters_ != filters) {
        filters_ = std::move(filters);
        invalidate(Invalidation::Styles);
    }
}

// Passes the library straight to the sprite, so created() must have run first; measureText() and
// the sprite then use the same fonts.
void TextSpriteRenderer::setFontLibrary(const FontLibrary* library) {
    library_ = library;
    sprite_->setFontLibrary(library);
    invalidate(Invalidation::Styles);
}

const FontLibrary& TextSpriteRenderer::fonts() const {
    return library_ != nullptr ? *library_ : FontLibrary::shared();
}

Point TextSpriteRenderer::measureText() {
    TextBox box;
    box.wordWrap = wordWrap();
    box.width = explicitWidth();
    // An infinite maximum leaves the box without a width.
    if (!box.width && std::isfinite(maxWidth())) {
        box.width = maxWidth();
    }
    const TextLayout layout = TextLayout::make(fonts(), text(), format(), box);
    return {explicitWidth().value_or(layout.textWidth()), explicitHeight().value_or(layout.textHeight())};
}

float TextSpriteRenderer::baseline() {
    // Brings the sprite up to date first, since its layout is read next.
    validate();
    const TextLayout& layout = sprite_->layout();
    return layout.lines().empty() ? 0 : layout.lines().front().baseline;
}

void TextSpriteRenderer::draw() {
    sprite_->setText(text());
    sprite_->setFormat(format());
    sprite_->setWordWrap(wordWrap());
    sprite_->setFilters(filters_);
    const Point size = measureText();
    setMeasuredSize(size.x, size.y);
    sprite_->setBoxSize(actualWidth(), actualHeight());
}

} // namespace tovik
