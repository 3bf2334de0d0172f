#pragma once

#include <functional>
#include <memory>

#include "platform/core/Value.h"
#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class MoneyData;
class UIComponent;

/// The offer of more shots for diamonds when the cannon is empty and the level not yet won: the price, the shots
/// and the progress towards the ceiling goal. It spends nothing: buying with enough diamonds answers true, closing
/// answers false, each once; short of diamonds the bank opens over it and the offer stays.
class BuyBubblesDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "buyBallsWindow";
    using Complete = std::function<void(bool bought)>;

    /// Built from (amount: int, cost: shared MoneyData, complete, data: Value with goalCount and goalTotal).
    explicit BuyBubblesDialog(const DialogParams& params);
    BuyBubblesDialog(int amount, std::shared_ptr<MoneyData> cost, Complete complete, Value data = {});

    [[nodiscard]] int amount() const { return amount_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& cost() const { return cost_; }

protected:
    void initLayoutContent() override;
    void closeRequested() override;

private:
    void buy();

    int amount_;
    std::shared_ptr<MoneyData> cost_;
    Complete complete_;
    Value data_;
};

/// Shows `count` of the layout's goal cells ("goal1", "goal2" ...) and, at the other places, the empty cells
/// ("empty1" ...), both taken in the order of their numbers.
void showGoalCells(UIComponent& view, int count);

} // namespace tovik
