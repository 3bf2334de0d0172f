#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/store/StoreBilling.h"

namespace tovik {

class DisplayObjectContainer;
class LocalStore;
class StandInSheet;
class TimerService;

/// A store for playing and testing without one: it sells the products it was given, takes no money, and asks
/// through a small sheet on `sheetLayer` whether to buy; "standInAccept" buys, "standInCancel" fails the purchase as
/// cancelled by the player. What was bought stays owned across runs in `owned`, until it is consumed. Without a
/// layer to show the sheet on, a purchase is accepted at once. Must be made by `make<StandInStore>(...)`.
class StandInStore final : public StoreBilling {
public:
    /// `owned` may be null: ownership then lasts for the run. Answers come on `timers`, the shared service unless
    /// given.
    StandInStore(std::vector<StoreItemDetails> products, LocalStore* owned,
                 std::shared_ptr<DisplayObjectContainer> sheetLayer, TimerService* timers = nullptr);

    [[nodiscard]] bool isSupported() const override { return true; }
    void startService(const std::string& publicKey) override;
    void loadItemDetails(const std::vector<std::string>& productIds) override;
    void loadInventory() override {}
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override;

    [[nodiscard]] bool owns(const std::string& productId) const;
    /// The sheet of the purchase that waits for an answer, or none.
    [[nodiscard]] StandInSheet* sheet() const { return sheet_.get(); }

    void dispose() override;

private:
    [[nodiscard]] const StoreItemDetails* product(const std::string& productId) const;
    void answerLater(std::string type, Value data);
    void finishPurchase(const std::string& productId, bool accepted);
    void setOwned(const std::string& productId, bool owned);

    std::vector<StoreItemDetails> products_;
    LocalStore* owned_;
    std::vector<std::string> ownedInRun_;
    std::shared_ptr<DisplayObjectContainer> sheetLayer_;
    TimerService* timers_;
    std::shared_ptr<StandInSheet> sheet_;
    int purchases_ = 0;
};

} // namespace tovik
