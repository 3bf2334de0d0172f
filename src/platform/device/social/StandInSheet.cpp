/*
 * Queues yes/no questions and draws them one at a time as a small centred panel. A question enters
 * at the back of `waiting_` and stays at the front while its panel shows; the button handlers call
 * `close()`, which takes it out, removes the panel, passes on the answer and moves to the next. A
 * non-null `sheet_` marks that a panel is up, and that is what makes `ask()` queue a question
 * without drawing it.
 */
#include "platform/device/social/StandInSheet.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/StockTheme.h"
#include "platform/core/Errors.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/motion/TimerService.h"

namespace tovik {

StandInSheet::StandInSheet(std::weak_ptr<DisplayObjectContainer> layer, float width, float height, TimerService* timers)
    : layer_(std::move(layer)), width_(width), height_(height),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {}

void StandInSheet::dispose() {
    waiting_.clear();
    if (sheet_) {
        sheet_->removeFromParent(true);
        sheet_.reset();
    }
    Object::dispose();
}

void StandInSheet::ask(const std::string& text, std::function<void(bool)> answer) {
    waiting_.push_back({text, std::move(answer)});
    if (!sheet_) {
        showNext();
    }
}

void StandInSheet::showNext() {
    const auto layer = layer_.lock();
    if (!layer) {
        // A moved-from deque has unspecified contents, so the clear makes the queue certainly
        // empty. The answers go through zero-delay timers instead of direct calls, which lets
        // `ask()` return to its caller first.
        auto cancelled = std::move(waiting_);
        waiting_.clear();
        for (auto& question : cancelled) {
            timers_->setTimeout(this, 0, [answer = std::move(question.answer)] { answer(false); });
        }
        return;
    }
    if (waiting_.empty()) {
        return;
    }
    if (!theme_) {
        theme_ = std::make_shared<StockTheme>();
    }
    constexpr float panelWidth = 560;
    constexpr float panelHeight = 300;
    sheet_ = make<Sprite>();
    sheet_->setName("standInSheet");
    // In a space of 1024 by 768 the panel lands at (232, 234). A space smaller than the panel
    // gives negative positions, as nothing clamps them here.
    sheet_->setPosition((width_ - panelWidth) / 2, (height_ - panelHeight) / 2);

    auto panel = theme_->skin(StockTheme::Picture::Panel);
    panel->setWidth(panelWidth);
    panel->setHeight(panelHeight);
    sheet_->addChild(panel);

    auto label = make<Label>();
    label->setFormat(theme_->textFormat());
    label->setWordWrap(true);
    label->setText(waiting_.front().text);
    label->setPosition(30, 30);
    // The text area is 500 wide and ends at y 190, ten units above the buttons, which start at 300
    // - 100 = 200.
    label->setSize(panelWidth - 60, 160);
    sheet_->addChild(label);

    const auto addButton = [&](const char* name, const char* text, float x, bool accepted) {
        auto button = make<Button>();
        button->setName(name);
        button->setDefaultSkin(theme_->skin(StockTheme::Picture::ButtonUp));
        button->setSkin(ButtonState::Down, theme_->skin(StockTheme::Picture::ButtonDown));
        button->setLabelFormat(theme_->buttonFormat());
        button->setLabel(text);
        button->setPosition(x, panelHeight - 100);
        button->setSize(220, 70);
        button->addEventListener(control_events::TRIGGERED, this, [this, accepted](Event&) { close(accepted); });
        sheet_->addChild(button);
    };
    addButton(StandInSheets::ACCEPT, "OK", 40, true);
    // Cancel spans x 300 to 520 and OK 40 to 260, so both keep 40 units from the panel's edge and
    // from each other.
    addButton(StandInSheets::CANCEL, "Cancel", panelWidth - 260, false);
    layer->addChild(sheet_);
}

void StandInSheet::close(bool accepted) {
    if (!sheet_ || waiting_.empty()) {
        return;
    }
    Question question = std::move(waiting_.front());
    waiting_.pop_front();
    sheet_->removeFromParent(true);
    sheet_.reset();
    uncaught::guard("a stand-in sheet's answer", [&] { question.answer(accepted); });
    showNext();
}

} // namespace tovik
