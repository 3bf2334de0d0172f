/*
 * Stores a label's text, format and wrapping, and invalidates only on a real difference: new text
 * marks the data stale, a new format or wrapping the styles.
 */
#include "platform/controls/TextRenderer.h"

namespace tovik {

void TextRenderer::setText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        invalidate(Invalidation::Data);
    }
}

void TextRenderer::setFormat(TextFormat format) {
    if (!(format_ == format)) {
        format_ = std::move(format);
        invalidate(Invalidation::Styles);
    }
}

void TextRenderer::setWordWrap(bool wordWrap) {
    if (wordWrap_ != wordWrap) {
        wordWrap_ = wordWrap;
        invalidate(Invalidation::Styles);
    }
}

} // namespace tovik
