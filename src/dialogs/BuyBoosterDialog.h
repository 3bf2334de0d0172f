#pragma once

#include <functional>
#include <memory>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class BoosterPrototype;
class MoneyData;

/// Sells one pack of a booster (penguin, bubble toad or crab) for diamonds to a player who holds none. With enough
/// diamonds its buy button closes it and hands the booster to the opener, which spends the price; short of them the
/// bank opens over it.
class BuyBoosterDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^getBoosterWindow";
    using OnBuy = std::function<void(const std::shared_ptr<BoosterPrototype>&)>;

    /// What the dialog shows of a booster: the header ("boosters" branch), the picture's layout key and the text
    /// ("shortage_windows" branch).
    struct Look {
        const char* header;
        const char* picture;
        const char* text;
    };
    /// The look of a booster ident, or none for a booster that is not sold here.
    [[nodiscard]] static const Look* lookOf(std::string_view ident);

    /// Built from (booster: shared BoosterPrototype, onBuy).
    explicit BuyBoosterDialog(const DialogParams& params);
    BuyBoosterDialog(std::shared_ptr<BoosterPrototype> booster, OnBuy onBuy);

    /// A pack's price in diamonds: the pack size times the price's value.
    [[nodiscard]] const MoneyData& cost() const { return *cost_; }

protected:
    void initLayoutContent() override;

private:
    void buy();

    std::shared_ptr<BoosterPrototype> booster_;
    OnBuy onBuy_;
    std::shared_ptr<MoneyData> cost_;
};

} // namespace tovik
