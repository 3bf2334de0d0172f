#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace tovik {

class BankEntryIcon;
class BankProductData;
class Event;
class LayoutController;
class UIComponent;

/// One pack on the bank's list: the diamonds it brings, its bonus, its price in the player's currency, the
/// starter and best-offer stickers, and a heap of diamonds by the rank of its amount. Any press inside the row asks
/// to buy its pack. Must be made by `make<BankWindowEntry>(...)`.
class BankWindowEntry final : public Object {
public:
    static constexpr const char* LAYOUT_KEY = "layout^bankWindowEntry";
    static constexpr const char* BUY_BUTTON = "button_buy";
    using OnBuy = std::function<void(const std::shared_ptr<BankProductData>& product)>;

    explicit BankWindowEntry(OnBuy onBuy);

    /// Fills the row with a pack and the rank of its amount (as text, "1" for the smallest).
    BankWindowEntry& setData(std::shared_ptr<BankProductData> product, const std::string& iconToShow = "");
    /// Disables the buy button, or enables it again with false.
    void lock(bool locked = true);

    /// The row's view, once filled.
    [[nodiscard]] const std::shared_ptr<UIComponent>& view() const;
    [[nodiscard]] LayoutController& layout() const { return *layout_; }
    [[nodiscard]] const std::shared_ptr<BankProductData>& product() const { return product_; }
    [[nodiscard]] BankEntryIcon* icon() const { return icon_.get(); }

    /// The price written as the row shows it: the shortest decimal text of the number (0.99, 1.5).
    [[nodiscard]] static std::string priceText(double price);
    /// The player's price of a pack: in the player's currency at the player's exchange rate from dollars.
    [[nodiscard]] static double playerPrice(const BankProductData& product);
    /// The label of the player's currency with the price filled in, the currency's code when the locale has no
    /// label for it, or nothing when the player has no currency.
    [[nodiscard]] static std::string currencyText(double price);

    void dispose() override;

private:
    void pressed(Event& event);

    OnBuy onBuy_;
    std::shared_ptr<LayoutController> layout_;
    std::shared_ptr<BankProductData> product_;
    std::shared_ptr<BankEntryIcon> icon_;
};

} // namespace tovik
