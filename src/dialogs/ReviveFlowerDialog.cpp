/*
 * Counts down a paid offer and ends it through one of two callbacks. A frame call drives
 * advanceTime(), which lowers timeout_, redraws the stopwatch and calls exit() at zero. The buy
 * button leads to revive(), which checks the money first and opens the bank if it falls short.
 * Both endings ask takeAnswer() for the right to answer before they run their callback, then
 * close.
 */
#include "dialogs/ReviveFlowerDialog.h"

#include <cmath>

#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "platform/motion/AnimationClock.h"
#include "shell/Application.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"

namespace tovik {

ReviveFlowerDialog::ReviveFlowerDialog(const DialogParams& params)
    : ReviveFlowerDialog(params.get<std::string>(0, ReviveFlowerMode::MODE_TIMEOUT),
                         params.get<std::shared_ptr<MoneyData>>(1), params.get<Callback>(2), params.get<Callback>(3)) {}

ReviveFlowerDialog::ReviveFlowerDialog(std::string mode, std::shared_ptr<MoneyData> cost, Callback revive,
                                       Callback exit)
    : LayoutDialog(LAYOUT_KEY), mode_(std::move(mode)), cost_(std::move(cost)), revive_(std::move(revive)),
      exit_(std::move(exit)) {
    // A missing cost becomes zero diamonds, so the label and the money check can dereference cost_
    // without testing it.
    if (!cost_) {
        cost_ = std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, 0);
    }
}

std::string ReviveFlowerDialog::stopwatchText(double seconds) {
    // 75.9 is cut to 75 and gives "01:15"; zero, negative, NaN and infinite input give "00:00".
    // Hours are not split off, so 3600 gives "60:00".
    const long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long>(seconds) : 0;
    const long minutes = whole / 60;
    const long rest = whole % 60;
    const auto two = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes) + ":" + two(rest);
}

void ReviveFlowerDialog::initLayoutContent() {
    onAction("buy", [this] { revive(); });
    layout().setChildVisible("imgViolet", mode_ == ReviveFlowerMode::MODE_FRAG);
    layout().setChildVisible("imgPink", mode_ == ReviveFlowerMode::MODE_TIMEOUT);
    layout().setLabelText(
        "buy_label", UIManager::inst().translate("buttons::continue") + " " + std::to_string(cost_->value()), true);
    setLabelTranslation("tfInfo", "revive", mode_ == ReviveFlowerMode::MODE_FRAG ? "text_frag" : "text_timeout");
    const double configured = ConfigBubbles::gameOverDialogTimer().value();
    // The configuration is meant to give it; a missing or broken one must not end the offer at once.
    timeout_ = std::isfinite(configured) && configured > 0 ? configured : DEFAULT_TIMER;
    layout().setLabelText("tfStopwatch", stopwatchText(timeout_));
    // Each call takes a sixtieth of a second off, so sixty calls make one second of the countdown.
    ticker_ = AnimationClock::shared().delayCall(
        this, Duration::frames(1), [this] { advanceTime(1.0 / 60); }, 0);
}

void ReviveFlowerDialog::advanceTime(double seconds) {
    if (!isActive() || closed()) {
        return;
    }
    // Stopping at exactly 0.0 is what makes the equality test below reliable: 0.01 left minus 1/60
    // would otherwise be negative.
    timeout_ = std::max(0.0, timeout_ - seconds);
    layout().setLabelText("tfStopwatch", stopwatchText(timeout_));
    if (timeout_ == 0) {
        // Keeps the dialog alive through exit(), whose callback and close() may drop the other
        // references to it.
        const auto self = selfAs<ReviveFlowerDialog>();
        exit();
    }
}

void ReviveFlowerDialog::revive() {
    // The game's money check reports the shortage to analytics; the bank it may not open itself, this dialog does.
    const Application* application = Application::current();
    const SystemController* system = application != nullptr ? application->system() : nullptr;
    GameController* game = system != nullptr ? system->gameController() : nullptr;
    const bool canPay = game != nullptr ? game->checkMoney(*cost_, false) : DialogServices::canPay(*cost_);
    if (!canPay) {
        DialogServices::openBank();
        // Returns before takeAnswer(), so the answer is still unspent and the player can press buy
        // again after the bank.
        return;
    }
    // A local copy stays valid while it runs, whatever the callback does to the dialog's own
    // member.
    const auto answer = revive_;
    if (takeAnswer() && answer) {
        answer();
    }
    close();
}

void ReviveFlowerDialog::exit() {
    const auto answer = exit_;
    if (takeAnswer() && answer) {
        answer();
    }
    close();
}

void ReviveFlowerDialog::destroy() {
    // The ticker's callback holds a plain `this`, so it must not fire once the dialog is gone.
    if (ticker_) {
        ticker_->cancel();
        ticker_.reset();
    }
    AnimationClock::shared().cancelOwnedBy(this);
    LayoutDialog::destroy();
}

} // namespace tovik
