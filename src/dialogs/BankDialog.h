#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/PurchaseHold.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class BankProductData;
class BankWindowEntry;
class Event;

/// The store window where the player buys diamond packs for real money: one row per diamond pack of the purchase
/// controller, in the packs' order, each with a heap of diamonds by the rank of its amount. A row's button starts
/// the store purchase; every row is locked while a purchase runs, and a successful one closes the bank shortly
/// after. With no packs yet it loads them behind the shade and the busy indicator, and gives up with the
/// "checkConnection" notice after a load error or 30 seconds.
///
/// Opened without an argument, or by key without an enqueue value, it shows at once over the open dialogs.
class BankDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^bankWindow";
    /// Raised on the bank as it closes.
    static constexpr const char* CLOSE_WITH_PURCHASE = "closeWithPurchase";
    static constexpr const char* CLOSE_WITHOUT_PURCHASE = "closeWithoutPurchase";
    /// How long the bank waits for its packs, in milliseconds.
    static constexpr double CONNECTION_TIMEOUT = 30000;
    /// How long a successful purchase stays on screen before the bank closes, in milliseconds.
    static constexpr double CLOSE_DELAY = 100;

    BankDialog();

    std::shared_ptr<Dialog> open(bool enqueue = false) override;
    void close() override;

    /// The packs the bank lists: those whose only money type is diamonds.
    [[nodiscard]] static std::vector<std::shared_ptr<BankProductData>>
    qualifying(const std::vector<std::shared_ptr<BankProductData>>& products);
    /// The heap each pack shows, by its first quantity: its place among the packs from the smallest (1); packs of
    /// equal amounts share the later place.
    [[nodiscard]] static std::map<double, int> amountRanks(const std::vector<std::shared_ptr<BankProductData>>& packs);
    /// The packs in their display order: by their order texts compared as text; packs without one come last, and
    /// equal ones keep the order in which they came.
    [[nodiscard]] static std::vector<std::shared_ptr<BankProductData>>
    displayOrder(std::vector<std::shared_ptr<BankProductData>> packs);

    [[nodiscard]] const std::vector<std::shared_ptr<BankWindowEntry>>& rows() const { return rows_; }
    /// Whether a purchase succeeded while the bank was open.
    [[nodiscard]] bool purchased() const { return purchase_; }
    /// Whether it waits for its packs.
    [[nodiscard]] bool loading() const { return hold_.timeout != nullptr; }

protected:
    void initLayoutContent() override;
    void destruct() override;

private:
    void buildRows();
    void lockRows(bool locked);
    void onLoadError();
    void onNoConnection();
    void onPurchaseSuccess();
    void showNoConnection();

    PurchaseHold hold_;
    bool purchase_ = false;
    std::vector<std::shared_ptr<BankWindowEntry>> rows_;
};

} // namespace tovik
