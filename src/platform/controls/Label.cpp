/*
 * Keeps the text settings and hands them to a child text renderer, whose measured size becomes the
 * label's own. Setters only mark the label invalid; draw() then pushes every setting down,
 * validates the renderer and reads its size back.
 */
#include "platform/controls/Label.h"

#include <cmath>
#include <limits>

#include "platform/controls/TextSpriteRenderer.h"

namespace tovik {

void Label::setText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        invalidate(Invalidation::Data);
    }
}

void Label::setFormat(TextFormat format) {
    if (!(format_ == format)) {
        format_ = std::move(format);
        invalidate(Invalidation::Styles);
    }
}

void Label::setWordWrap(bool wordWrap) {
    if (wordWrap_ != wordWrap) {
        wordWrap_ = wordWrap;
        invalidate(Invalidation::Styles);
    }
}

void Label::setFilters(std::vector<BitmapFilter> filters) {
    filters_ = std::move(filters);
    // Marks the label each time, without comparing the old and new filters.
    invalidate(Invalidation::Styles);
}

void Label::setTextRendererFactory(TextRendererFactory factory) {
    factory_ = std::move(factory);
    // Before initialisation the factory is only stored, and initialize() uses it.
    if (renderer_) {
        makeRenderer();
    }
}

void Label::initialize() {
    makeRenderer();
}

void Label::makeRenderer() {
    if (renderer_) {
        removeChild(renderer_.get(), true);
    }
    renderer_ = factory_ ? factory_() : nullptr;
    // A missing factory and one that returns null both lead to the stock renderer.
    if (!renderer_) {
        renderer_ = make<TextSpriteRenderer>();
    }
    addChild(renderer_);
    // A new renderer knows none of the settings, so everything is marked.
    invalidate();
}

float Label::baseline() {
    validate();
    return renderer_ ? renderer_->y() + renderer_->baseline() : 0;
}

void Label::childLayoutChanged(Control&) {
    // The renderer measured anew by itself.
    if (!isValidating()) {
        // Sizing the renderer inside draw() also ends up here; marking the label then would queue
        // a needless second pass.
        invalidate(Invalidation::Size);
    }
}

void Label::draw() {
    if (!renderer_) {
        return;
    }
    renderer_->setText(text_);
    renderer_->setFormat(format_);
    renderer_->setWordWrap(wordWrap_);
    if (auto* stock = dynamic_cast<TextSpriteRenderer*>(renderer_.get())) {
        stock->setFilters(filters_);
    }
    // Not a number clears a width passed on earlier, so the renderer measures itself again.
    renderer_->setWidth(explicitWidth().value_or(std::numeric_limits<float>::quiet_NaN()));
    renderer_->setHeight(explicitHeight().value_or(std::numeric_limits<float>::quiet_NaN()));
    renderer_->setMaxWidth(maxWidth());
    renderer_->setMaxHeight(maxHeight());
    // Must come before the next line, because actualWidth() and actualHeight() do not validate by
    // themselves.
    renderer_->validate();
    setMeasuredSize(renderer_->actualWidth(), renderer_->actualHeight());
}

} // namespace tovik
