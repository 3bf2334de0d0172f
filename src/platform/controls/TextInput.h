#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/CharacterRestriction.h"
#include "platform/controls/Control.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class DelayedCall;
class FontLibrary;
class Quad;
class TextSprite;

namespace text_input_events {
/// Raised when the player confirms the text with the enter key.
inline constexpr const char* ENTER = "enter";
} // namespace text_input_events

/// A single line of text that the player edits. A touch gives it the keyboard focus (it then hears the input layer's
/// keys and typed text) and puts the caret there; a drag selects. Typed text replaces the selection, keeps to the
/// restriction and the greatest number of characters, and loses its line breaks; the arrow keys, home and end move
/// the caret (with shift they select), backspace and delete remove, ctrl+A selects all and enter raises "enter".
/// Every change of the text, typed or set, raises "change".
///
/// While empty and without the focus it shows its prompt. A password shows a bullet for each character. The line
/// scrolls sideways to keep the caret in view. Offsets into the text count bytes of its UTF-8 and always fall
/// between characters.
class TextInput : public Control {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    /// The prompt's format; none shows it in the text's.
    void setPromptFormat(std::optional<TextFormat> format);
    [[nodiscard]] const CharacterRestriction& restriction() const { return restriction_; }
    void setRestrict(std::string_view pattern);
    /// The most characters that typing may leave; 0 for no limit.
    [[nodiscard]] int maxChars() const { return maxChars_; }
    void setMaxChars(int count);
    [[nodiscard]] bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool password);
    /// A text that cannot be edited can still be selected.
    [[nodiscard]] bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    [[nodiscard]] bool hasFocus() const { return focused_; }
    /// Asks the input layer for the keyboard focus; needs the stage.
    void setFocus();
    void clearFocus();
    /// The selection, begin never after end; both equal when only the caret shows.
    [[nodiscard]] std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    [[nodiscard]] std::size_t caretIndex() const { return caret_; }
    /// Offsets past the text or inside a character are moved back to the nearest character boundary.
    void selectRange(std::size_t begin, std::size_t end);
    void selectAll() { selectRange(0, text_.size()); }

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setFocusedBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setDisabledBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    [[nodiscard]] bool hasBackgroundSkin() const { return background_ != nullptr; }
    void setPadding(float padding);
    void setPaddings(float top, float right, float bottom, float left);
    /// 0xRRGGBB of the caret and of the selection behind the text.
    void setCaretColor(std::uint32_t color);
    void setSelectionColor(std::uint32_t color);
    /// The fonts to lay the text out in; the shared library unless given. Not owned.
    void setFontLibrary(const FontLibrary* library);

    /// What is drawn now: the text, its bullets or the prompt.
    [[nodiscard]] const std::string& shownText() const;
    /// Whether the caret is drawn now (it blinks while the input has the focus).
    [[nodiscard]] bool isCaretShown() const;

    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view styleKind() const override { return "TextInput"; }
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void dispose() override;

protected:
    void created() override;
    void draw() override;

private:
    void touched(Event& event);
    void focusIn(Event& event);
    void focusOut(Event& event);
    void keyDown(Event& event);
    void typed(Event& event);

    void insert(std::string_view typed);
    void replaceSelection(const std::string& with);
    void moveCaret(std::size_t to, bool extend);
    void setTextInternal(std::string text);
    void restartBlink();
    [[nodiscard]] std::size_t shownOffset(std::size_t offset) const;
    [[nodiscard]] std::size_t textOffset(std::size_t shown) const;
    [[nodiscard]] std::size_t offsetAtLocal(Point local);
    [[nodiscard]] bool showsPrompt() const;
    void swapSkin(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin);

    std::string text_;
    std::string prompt_;
    TextFormat format_;
    std::optional<TextFormat> promptFormat_;
    CharacterRestriction restriction_;
    int maxChars_ = 0;
    bool password_ = false;
    bool editable_ = true;
    bool focused_ = false;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int touchId_ = -1;
    float scrollX_ = 0;
    bool blinkOn_ = true;
    std::uint32_t caretColor_ = 0x000000;
    std::uint32_t selectionColor_ = 0x99C8FF;
    float paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
    const FontLibrary* library_ = nullptr;

    mutable std::string shown_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> focusedBackground_;
    std::shared_ptr<DisplayObject> disabledBackground_;
    Point backgroundNatural_;
    std::shared_ptr<Sprite> viewport_;
    std::shared_ptr<Quad> selection_;
    std::shared_ptr<TextSprite> textSprite_;
    std::shared_ptr<Quad> caretQuad_;
    std::shared_ptr<DelayedCall> blink_;
};

} // namespace tovik
