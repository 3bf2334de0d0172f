#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/text/TextFormat.h"
#include "ui/data/UITextFieldData.h"
#include "ui/view/UIComponent.h"

namespace tovik {

class UITextFieldTextRenderer;
class UITextInput;
class UITextLabel;

/// The text element of the layouts: a static label drawn into textures, or with "isInput" an editable input whose
/// configured text is its prompt. The configured text may be a translation ("T_branch::key") or a UI variable
/// ("$_name"), which the field follows. With "useAutosize" a label shrinks its font a point at a time until its text
/// fits the field's width on one line, never below `MIN_FONT_SIZE`, and never grows back.
class UITextField : public UIComponent {
public:
    static constexpr const char* TEXT_VARIABLE_PREFIX = "$_";
    static constexpr const char* TEXT_TRANSLATE_PREFIX = "T_";
    static constexpr const char* DEFAULT_FONT_FACE = "Arial";
    /// The smallest size that shrinking goes down to; a text that does not fit even then overflows.
    static constexpr float MIN_FONT_SIZE = 6;

    explicit UITextField(Value description) : UIComponent(std::move(description)) {}

    /// A label takes a text that differs from its own, or any after `forceDraw`; an input takes it as its text.
    void setText(std::string text);
    /// The label's text; the input's text, or none while its prompt shows.
    [[nodiscard]] std::optional<std::string> text() const;
    /// The next assignment redraws even an unchanged text.
    UITextField& forceDraw();
    /// Follows a UI variable from now on; gives its current text.
    std::string setTextVariable(const std::string& name);

    [[nodiscard]] float fontSize() const { return fontSize_; }
    /// How far shrinking moved the label down: a unit for each point taken off.
    [[nodiscard]] float labelOffset() const { return labelOffset_; }
    [[nodiscard]] UITextLabel* label() const { return label_.get(); }
    [[nodiscard]] UITextInput* input() const { return input_.get(); }
    [[nodiscard]] const UITextFieldData& data() const { return static_cast<const UITextFieldData&>(*config_); }
    /// The format the text is drawn in now.
    [[nodiscard]] TextFormat textFormat() const;

    void setWidth(float width) override;
    void setHeight(float height) override;
    void dispose() override;

protected:
    void setConfig(const Value& description) override;
    void applyConfig() override;

private:
    [[nodiscard]] std::string resolvedText();
    std::shared_ptr<UITextFieldTextRenderer> makeRenderer();
    void shrink();
    void focusIn();
    void focusOut();
    void inputChanged();
    void inputEntered();

    std::shared_ptr<UITextLabel> label_;
    std::shared_ptr<UITextInput> input_;
    float fontSize_ = 12;
    float labelOffset_ = 0;
    bool prompt_ = false;
    bool forceDraw_ = false;
};

} // namespace tovik
