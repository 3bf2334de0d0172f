/*
 * Fills the offer's labels and goal cells, then turns the player's way out into a single boolean
 * answer. Buying and closing both ask takeAnswer() before they run the callback, and both run it
 * before close(). A buy that cannot be paid for returns before that point, so the answer is still
 * open when the player comes back from the bank.
 */
#include "dialogs/BuyBubblesDialog.h"

#include <algorithm>
#include <regex>

#include "model/user/MoneyData.h"
#include "platform/core/Loose.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

/// The number formed by the digits of an ident: "goal10" is 10.
long numberIn(const std::string& ident) {
    // Keeping at most nine digits holds the value within a 32-bit long, so std::stol cannot
    // overflow, and the empty case is answered with 0 before it could throw.
    std::string digits;
    std::copy_if(ident.begin(), ident.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() ? 0 : std::stol(digits.substr(0, 9));
}

// Sorts by number because text order would put "goal10" before "goal2". Cells with equal numbers
// keep the order in which they were found.
std::vector<UIComponent*> numbered(UIComponent& view, const std::string& pattern) {
    auto cells = view.childrenByReg(pattern);
    std::stable_sort(cells.begin(), cells.end(), [](const UIComponent* a, const UIComponent* b) {
        return numberIn(a->ident().value_or("")) < numberIn(b->ident().value_or(""));
    });
    return cells;
}

} // namespace

void showGoalCells(UIComponent& view, int count) {
    const auto goals = numbered(view, R"(^goal\d+$)");
    const auto empties = numbered(view, R"(^empty\d+$)");
    for (std::size_t i = 0; i < goals.size(); ++i) {
        // Cells pair up by position, not by the number in their idents. With four of each and a
        // count of 2, goals 1 and 2 show, and so do empties 3 and 4. A count of 0 shows only
        // empties, and one above the number of goals shows every goal.
        const bool reached = static_cast<int>(i) + 1 <= count;
        goals[i]->setVisible(reached);
        if (i < empties.size()) {
            empties[i]->setVisible(!reached);
        }
    }
}

BuyBubblesDialog::BuyBubblesDialog(const DialogParams& params)
    : BuyBubblesDialog(params.get<int>(0), params.get<std::shared_ptr<MoneyData>>(1), params.get<Complete>(2),
                       params.get<Value>(3)) {}

BuyBubblesDialog::BuyBubblesDialog(int amount, std::shared_ptr<MoneyData> cost, Complete complete, Value data)
    : LayoutDialog(LAYOUT_KEY), amount_(amount), cost_(std::move(cost)), complete_(std::move(complete)),
      data_(std::move(data)) {
    // A missing cost becomes zero diamonds, because the label and the payment check dereference
    // cost_ without a test.
    if (!cost_) {
        cost_ = std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, 0);
    }
}

void BuyBubblesDialog::initLayoutContent() {
    onAction("buy", [this] { buy(); });
    const std::string price = std::to_string(cost_->value());
    layout().setLabelText("buy_label", UIManager::inst().translate("buttons::continue") + " " + price, true);
    layout().setLabelText("tfCount", UIManager::inst().translate("shortage_windows::buy_bubbles", {amount_}));
    const int count = loose::toInt32(loose::leadingIntegerOf(data_["goalCount"]));
    const int total = loose::toInt32(loose::leadingIntegerOf(data_["goalTotal"]));
    showGoalCells(*layout().view(), count);
    layout().setLabelText("tfGoalCounter", std::to_string(count) + "/" + std::to_string(total));
}

void BuyBubblesDialog::closeRequested() {
    const auto complete = complete_;
    if (complete && takeAnswer()) {
        complete(false);
    }
    close();
}

void BuyBubblesDialog::buy() {
    if (!DialogServices::canPay(*cost_)) {
        DialogServices::openBank();
        return;
    }
    const auto complete = complete_;
    if (complete && takeAnswer()) {
        complete(true);
    }
    close();
}

} // namespace tovik
