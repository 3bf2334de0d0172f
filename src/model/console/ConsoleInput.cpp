/*
 * Edits a single line of text and draws it. Key, text and focus events arrive through the
 * listeners set in created(). The selection is whatever lies between the anchor and the caret, so
 * an edit only has to change the text and those two offsets. Every such change ends in refresh(),
 * which places the label, the caret and the band again and works out the scroll.
 */
#include "model/console/ConsoleInput.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik {

namespace {

/// The opacity of the band behind selected text, in the text's colour.
constexpr float selectionAlpha = 0.35f;
constexpr float caretWidth = 1;

} // namespace

ConsoleInput::ConsoleInput(TextFormat format) : format_(std::move(format)) {}

void ConsoleInput::created() {
    Sprite::created();
    // Measured on an empty text, so the height depends on the format alone and stays the same
    // whatever is typed.
    lineHeight_ = TextLayout::make(FontLibrary::shared(), "", format_).textHeight();
    selectionMark_ = make<Quad>(1, lineHeight_, format_.color);
    selectionMark_->setAlpha(selectionAlpha);
    label_ = make<TextSprite>("", format_);
    label_->setWordWrap(false);
    caretMark_ = make<Quad>(caretWidth, lineHeight_, format_.color);
    // Added from back to front: the band lies under the letters, the caret over them.
    addChild(selectionMark_);
    addChild(label_);
    addChild(caretMark_);
    addEventListener(input_events::KEY_DOWN, this, &ConsoleInput::onKeyDown);
    addEventListener(input_events::TEXT_INPUT, this, &ConsoleInput::onTextInput);
    addEventListener(input_events::FOCUS_IN, this, &ConsoleInput::onFocus);
    addEventListener(input_events::FOCUS_OUT, this, &ConsoleInput::onFocus);
    // Text or width set before this point was only stored, as refresh() does nothing without a
    // label; this call draws it.
    refresh();
}

// Bytes outside ASCII fail every range, so a letter encoded in several bytes is refused whole.
bool ConsoleInput::accepts(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
           c == '_' || c == ',' || c == '\'' || c == '"';
}

void ConsoleInput::setText(std::string text) {
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    refresh();
}

void ConsoleInput::insert(std::string_view typed) {
    std::string kept;
    for (char c : typed) {
        if (accepts(c)) {
            kept.push_back(c);
        }
    }
    // Input refused in full must leave the selection alone; replacing with an empty text would
    // delete it.
    if (!kept.empty()) {
        replaceSelection(kept);
    }
}

// All typing and deleting ends here. With "help" and 1 to 3 selected, "xy" gives "hxyp" and a
// caret at 3; with nothing selected it is a plain insertion.
void ConsoleInput::replaceSelection(std::string_view with) {
    const std::size_t begin = selectionBegin();
    text_.replace(begin, selectionEnd() - begin, with);
    caret_ = anchor_ = begin + with.size();
    refresh();
}

void ConsoleInput::setSelection(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    refresh();
}

void ConsoleInput::setFieldWidth(float width) {
    fieldWidth_ = std::max(0.0f, width);
    refresh();
}

void ConsoleInput::onKeyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr || event.target() != this) {
        return;
    }
    const bool shift = key->shiftKey();
    // Without shift an arrow first drops the selection at its own side.
    const auto moveTo = [&](std::size_t to) { setSelection(shift ? anchor_ : to, to); };
    switch (key->keyCode()) {
    case key_codes::BACKSPACE:
        // Without a selection, one is made of the character before the caret: "abc" with the caret
        // at 2 gets anchor 1 and becomes "ac". At offset 0 the range stays empty and nothing
        // changes.
        if (!hasSelection() && caret_ > 0) {
            anchor_ = caret_ - 1;
        }
        replaceSelection("");
        break;
    case key_codes::DELETE:
        if (!hasSelection() && caret_ < text_.size()) {
            anchor_ = caret_ + 1;
        }
        replaceSelection("");
        break;
    case key_codes::LEFT:
        // With 2 to 5 selected, a plain Left lands on 2 and a plain Right on 5, wherever the caret
        // was; with shift the anchor stays and the caret moves by one.
        moveTo(hasSelection() && !shift ? selectionBegin() : (caret_ > 0 ? caret_ - 1 : 0));
        break;
    case key_codes::RIGHT:
        moveTo(hasSelection() && !shift ? selectionEnd() : std::min(caret_ + 1, text_.size()));
        break;
    case key_codes::HOME:
        moveTo(0);
        break;
    case key_codes::END:
        moveTo(text_.size());
        break;
    default:
        if (key->ctrlKey() && key->keyCode() == key_codes::A) {
            selectAll();
        }
        break;
    }
}

void ConsoleInput::onTextInput(Event& event) {
    if (const auto* typed = dynamic_cast<const TextInputEvent*>(&event); typed != nullptr && event.target() == this) {
        insert(typed->text());
    }
}

void ConsoleInput::onFocus(Event& event) {
    if (event.target() == this) {
        focused_ = event.type() == input_events::FOCUS_IN;
        refresh();
    }
}

float ConsoleInput::caretX(std::size_t offset) const {
    // A mark after the text, so that blanks at its end count as they would with more text after them.
    const std::string measured = text_.substr(0, offset) + "|";
    return TextLayout::make(FontLibrary::shared(), measured, format_).caretX(offset);
}

void ConsoleInput::refresh() {
    if (!label_) {
        return; // not made yet
    }
    label_->setText(text_);
    const float caretAt = caretX(caret_);
    // Keep the caret within the line, scrolling by no more than needed.
    const float room = std::max(0.0f, fieldWidth_ - caretWidth);
    // The smallest scroll that still shows the caret. For a width of 100 the room is 99: a caret
    // at 150 scrolls by 51, and moving it back to 40 lowers the scroll to 40, putting it at the
    // left edge.
    const float least = std::max(0.0f, caretAt - room);
    scroll_ = std::clamp(scroll_, least, std::max(least, caretAt));
    label_->setX(-scroll_);
    caretMark_->setX(caretAt - scroll_);
    caretMark_->setVisible(focused_);
    const float selectedFrom = caretX(selectionBegin()), selectedTo = caretX(selectionEnd());
    selectionMark_->setVisible(hasSelection());
    selectionMark_->setX(selectedFrom - scroll_);
    selectionMark_->setSize(std::max(selectedTo - selectedFrom, 1.0f), lineHeight_);
    setClipRect(Rect{0, 0, fieldWidth_, lineHeight_});
}

} // namespace tovik
