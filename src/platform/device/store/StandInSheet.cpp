/*
 * Builds a modal question out of a backdrop, a panel, a text and two buttons, and reports one
 * answer. The constructor just stores its arguments; `created()` lays out the children, and both
 * buttons and `cancel()` lead to `finish()`. A non-empty `answer_` means the question is still
 * open.
 */
#include "platform/device/store/StandInSheet.h"

#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/StockTheme.h"
#include "platform/display/Quad.h"

namespace tovik {
namespace {

constexpr float panelWidth = 560;
constexpr float panelHeight = 360;
constexpr float buttonWidth = 220;
constexpr float buttonHeight = 76;
constexpr std::uint32_t backdropColour = 0x000000;
constexpr float backdropAlpha = 0.6f;

/// The game's stock theme when it has one; else one of the sheet's own, so that nothing global changes.
std::shared_ptr<const StockTheme> theme() {
    // The cast gives null both when no theme is current and when the current one is of another
    // kind.
    if (auto current = std::dynamic_pointer_cast<const StockTheme>(Theme::current())) {
        return current;
    }
    return std::make_shared<StockTheme>(1.0f);
}

} // namespace

// Raising the size to at least the panel's keeps `left` and `top` from going negative: a width of
// 400 becomes 560, which puts the panel at x 0.
StandInSheet::StandInSheet(std::string productText, float width, float height, Answer answer, Wording wording)
    : productText_(std::move(productText)), width_(std::max(width, panelWidth)), height_(std::max(height, panelHeight)),
      answer_(std::move(answer)), wording_(std::move(wording)) {}

void StandInSheet::created() {
    Sprite::created();
    setName("standInSheet");
    auto backdrop = make<Quad>(width_, height_, backdropColour);
    backdrop->setAlpha(backdropAlpha);
    addChild(backdrop);

    const float left = (width_ - panelWidth) / 2;
    const float top = (height_ - panelHeight) / 2;
    // `makeButton()` reads `look_`, so it has to be set before the buttons are made.
    look_ = theme();
    const StockTheme& look = *look_;
    if (auto panel = look.skin(StockTheme::Picture::Panel)) {
        panel->setPosition(left, top);
        panel->setWidth(panelWidth);
        panel->setHeight(panelHeight);
        addChild(panel);
    }

    auto text = make<Label>();
    TextFormat format = look.textFormat();
    format.size = 28;
    text->setFormat(format);
    text->setWordWrap(true);
    // An empty note also drops its line break, so such a sheet shows just the title and the
    // question's text.
    text->setText(wording_.title + "\n" + productText_ + (wording_.note.empty() ? "" : "\n" + wording_.note));
    text->setWidth(panelWidth - 60);
    text->setPosition(left + 30, top + 30);
    addChild(text);

    auto accept = makeButton(ACCEPT, wording_.accept);
    // The buttons start 360 - 76 - 30 = 254 below the panel's top. Accept spans 40 to 260 from its
    // left edge and cancel 300 to 520.
    accept->setPosition(left + 40, top + panelHeight - buttonHeight - 30);
    auto cancelButton = makeButton(CANCEL, "Cancel");
    cancelButton->setPosition(left + panelWidth - buttonWidth - 40, top + panelHeight - buttonHeight - 30);
    accept->addEventListener(control_events::TRIGGERED, this, [this](Event&) { finish(true); });
    cancelButton->addEventListener(control_events::TRIGGERED, this, [this](Event&) { finish(false); });
}

std::shared_ptr<Button> StandInSheet::makeButton(const std::string& name, const std::string& label) {
    auto button = make<Button>();
    button->setName(name);
    button->setDefaultSkin(look_->skin(StockTheme::Picture::ButtonUp));
    button->setSkin(ButtonState::Down, look_->skin(StockTheme::Picture::ButtonDown));
    button->setSkin(ButtonState::Hover, look_->skin(StockTheme::Picture::ButtonHover));
    button->setLabelFormat(look_->buttonFormat());
    button->setLabel(label);
    button->setSize(buttonWidth, buttonHeight);
    addChild(button);
    return button;
}

void StandInSheet::cancel() {
    finish(false);
}

void StandInSheet::finish(bool accepted) {
    if (!answer_) {
        return;
    }
    // The answer is moved out and `answer_` emptied before the call, so a second press, or a
    // `cancel()` from inside the answer, returns above. The explicit null is needed because a
    // moved-from function has an unspecified state. No member is touched after the call, since the
    // callback may release the owner's reference to this sheet.
    const Answer answer = std::move(answer_);
    answer_ = nullptr;
    removeFromParent();
    answer(accepted);
}

} // namespace tovik
