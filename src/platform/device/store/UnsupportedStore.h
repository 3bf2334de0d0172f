#pragma once

#include "platform/device/store/StoreBilling.h"

namespace tovik {

class TimerService;

/// The store of a device that sells nothing: it says it is unsupported, and every call fails on a later poll of the
/// timers, so that a caller waiting for an answer always hears one. Must be made by `make<UnsupportedStore>(...)`.
class UnsupportedStore final : public StoreBilling {
public:
    /// Answers on `timers`, the shared service unless given.
    explicit UnsupportedStore(TimerService* timers = nullptr);

    [[nodiscard]] bool isSupported() const override { return false; }
    void startService(const std::string& publicKey) override;
    void loadItemDetails(const std::vector<std::string>& productIds) override;
    void loadInventory() override {}
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override;

private:
    void answerLater(std::string type, Value data);

    TimerService* timers_;
};

} // namespace tovik
