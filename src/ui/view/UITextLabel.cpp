/*
 * Holds text and format for a renderer that a factory makes only at initialization. Setters record
 * changes and invalidate; draw() pushes the stored values into the renderer, validates it and
 * takes over its size.
 */
#include "ui/view/UITextLabel.h"

#include "ui/view/UITextFieldTextRenderer.h"

namespace tovik {

void UITextLabel::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        invalidate(Invalidation::Data);
    }
}

void UITextLabel::setTextFormat(TextFormat format) {
    if (format != format_) {
        format_ = std::move(format);
        invalidate(Invalidation::Styles);
    }
}

void UITextLabel::initialize() {
    Control::initialize();
    if (!renderer_ && factory_) {
        renderer_ = factory_();
        addChild(renderer_);
    }
}

void UITextLabel::refresh() {
    if (!renderer_) {
        return;
    }
    renderer_->setText(text_);
    renderer_->setTextFormat(format_);
    // A side that was not given is passed as NaN, because 0 would be a real size.
    renderer_->setWidth(explicitWidth().value_or(std::nanf("")));
    renderer_->setHeight(explicitHeight().value_or(std::nanf("")));
    renderer_->validate();
}

void UITextLabel::draw() {
    if (!renderer_) {
        // Until a renderer exists, only the given sizes count, and a missing side is 0.
        saveMeasurements(explicitWidth().value_or(0), explicitHeight().value_or(0));
        return;
    }
    refresh();
    saveMeasurements(renderer_->actualWidth(), renderer_->actualHeight());
}

void UITextLabel::dispose() {
    if (renderer_) {
        renderer_->dispose();
    }
    renderer_.reset();
    // Dropping the factory releases what it captured and keeps initialize() from making another
    // renderer.
    factory_ = nullptr;
    Control::dispose();
}

} // namespace tovik
