#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace tovik {

/// What the store tells of one product: its id, its price as the store writes it, the price in millionths of the
/// currency unit, and the currency's code.
struct StoreItemDetails {
    std::string productId;
    std::string priceText;
    std::int64_t priceMicros = 0;
    std::string currencyCode;
};

/// The device's store of in-app products. Every call answers later, never inside the call, by one event raised on
/// the store; the events' data are plain values:
/// - "serviceReady" or "billingUnsupported" after `startService`;
/// - "itemDetailsLoaded" ([{"productId", "priceText", "priceMicros", "currencyCode"}], products the store does not
///   sell left out) or "itemDetailsFailed" (a text);
/// - "purchaseSucceeded" ({"productId", "token"}) or "purchaseFailed" ({"code", "productId", "message"});
/// - "consumeSucceeded" ({"productId"}) or "consumeFailed" ({"code", "productId", "message"}).
/// `loadInventory` answers nothing. A bought product stays owned until it is consumed; buying it again fails with
/// `ITEM_ALREADY_OWNED`.
class StoreBilling : public EventDispatcher {
public:
    static constexpr const char* SERVICE_READY = "serviceReady";
    static constexpr const char* BILLING_UNSUPPORTED = "billingUnsupported";
    static constexpr const char* ITEM_DETAILS_LOADED = "itemDetailsLoaded";
    static constexpr const char* ITEM_DETAILS_FAILED = "itemDetailsFailed";
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    static constexpr const char* CONSUME_SUCCEEDED = "consumeSucceeded";
    static constexpr const char* CONSUME_FAILED = "consumeFailed";

    /// The codes of a failed purchase or consumption.
    static constexpr int USER_CANCELED = 1;
    static constexpr int BILLING_UNAVAILABLE = 3;
    static constexpr int ITEM_UNAVAILABLE = 4;
    static constexpr int ERROR = 6;
    static constexpr int ITEM_ALREADY_OWNED = 7;
    static constexpr int ITEM_NOT_OWNED = 8;

    /// Whether purchases can work on this device at all.
    [[nodiscard]] virtual bool isSupported() const = 0;
    /// `publicKey` is the store's key for checking its receipts, as the deployment gives it.
    virtual void startService(const std::string& publicKey) = 0;
    virtual void loadItemDetails(const std::vector<std::string>& productIds) = 0;
    virtual void loadInventory() = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId) = 0;
};

} // namespace tovik
