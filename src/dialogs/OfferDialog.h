#pragma once

#include <memory>
#include <string>

#include "dialogs/PurchaseHold.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class BankProductData;

/// The one-time sale: the purchase controller's sale pack at a discount, with its diamonds, the old price struck
/// through and the new one in the player's currency. It loads the catalogue behind the shade and the busy indicator;
/// with no sale pack, or when the catalogue cannot be had within 30 seconds, it closes. A bought sale is over: the
/// player no longer holds it, and the state is saved.
class OfferDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^GrandSaleWindow";
    static constexpr const char* BUY = "buy";
    /// How long it waits for the catalogue, in milliseconds.
    static constexpr double CONNECTION_TIMEOUT = 30000;

    OfferDialog();

    /// The price before the discount: the new price over what the discount leaves; a discount outside [0, 1)
    /// counts as none.
    [[nodiscard]] static double oldPrice(double newPrice, double discount);
    /// A price with exactly two decimals.
    [[nodiscard]] static std::string twoDecimals(double price);
    /// Whether the sale is shown (its values filled in).
    [[nodiscard]] bool showing() const { return showing_; }

protected:
    void initLayoutContent() override;
    void destruct() override;

private:
    void onConfigLoaded();
    void buy();
    void onPurchaseSuccess();
    void setBuyEnabled(bool enabled);

    PurchaseHold hold_;
    bool showing_ = false;
};

} // namespace tovik
