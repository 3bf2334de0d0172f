/*
 * Builds one of two children from the layout record, an input or a label, and forwards text, size
 * and format to it; every method therefore first asks which child exists. The configured text is
 * resolved as a translation, a variable or plain text and then enters through setText(), which
 * later variable changes also use. For labels, a change of text or width and the label's own
 * initialization end in shrink(), which lowers the shared font size until the text fits.
 */
#include "ui/view/UITextField.h"

#include <cmath>

#include "platform/controls/Control.h"
#include "platform/core/Loose.h"
#include "platform/input/InputEvents.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UITextFieldTextRenderer.h"
#include "ui/view/UITextInput.h"
#include "ui/view/UITextLabel.h"

namespace tovik {
namespace {

HorizontalAlign alignOf(const std::string& text) {
    if (text == "center") {
        return HorizontalAlign::Center;
    }
    return text == "right" ? HorizontalAlign::Right : HorizontalAlign::Left;
}

} // namespace

void UITextField::setConfig(const Value& description) {
    auto data = std::make_unique<UITextFieldData>(description);
    // A missing size, read as NaN, becomes 12. This member is the size in use and may shrink
    // later, while the record keeps the configured one.
    fontSize_ = static_cast<float>(std::isnan(data->fontSize) ? 12 : data->fontSize);
    config_ = std::move(data);
}

TextFormat UITextField::textFormat() const {
    const UITextFieldData& d = data();
    TextFormat format;
    format.font = d.properties.readString("fontFace", DEFAULT_FONT_FACE);
    format.size = fontSize_;
    format.color = d.color;
    format.kerning = d.kerning;
    format.leading = static_cast<float>(loose::nanToZero(d.leading));
    format.align = alignOf(d.textAlign);
    format.letterSpacing = static_cast<float>(loose::nanToZero(d.letterSpacing));
    format.underline = d.underline;
    return format;
}

std::string UITextField::resolvedText() {
    std::string written = data().properties.readString("text", "");
    if (written.starts_with(TEXT_TRANSLATE_PREFIX)) {
        // Only the prefix is cut off: "T_menu::ok" is looked up as "menu::ok".
        return UIManager::inst().translate(std::string_view(written).substr(2));
    }
    if (written.starts_with(TEXT_VARIABLE_PREFIX)) {
        // The name is passed with its prefix still on, and the callback sends later values through
        // setText().
        return getStringFrom("text", written, [this](const std::string& value) { setText(value); });
    }
    return written;
}

void UITextField::applyConfig() {
    if (data().isInput) {
        input_ = make<UITextInput>();
        input_->setTextFormat(textFormat());
        input_->addEventListener(input_events::FOCUS_IN, this, &UITextField::focusIn);
        input_->addEventListener(input_events::FOCUS_OUT, this, &UITextField::focusOut);
        input_->addEventListener("change", this, &UITextField::inputChanged);
        input_->addEventListener(UITextInput::ENTER, this, &UITextField::inputEntered);
        // Marks the configured text, set further down, as a prompt: text() reports none until the
        // field gains focus.
        prompt_ = true;
        addChild(input_);
        setTouchable(true);
    } else {
        label_ = make<UITextLabel>([this]() -> std::shared_ptr<TextRenderer> { return makeRenderer(); });
        label_->setFormat(textFormat());
        label_->setWordWrap(data().wordWrap);
        // The label makes its renderer when it meets the stage: it is measured then, before its first drawing, so
        // that a centred text never shows at the left for a frame.
        label_->addEventListener(control_events::INITIALIZE, this, &UITextField::shrink);
        addChild(label_);
        setTouchable(false);
    }
    UIComponent::applyConfig();
    setText(resolvedText());
    setClipContent(false);
}

// Run by the label's factory when the label initializes, not when the field is configured, so the
// format carries the font size in use at that moment.
std::shared_ptr<UITextFieldTextRenderer> UITextField::makeRenderer() {
    auto renderer = make<UITextFieldTextRenderer>();
    renderer->setFormat(textFormat());
    renderer->setEmbedFonts(true);
    renderer->setUseGutter(data().useGutter);
    renderer->setSnapToPixels(true);
    renderer->setWordWrap(data().wordWrap);
    renderer->setNativeFilters(data().getNativeFilters());
    return renderer;
}

void UITextField::setText(std::string text) {
    if (input_) {
        input_->setText(std::move(text));
        return;
    }
    // An equal text is skipped unless forceDraw() was called; that request is used up by the next
    // assignment that gets past this test.
    if (!label_ || (text == label_->text() && !forceDraw_)) {
        return;
    }
    forceDraw_ = false;
    label_->setText(std::move(text));
    // The label ignores a text equal to its own, so a forced redraw depends on this explicit
    // invalidation.
    label_->invalidate(Invalidation::Data);
    shrink();
}

std::optional<std::string> UITextField::text() const {
    if (input_) {
        return prompt_ ? std::nullopt : std::optional<std::string>(input_->text());
    }
    return label_ ? std::optional<std::string>(label_->text()) : std::nullopt;
}

UITextField& UITextField::forceDraw() {
    forceDraw_ = true;
    return *this;
}

std::string UITextField::setTextVariable(const std::string& name) {
    return addStringVariable("text", name, [this](const std::string& value) { setText(value); });
}

void UITextField::setWidth(float width) {
    UIComponent::setWidth(width);
    if (label_) {
        // With autosize the label's width is left to shrink(), which sets it after choosing the
        // font size.
        if (!data().useAutosize && !label_->expWidth()) {
            label_->setWidth(width);
        }
        shrink();
    }
    if (input_ && !input_->explicitWidth()) {
        input_->setWidth(width);
    }
}

void UITextField::setHeight(float height) {
    UIComponent::setHeight(height);
    if (label_ && !label_->expHeight()) {
        label_->setHeight(height);
    }
    if (input_ && !input_->explicitHeight()) {
        // The editor's own margins need the room.
        input_->setHeight(height * 2);
    }
}

// Fits the text on one unwrapped line. It does nothing until the label has a renderer, which is
// why the label's INITIALIZE event calls it again. The search starts from the size already in use,
// not the configured one, so a shorter text or a wider field never enlarges the font.
void UITextField::shrink() {
    if (!config_ || !data().useAutosize || !label_ || label_->renderer() == nullptr) {
        return;
    }
    const float room = explicitWidth().value_or(actualWidth());
    // The gutter stands on both sides: 2 * 2 = 4 units, so a room of 100 leaves 96 for the text.
    const float gutter = data().useGutter ? 2 * UITextFieldTextRenderer::GUTTER : 0;
    TextFormat format = textFormat();
    // A font configured below the minimum, say 5, keeps its own size as the lower limit and is not
    // raised to 6.
    const float smallest = std::min(MIN_FONT_SIZE, fontSize_);
    const float fitting = fitFontSize(FontLibrary::shared(), label_->text(), format,
                                      TextBox{std::max(0.0f, room - gutter), {}, false}, smallest, 1);
    if (fitting < fontSize_) {
        fontSize_ = fitting;
        format.size = fontSize_;
        label_->setFormat(format);
    }
    // A configured size of 20 shrunk to 16 moves the label down by 4 units.
    labelOffset_ = static_cast<float>(data().fontSize) - fontSize_;
    label_->setWidth(room);
    label_->validate();
    label_->setY(labelOffset_);
}

void UITextField::focusIn() {
    // Only the prompt is wiped on focus; text the player has entered stays when the focus returns.
    if (prompt_) {
        input_->setText("");
        prompt_ = false;
    }
}

void UITextField::focusOut() {
    // An input left empty gets its prompt back, resolved afresh from the configured text.
    if (input_->text().empty()) {
        prompt_ = true;
        input_->setText(resolvedText());
    }
}

void UITextField::inputChanged() {
    // Changes are passed on only while the field holds the player's text, not its prompt.
    if (!prompt_) {
        dispatchEventWith("change");
    }
}

void UITextField::inputEntered() {
    dispatchEventWith(UITextInput::ENTER);
}

void UITextField::dispose() {
    if (input_) {
        input_->dispose();
    }
    if (label_) {
        label_->removeEventListenersOf(this);
        label_->dispose();
    }
    UIComponent::dispose();
}

} // namespace tovik
