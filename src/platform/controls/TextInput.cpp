/*
 * Runs a single-line text field with caret, selection, prompt and password display. Touches, keys
 * and typed text arrive as events and end in moveCaret(), selectRange() or replaceSelection(),
 * which work on text_ and on two byte offsets into it: anchor_, the fixed end of the selection,
 * and caret_, the moving end. Equal offsets mean no selection, and both are kept on character
 * boundaries. Changes mostly just invalidate the control; draw() then rebuilds the layout, scrolls
 * the caret into view and places the parts.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>

#include "platform/controls/Layout.h"
#include "platform/controls/TextEditing.h"
#include "platform/display/Quad.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/AnimationClock.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

using namespace text_editing;

// Stands for one character of a password. shownOffset() and textOffset() convert by its size of
// three bytes, so it has to remain a single character.
constexpr std::string_view bullet = "\u2022";
constexpr double blinkSeconds = 0.5;
constexpr float caretWidth = 2;

} // namespace

void TextInput::created() {
    Control::created();
    viewport_ = make<Sprite>();
    viewport_->setTouchable(false);
    selection_ = make<Quad>(0.0f, 0.0f, selectionColor_);
    textSprite_ = make<TextSprite>();
    textSprite_->setWordWrap(false);
    caretQuad_ = make<Quad>(caretWidth, 0.0f, caretColor_);
    // The order of adding is the order of drawing: selection behind the text, caret in front.
    viewport_->addChild(selection_);
    viewport_->addChild(textSprite_);
    viewport_->addChild(caretQuad_);
    addChild(viewport_);
    addEventListener(input_events::TOUCH, this, &TextInput::touched);
    addEventListener(input_events::FOCUS_IN, this, &TextInput::focusIn);
    addEventListener(input_events::FOCUS_OUT, this, &TextInput::focusOut);
    addEventListener(input_events::KEY_DOWN, this, &TextInput::keyDown);
    addEventListener(input_events::TEXT_INPUT, this, &TextInput::typed);
}

// The caret keeps its byte offset where it can and any selection collapses: with the caret at 5, a
// new text "abc" puts it at 3. The restriction and the character limit apply to typed text only,
// in insert().
void TextInput::setText(std::string_view text) {
    // A single line: whatever breaks it is dropped, as when typed.
    setTextInternal(oneLine(text));
    anchor_ = caret_ = boundaryAtOrBefore(text_, caret_);
}

void TextInput::setTextInternal(std::string text) {
    // An unchanged text sends no event, which also ends the loop when a listener sets the same
    // text again.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    invalidate(Invalidation::Data);
    dispatchEventWith(control_events::CHANGE);
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate(Invalidation::Data);
}

void TextInput::setFormat(TextFormat format) {
    format_ = std::move(format);
    invalidate(Invalidation::Styles);
}

void TextInput::setPromptFormat(std::optional<TextFormat> format) {
    promptFormat_ = std::move(format);
    invalidate(Invalidation::Styles);
}

void TextInput::setRestrict(std::string_view pattern) {
    // Applies to what is typed from now on; the present text is not filtered again.
    restriction_ = CharacterRestriction(pattern);
}

void TextInput::setMaxChars(int count) {
    // Zero means no limit, and negative counts become zero. A text that is already longer stays as
    // it is.
    maxChars_ = std::max(0, count);
}

void TextInput::setDisplayAsPassword(bool password) {
    if (password_ != password) {
        password_ = password;
        invalidate(Invalidation::Data);
    }
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    invalidate(Invalidation::State);
}

void TextInput::setFocus() {
    if (InputProcessor* input = InputProcessor::of(*this)) {
        input->setFocus(this);
    }
}

void TextInput::clearFocus() {
    // Gives up the focus only if this field holds it, so that another control does not lose it.
    if (InputProcessor* input = InputProcessor::of(*this); input && input->focus().get() == this) {
        input->setFocus(nullptr);
    }
}

// The caret goes to end, so begin may lie after end for a selection made backwards. Offsets inside
// a character move back to its start, and those past the text move to its end.
void TextInput::selectRange(std::size_t begin, std::size_t end) {
    anchor_ = boundaryAtOrBefore(text_, begin);
    caret_ = boundaryAtOrBefore(text_, end);
    restartBlink();
    invalidate(Invalidation::Selected);
}

void TextInput::swapSkin(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin) {
    if (slot == skin) {
        return;
    }
    // The skin may have been moved to another parent meanwhile, and then it is no longer this
    // field's to remove.
    if (slot && slot->parent() == this) {
        removeChild(slot.get());
    }
    slot = std::move(skin);
    if (slot) {
        slot->setTouchable(false);
        // Index 0 puts the skin behind the viewport with the text.
        addChildAt(slot, 0);
    }
    invalidate(Invalidation::Skin);
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (skin) {
        // Taken before draw() stretches the skin to the field; measured later, the stretched size
        // would become the field's minimum.
        backgroundNatural_ = {skin->width(), skin->height()};
    }
    swapSkin(background_, std::move(skin));
}

void TextInput::setFocusedBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    swapSkin(focusedBackground_, std::move(skin));
}

void TextInput::setDisabledBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    swapSkin(disabledBackground_, std::move(skin));
}

void TextInput::setPadding(float padding) {
    setPaddings(padding, padding, padding, padding);
}

void TextInput::setPaddings(float top, float right, float bottom, float left) {
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    paddingLeft_ = left;
    invalidate(Invalidation::Layout);
}

void TextInput::setCaretColor(std::uint32_t color) {
    caretColor_ = color;
    // Goes straight to the quad, which created() makes, so no redraw has to be requested.
    caretQuad_->setColor(color);
}

void TextInput::setSelectionColor(std::uint32_t color) {
    selectionColor_ = color;
    selection_->setColor(color);
}

void TextInput::setFontLibrary(const FontLibrary* library) {
    library_ = library;
    textSprite_->setFontLibrary(library);
    invalidate(Invalidation::Styles);
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) {
        clearFocus();
    }
}

bool TextInput::showsPrompt() const {
    return text_.empty() && !focused_ && !prompt_.empty();
}

// Returns a reference to the shared buffer shown_, which the next call overwrites. A password gets
// one bullet per character, not per byte: "aé" is 3 bytes and shows 2 bullets.
const std::string& TextInput::shownText() const {
    if (showsPrompt()) {
        shown_ = prompt_;
    } else if (password_) {
        shown_.clear();
        for (std::size_t i = characterCount(text_); i > 0; --i) {
            shown_ += bullet;
        }
    } else {
        shown_ = text_;
    }
    return shown_;
}

// The caret hides while a range is selected, when the highlight marks the place instead.
bool TextInput::isCaretShown() const {
    return focused_ && editable_ && blinkOn_ && anchor_ == caret_;
}

// Turns an offset in text_ into one in the shown text. For the password "aé!", offset 3 has 2
// characters before it and becomes 2 * 3 = 6.
std::size_t TextInput::shownOffset(std::size_t offset) const {
    if (!password_) {
        return offset;
    }
    return characterCount(std::string_view(text_).substr(0, offset)) * bullet.size();
}

// The way back from shownOffset(): 6 in the bullets of "aé!" is 2 characters, and stepping over
// them goes 0, 1, 3. The loop stops at the end of the text if the shown offset lies beyond it.
std::size_t TextInput::textOffset(std::size_t shown) const {
    if (!password_) {
        return boundaryAtOrBefore(text_, shown);
    }
    std::size_t characters = shown / bullet.size(), offset = 0;
    while (characters-- > 0 && offset < text_.size()) {
        offset = nextBoundary(text_, offset);
    }
    return offset;
}

std::size_t TextInput::offsetAtLocal(Point local) {
    // Brings layout, scroll and positions up to date first, since the lines below read them.
    validate();
    // With a left padding of 14 and the text scrolled to -30, a touch at x = 50 is at 50 - (14 -
    // 30) = 66 in the text.
    const Point inText = local - Point{viewport_->x() + textSprite_->x(), viewport_->y() + textSprite_->y()};
    // The prompt is not part of the text, so a touch on it means the start of the empty text.
    return showsPrompt() ? 0 : textOffset(textSprite_->layout().offsetAt(inText));
}

DisplayObject* TextInput::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // The whole area answers as the field itself, paddings included; skins and viewport are not
    // touchable.
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

void TextInput::touched(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (touches == nullptr || !isEnabled()) {
        return;
    }
    // Follows one touch at a time; further fingers are ignored until the first one lifts.
    if (touchId_ < 0) {
        if (const Touch* began = touches->touch(*this, TouchPhase::Began)) {
            touchId_ = began->id();
            // Comes before the caret is placed, because showsPrompt() and restartBlink() both
            // depend on focused_, which focusIn() sets.
            setFocus();
            const std::size_t at = offsetAtLocal(began->location(*this));
            selectRange(at, at);
        }
        return;
    }
    const Touch* touch = touches->touch(*this, std::nullopt, touchId_);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase() == TouchPhase::Moved) {
        // Extending leaves the anchor where the touch began, so dragging selects.
        moveCaret(offsetAtLocal(touch->location(*this)), true);
    } else if (touch->phase() == TouchPhase::Ended) {
        touchId_ = -1;
    }
}

void TextInput::focusIn(Event& event) {
    if (event.target() != this) {
        return;
    }
    focused_ = true;
    restartBlink();
    invalidate(Invalidation::State);
}

void TextInput::focusOut(Event& event) {
    if (event.target() != this) {
        return;
    }
    focused_ = false;
    if (blink_) {
        blink_->cancel();
        blink_.reset();
    }
    invalidate(Invalidation::State);
}

void TextInput::restartBlink() {
    // The caret shows at once after each move and stays for a full interval, so it does not vanish
    // while the player types or steps.
    blinkOn_ = true;
    // The old timer has to stop first, or two of them would toggle the same flag.
    if (blink_) {
        blink_->cancel();
        blink_.reset();
    }
    if (focused_) {
        blink_ = AnimationClock::shared().delayCall(
            this, Duration::seconds(blinkSeconds),
            [this] {
                blinkOn_ = !blinkOn_;
                invalidate(Invalidation::State);
            },
            0);
    }
    invalidate(Invalidation::State);
}

void TextInput::moveCaret(std::size_t to, bool extend) {
    caret_ = boundaryAtOrBefore(text_, to);
    if (!extend) {
        anchor_ = caret_;
    }
    restartBlink();
    invalidate(Invalidation::Selected);
}

void TextInput::replaceSelection(const std::string& with) {
    // Both ends are read before the offsets change. With "hello", anchor 1 and caret 4, putting in
    // "a" gives "hao" and caret 2.
    const std::size_t begin = selectionBegin(), end = selectionEnd();
    std::string next = text_.substr(0, begin) + with + text_.substr(end);
    // Set before the change event goes out, so that a listener finds offsets that fit the new
    // text, and one that calls setText() does not have its caret overwritten afterwards.
    anchor_ = caret_ = begin + with.size();
    setTextInternal(std::move(next));
    restartBlink();
}

void TextInput::insert(std::string_view typed) {
    if (!editable_) {
        return;
    }
    // The selection makes room for what replaces it.
    const std::size_t kept =
        characterCount(text_) -
        characterCount(std::string_view(text_).substr(selectionBegin(), selectionEnd() - selectionBegin()));
    const auto most = static_cast<std::size_t>(maxChars_);
    // With a limit of 5 and "ell" selected in "hello", 2 characters are kept and 3 may come in.
    // The min() keeps the subtraction from wrapping when the text is already over the limit.
    // Without a limit the byte count is room enough.
    const std::size_t room = maxChars_ > 0 ? most - std::min(kept, most) : typed.size();
    // If nothing typed is acceptable, the selection stays untouched.
    if (const std::string taken = accepted(typed, restriction_, room); !taken.empty()) {
        replaceSelection(taken);
    }
}

void TextInput::typed(Event& event) {
    if (const auto* text = dynamic_cast<TextInputEvent*>(&event); text && event.target() == this && isEnabled()) {
        insert(text->text());
    }
}

void TextInput::keyDown(Event& event) {
    const auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (key == nullptr || event.target() != this || !isEnabled()) {
        return;
    }
    const bool shift = key->shiftKey();
    const bool hasSelection = anchor_ != caret_;
    switch (key->keyCode()) {
    case key_codes::LEFT:
        // Without Shift, a selection collapses to its near edge instead of the caret stepping on;
        // the right arrow mirrors this.
        moveCaret(hasSelection && !shift ? selectionBegin() : previousBoundary(text_, caret_), shift);
        break;
    case key_codes::RIGHT:
        moveCaret(hasSelection && !shift ? selectionEnd() : nextBoundary(text_, caret_), shift);
        break;
    case key_codes::HOME:
        moveCaret(0, shift);
        break;
    case key_codes::END:
        moveCaret(text_.size(), shift);
        break;
    case key_codes::BACKSPACE:
        if (editable_ && (hasSelection || caret_ > 0)) {
            if (!hasSelection) {
                // Selects the character before the caret so that removing it is the same as
                // removing a selection. In "aé" with the caret at 3 the anchor goes to 1 and both
                // bytes of the é are removed.
                anchor_ = previousBoundary(text_, caret_);
            }
            replaceSelection({});
        }
        break;
    case key_codes::DELETE:
        if (editable_ && (hasSelection || caret_ < text_.size())) {
            if (!hasSelection) {
                anchor_ = nextBoundary(text_, caret_);
            }
            replaceSelection({});
        }
        break;
    case key_codes::ENTER:
        // Only announces the key; text and focus are left alone.
        dispatchEventWith(text_input_events::ENTER);
        break;
    default:
        if (key->ctrlKey() && key->keyCode() == key_codes::A) {
            selectAll();
        }
        break;
    }
}

void TextInput::draw() {
    // All skins are hidden first, so whichever was shown before the state changed does not remain
    // visible.
    for (const auto* skin : {&background_, &focusedBackground_, &disabledBackground_}) {
        if (*skin) {
            (*skin)->setVisible(false);
        }
    }
    // Disabled wins over focused, and a state without a skin of its own falls back to the plain
    // background.
    const std::shared_ptr<DisplayObject>& shownSkin = !isEnabled() && disabledBackground_ ? disabledBackground_
                                                      : focused_ && focusedBackground_    ? focusedBackground_
                                                                                          : background_;

    const bool prompt = showsPrompt();
    const TextFormat& format = prompt && promptFormat_ ? *promptFormat_ : format_;
    // Text and format go in before layout() is read below, so that measuring, scrolling and caret
    // all use what is shown now.
    textSprite_->setText(shownText());
    textSprite_->setFormat(format);
    const FontLibrary& fonts = library_ != nullptr ? *library_ : FontLibrary::shared();
    // Measured on fixed letters rather than the text, so the height stays the same when the text
    // is empty or has no tall letters.
    const float lineHeight = TextLayout::make(fonts, "Ag", format).textHeight();
    const TextLayout& layout = textSprite_->layout();

    // Includes the caret's width, so a caret after the last character still fits without
    // scrolling.
    setMeasuredSize(std::max(backgroundNatural_.x, layout.textWidth() + caretWidth + paddingLeft_ + paddingRight_),
                    std::max(backgroundNatural_.y, lineHeight + paddingTop_ + paddingBottom_));
    if (shownSkin) {
        shownSkin->setVisible(true);
        shownSkin->setPosition(0, 0);
        layout_item::setWidth(*shownSkin, actualWidth());
        layout_item::setHeight(*shownSkin, actualHeight());
    }

    const float viewWidth = std::max(0.0f, actualWidth() - paddingLeft_ - paddingRight_);
    const float viewHeight = std::max(0.0f, actualHeight() - paddingTop_ - paddingBottom_);
    viewport_->setPosition(paddingLeft_, paddingTop_);
    // Cuts off the text that is scrolled out, so it does not run over the paddings.
    viewport_->setClipRect(Rect{0, 0, viewWidth, viewHeight});

    const float caretX = prompt ? 0 : layout.caretX(shownOffset(caret_));
    // Keep the caret in view, and no empty room after the text while it is longer than the view.
    if (prompt) {
        scrollX_ = 0;
    } else {
        // scrollX_ is zero or negative. In a view 100 wide with a caret of 2, a caret at 150
        // scrolls to 98 - 150 = -52 and stands at 98. Moving it to 20 would put it at -32, so the
        // next check scrolls to -20.
        if (caretX + scrollX_ > viewWidth - caretWidth) {
            scrollX_ = viewWidth - caretWidth - caretX;
        }
        if (caretX + scrollX_ < 0) {
            scrollX_ = -caretX;
        }
        // If that text shrinks from 150 to 120 with the caret at its end, the scroll of -52
        // becomes 98 - 120 = -22 and closes the gap on the right. A text of 50 fits and goes back
        // to 0.
        scrollX_ = std::min(0.0f, std::max(scrollX_, viewWidth - caretWidth - layout.textWidth()));
    }
    const float textY = (viewHeight - lineHeight) / 2;
    textSprite_->setPosition(scrollX_, textY);

    caretQuad_->setSize(caretWidth, lineHeight);
    caretQuad_->setPosition(scrollX_ + caretX, textY);
    caretQuad_->setVisible(isCaretShown());

    // The range outlives the loss of focus but is not drawn until the field has it again.
    const bool selecting = focused_ && anchor_ != caret_ && !prompt;
    selection_->setVisible(selecting);
    if (selecting) {
        const float from = layout.caretX(shownOffset(selectionBegin()));
        const float to = layout.caretX(shownOffset(selectionEnd()));
        selection_->setPosition(scrollX_ + from, textY);
        selection_->setSize(to - from, lineHeight);
    }
}

void TextInput::dispose() {
    // The blink callback uses this object, so it is cancelled before the base class is disposed.
    if (blink_) {
        blink_->cancel();
        blink_.reset();
    }
    Control::dispose();
}

} // namespace tovik
