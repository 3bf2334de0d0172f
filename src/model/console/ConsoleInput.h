#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class Quad;
class TextSprite;

/// The console's input line: one line of text with a caret and a selection, edited by the keys and the typed text that
/// reach it while it has the keyboard focus. It takes only the characters that commands are written in: letters,
/// digits, the blank, ".", "_", ",", "'" and '"'. Text wider than the line scrolls to keep the caret in view.
class ConsoleInput : public Sprite {
public:
    explicit ConsoleInput(TextFormat format);

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Replaces the text, as it stands; the caret goes to its end and nothing is selected.
    void setText(std::string text);
    /// Types text as the player would, over the selection; refused characters are dropped.
    void insert(std::string_view typed);
    [[nodiscard]] static bool accepts(char c);

    /// Offsets into the text; begin and end are equal when nothing is selected.
    [[nodiscard]] std::size_t caretIndex() const { return caret_; }
    [[nodiscard]] std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    [[nodiscard]] bool hasSelection() const { return anchor_ != caret_; }
    /// Selects from `anchor` to `caret`, where the caret stands.
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, text_.size()); }
    /// The caret to the end of the text, and nothing selected.
    void moveCaretToEnd() { setSelection(text_.size(), text_.size()); }

    /// The width that the line takes, in its parent's units.
    [[nodiscard]] float fieldWidth() const { return fieldWidth_; }
    void setFieldWidth(float width);
    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    /// Whether the line has the keyboard focus; the caret shows only then.
    [[nodiscard]] bool focused() const { return focused_; }

protected:
    void created() override;

private:
    void onKeyDown(Event& event);
    void onTextInput(Event& event);
    void onFocus(Event& event);
    void replaceSelection(std::string_view with);
    void refresh();
    /// Where a caret before the character at `offset` stands, trailing blanks counted.
    [[nodiscard]] float caretX(std::size_t offset) const;

    TextFormat format_;
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    float fieldWidth_ = 0;
    float lineHeight_ = 0;
    float scroll_ = 0;
    bool focused_ = false;
    std::shared_ptr<TextSprite> label_;
    std::shared_ptr<Quad> caretMark_;
    std::shared_ptr<Quad> selectionMark_;
};

} // namespace tovik
