#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/catalogue/BasePurchaseController.h"

namespace tovik {

class Event;
class StoreBilling;
class Timer;

/// Sells the bank's diamond packs through the device's store. Once the product pages are in it starts the store,
/// writes the store's prices into the catalogue and announces "configLoaded" a second time; a purchase is then
/// bought at the store, credited from the pack's page, told to the game server, saved and reported to analytics.
///
/// A pack bought before stays owned at the store: the store refuses it as owned, the controller consumes it and
/// buys again, once. Without a working store every purchase ends in "purchaseCancel" and the busy indicator is
/// hidden. Purchase tokens go to the game server only, never to the log. Must be made by `make`.
class PurchaseControllerAndroid final : public BasePurchaseController {
public:
    /// The store products in the order their details are asked for, and the page that describes each.
    static constexpr std::array<std::pair<const char*, const char*>, 5> PRODUCTS = {{
        {"ru.quillmarsh.tz_diamonds_20", "cash_1_mobile.html"},
        {"ru.quillmarsh.tz_diamonds_52", "cash_2_mobile.html"},
        {"ru.quillmarsh.tz_diamonds_110", "cash_3_mobile.html"},
        {"ru.quillmarsh.tz_diamonds_225", "cash_4_mobile.html"},
        {"ru.quillmarsh.tz_diamonds_575", "cash_5_mobile.html"},
    }};
    static constexpr const char* PUBLIC_KEY_PROPERTY = "android.purchase.iab";
    /// A store that has not told its prices by then is given up for the run's catalogue, so that the busy
    /// indicator does not stay.
    static constexpr double STORE_START_TIMEOUT_MS = 30000;

    /// What one pack credits: the first of its page's types and the first of its quantities.
    struct Credit {
        std::string type;
        double value = 0;
    };

    /// `store` may be null: the device then has no store.
    PurchaseControllerAndroid(bool needStarterPack, bool needSalePack, PurchaseHooks hooks,
                              std::shared_ptr<StoreBilling> store);

    void init() override;
    /// The country's pages are not used with the device's store.
    void mobileInit(const std::string& country) override { (void)country; }
    void reset(bool fail) override;

    void purchase(const std::shared_ptr<BankProductData>& product) override;
    void purchaseStarterPack() override;
    /// Buys the sale pack as the store product of its page, as any pack; without a sale pack, or at a store that
    /// does not sell it, the attempt ends in "purchaseCancel".
    void purchaseSalePack() override;

    /// The pack being bought, if any.
    [[nodiscard]] const std::optional<std::string>& purchasing() const { return purchasing_; }
    [[nodiscard]] const std::map<std::string, Credit, std::less<>>& credits() const { return credits_; }

    /// The store's description of a product, read over its page: the store's id as its address and the store's
    /// prices; the two stickers are kept.
    [[nodiscard]] static std::string storeDescription(const std::string& productId, const std::string& priceText,
                                                      double priceMicros, const std::string& currency, bool isPopular,
                                                      bool isBest);

    void dispose() override;

private:
    [[nodiscard]] bool storeWorks() const;
    void onPagesLoaded(Event& event);
    void onServiceReady();
    void onBillingUnsupported();
    void onDetailsLoaded(Event& event);
    void onDetailsFailed(Event& event);
    void onPurchaseSucceeded(Event& event);
    void onPurchaseFailed(Event& event);
    void onConsumeSucceeded(Event& event);
    void onConsumeFailed(Event& event);
    /// The store's start is over, with its prices or without.
    void endStoreStart();

    /// Ends the attempt under way without a credit; a later poll when `later`, since no store call answers it.
    void cancelPurchase(bool later = false);
    void credit(const std::string& productId, const BankProductData* product);
    void notifyServer(const std::string& productId, const std::string& token, const BankProductData* product);
    void trackRevenue(const BankProductData& product);

    std::shared_ptr<StoreBilling> store_;
    bool listening_ = false;
    bool serviceReady_ = false;
    /// From the pages' arrival to the store's details, or its refusal.
    bool storeStarting_ = false;
    std::shared_ptr<Timer> startTimeout_;
    std::map<std::string, Credit, std::less<>> credits_;
    std::shared_ptr<BankProductData> lastPurchaseConfig_;
    std::optional<std::string> purchasing_;
    /// Whether the attempt under way has consumed an owned item already: a store that calls it owned again is
    /// refused instead of being asked round for ever.
    bool consumed_ = false;
};

} // namespace tovik
