/*
 * Keeps the edited text as one UTF-8 string and shows it through a child sprite. A touch asks the
 * input processor for focus; text and key events then edit the string through setText(), which
 * only invalidates, and the handlers raise "change" themselves. There is no caret position: every
 * edit happens at the end of the string.
 */
#include "ui/view/UITextInput.h"

#include "platform/input/InputEvents.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/KeyCodes.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextSprite.h"

namespace tovik {

void UITextInput::created() {
    Control::created();
    sprite_ = make<TextSprite>();
    sprite_->setTouchable(false);
    sprite_->setWordWrap(false);
    addChild(sprite_);
    addEventListener(input_events::TOUCH, this, &UITextInput::touched);
    addEventListener(input_events::TEXT_INPUT, this, &UITextInput::typed);
    addEventListener(input_events::KEY_DOWN, this, &UITextInput::keyDown);
}

void UITextInput::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        invalidate(Invalidation::Data);
    }
}

void UITextInput::setTextFormat(TextFormat format) {
    format_ = std::move(format);
    invalidate(Invalidation::Styles);
}

// Compares the processor's focus with this object; with no processor to be found the answer is no.
bool UITextInput::hasFocus() const {
    const InputProcessor* input = InputProcessor::of(*this);
    return input != nullptr && input->focus().get() == this;
}

DisplayObject* UITextInput::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // The whole box takes the touch, including empty space beside the text. The right and bottom
    // edges are outside: at a width of 100, x = 100 misses.
    return local.x >= 0 && local.y >= 0 && local.x < actualWidth() && local.y < actualHeight() ? this : nullptr;
}

void UITextInput::draw() {
    sprite_->setText(text_);
    sprite_->setFormat(format_);
    // The sprite needs the text and format first, because its text size fills in for a side that
    // was not given; the box follows once the size is known.
    setMeasuredSize(explicitWidth().value_or(sprite_->textWidth()), explicitHeight().value_or(sprite_->textHeight()));
    sprite_->setBoxSize(actualWidth(), actualHeight());
}

void UITextInput::touched(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    // Only the start of a touch on an enabled input moves the focus, not its later phases.
    if (touches != nullptr && touches->touch(*this, TouchPhase::Began) != nullptr && isEnabled()) {
        if (InputProcessor* input = InputProcessor::of(*this)) {
            input->setFocus(this);
        }
    }
}

void UITextInput::typed(Event& event) {
    const auto* typedText = dynamic_cast<const TextInputEvent*>(&event);
    if (typedText == nullptr || !isEnabled()) {
        return;
    }
    setText(text_ + typedText->text());
    dispatchEventWith("change");
}

void UITextInput::keyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr || !isEnabled()) {
        return;
    }
    if (key->keyCode() == key_codes::BACKSPACE && !text_.empty()) {
        // Back over one whole UTF-8 character.
        std::size_t end = text_.size() - 1;
        // Bytes of the form 10xxxxxx continue a character, so the loop steps back to its first
        // byte. For "aé" (61 C3 A9) it starts at index 2, skips A9 and stops at C3, leaving "a".
        // Backspace on an empty text raises no "change".
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
            --end;
        }
        setText(text_.substr(0, end));
        dispatchEventWith("change");
    } else if (key->keyCode() == key_codes::ENTER) {
        dispatchEventWith(ENTER);
    }
}

} // namespace tovik
