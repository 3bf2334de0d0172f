/*
 * Answers store requests with failure events, except for loadInventory, which stays silent. Each
 * request picks an event type and its data, and answerLater raises that event from a timer with no
 * delay, so listeners run after the requesting call has returned.
 */
#include "platform/device/store/UnsupportedStore.h"

#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

constexpr const char* unsupported = "the store is not available on this device";

Value failure(const std::string& productId) {
    return Value::object(
        {{"code", StoreBilling::BILLING_UNAVAILABLE}, {"productId", productId}, {"message", unsupported}});
}

} // namespace

UnsupportedStore::UnsupportedStore(TimerService* timers)
    : timers_(timers != nullptr ? timers : &TimerService::shared()) {}

void UnsupportedStore::startService(const std::string& publicKey) {
    (void)publicKey;
    answerLater(BILLING_UNSUPPORTED, Value(nullptr));
}

void UnsupportedStore::loadItemDetails(const std::vector<std::string>& productIds) {
    (void)productIds;
    answerLater(ITEM_DETAILS_FAILED, unsupported);
}

void UnsupportedStore::purchase(const std::string& productId) {
    answerLater(PURCHASE_FAILED, failure(productId));
}

void UnsupportedStore::consume(const std::string& productId) {
    answerLater(CONSUME_FAILED, failure(productId));
}

// The type and data are moved into the callback because these parameters are gone by the time the
// timer runs it.
void UnsupportedStore::answerLater(std::string type, Value data) {
    timers_->setTimeout(
        this, 0, [this, type = std::move(type), data = std::move(data)] { dispatchEventWith(type, false, data); });
}

} // namespace tovik
