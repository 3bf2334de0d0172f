/*
 * Plays a billing store without payment: it sells from a fixed product list and remembers what is
 * owned, in a `LocalStore` when given one, otherwise in `ownedInRun_` for this run. A purchase is
 * checked, put to the player on a sheet and settled in `finishPurchase()`. Other outcomes go
 * through `answerLater()`, so they are dispatched from a timer after the call has returned.
 * `sheet_` is set while a purchase waits for its answer, which limits the sheets to one at a time.
 */
#include "platform/device/store/StandInStore.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/store/StandInSheet.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/io/LocalStores.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

constexpr const char* ownedKey = "owned";

Value failure(int code, const std::string& productId, const char* message) {
    return Value::object({{"code", code}, {"productId", productId}, {"message", message}});
}

std::string priceLine(const StoreItemDetails& product) {
    return product.productId + "  " + product.priceText;
}

} // namespace

StandInStore::StandInStore(std::vector<StoreItemDetails> products, LocalStore* owned,
                           std::shared_ptr<DisplayObjectContainer> sheetLayer, TimerService* timers)
    : products_(std::move(products)), owned_(owned), sheetLayer_(std::move(sheetLayer)),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {}

void StandInStore::startService(const std::string& publicKey) {
    (void)publicKey; // nothing here checks a receipt
    answerLater(SERVICE_READY, Value(nullptr));
}

// Unknown ids are left out without an error, so the array may be shorter than the request: asking
// for "a" and "x" when just "a" is sold gives one entry.
void StandInStore::loadItemDetails(const std::vector<std::string>& productIds) {
    Value details = Value::array();
    for (const auto& id : productIds) {
        if (const StoreItemDetails* found = product(id)) {
            details.push(Value::object({{"productId", found->productId},
                                        {"priceText", found->priceText},
                                        {"priceMicros", static_cast<double>(found->priceMicros)},
                                        {"currencyCode", found->currencyCode}}));
        }
    }
    answerLater(ITEM_DETAILS_LOADED, std::move(details));
}

void StandInStore::purchase(const std::string& productId) {
    const StoreItemDetails* found = product(productId);
    if (found == nullptr) {
        answerLater(PURCHASE_FAILED, failure(ITEM_UNAVAILABLE, productId, "the store does not sell this product"));
        return;
    }
    if (owns(productId)) {
        answerLater(PURCHASE_FAILED, failure(ITEM_ALREADY_OWNED, productId, "the product is owned already"));
        return;
    }
    // This test comes after those for unknown and owned products, so these report their own reason
    // even while a sheet is open.
    if (sheet_) {
        answerLater(PURCHASE_FAILED, failure(ERROR, productId, "another purchase is under way"));
        return;
    }
    // With no layer to ask on, the purchase counts as accepted, still on a later timer poll.
    if (!sheetLayer_) {
        timers_->setTimeout(this, 0, [this, productId] { finishPurchase(productId, true); });
        return;
    }
    // This size is used when the layer is not on a stage; otherwise the sheet covers the stage.
    float width = 1024;
    float height = 768;
    if (const Stage* stage = sheetLayer_->stage()) {
        width = stage->stageWidth();
        height = stage->stageHeight();
    }
    sheet_ = make<StandInSheet>(priceLine(*found), width, height,
                                [weak = weakSelfAs<StandInStore>(), productId](bool accepted) {
                                    if (auto self = weak.lock()) {
                                        // Released before the result is dispatched, so a listener
                                        // may start another purchase from its handler without
                                        // being told that one is under way.
                                        self->sheet_.reset();
                                        self->finishPurchase(productId, accepted);
                                    }
                                });
    sheetLayer_->addChild(sheet_);
}

void StandInStore::finishPurchase(const std::string& productId, bool accepted) {
    if (isDisposed()) {
        return;
    }
    if (!accepted) {
        dispatchEventWith(PURCHASE_FAILED, false, failure(USER_CANCELED, productId, "cancelled by the player"));
        return;
    }
    // Ownership is recorded before the event goes out, so a listener can call `consume()` for the
    // product right in its handler.
    setOwned(productId, true);
    char token[96];
    // The counter keeps tokens apart within a run even in the same millisecond, and the time tells
    // runs apart. A third purchase at 1700000000000 gives "standin.3.1700000000000".
    std::snprintf(token, sizeof token, "standin.%d.%lld", ++purchases_,
                  static_cast<long long>(Clock::shared().unixMs()));
    dispatchEventWith(PURCHASE_SUCCEEDED, false, Value::object({{"productId", productId}, {"token", token}}));
}

void StandInStore::consume(const std::string& productId) {
    if (!owns(productId)) {
        answerLater(CONSUME_FAILED, failure(ITEM_NOT_OWNED, productId, "the product is not owned"));
        return;
    }
    // Ownership ends at once though the event follows later, so a new purchase made directly after
    // this call is not refused as already owned.
    setOwned(productId, false);
    answerLater(CONSUME_SUCCEEDED, Value::object({{"productId", productId}}));
}

bool StandInStore::owns(const std::string& productId) const {
    if (owned_ == nullptr) {
        return std::find(ownedInRun_.begin(), ownedInRun_.end(), productId) != ownedInRun_.end();
    }
    const Value& list = owned_->get(ownedKey);
    // A stored value that is missing or not an array counts as owning nothing, and entries that
    // are not text are passed over.
    for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
        if (list[i].isText() && *list[i].text() == productId) {
            return true;
        }
    }
    return false;
}

void StandInStore::setOwned(const std::string& productId, bool owned) {
    if (owned_ == nullptr) {
        std::erase(ownedInRun_, productId);
        if (owned) {
            ownedInRun_.push_back(productId);
        }
        return;
    }
    const Value& old = owned_->get(ownedKey);
    // The list is rebuilt without this product and then gets it back at the end if owned, so an id
    // is held at most once: buying "a" with ["a", "b"] stored gives ["b", "a"]. Entries that are
    // not text are lost in the rewrite.
    Value list = Value::array();
    for (std::size_t i = 0; old.isArray() && i < old.size(); ++i) {
        if (old[i].isText() && *old[i].text() != productId) {
            list.push(old[i]);
        }
    }
    if (owned) {
        list.push(productId);
    }
    owned_->set(ownedKey, std::move(list));
    owned_->flush();
}

// The result points into `products_`, so it must not be kept across a change to that vector.
const StoreItemDetails* StandInStore::product(const std::string& productId) const {
    for (const auto& product : products_) {
        if (product.productId == productId) {
            return &product;
        }
    }
    return nullptr;
}

void StandInStore::answerLater(std::string type, Value data) {
    timers_->setTimeout(
        this, 0, [this, type = std::move(type), data = std::move(data)] { dispatchEventWith(type, false, data); });
}

void StandInStore::dispose() {
    // An open sheet is taken away without an answer, so its purchase ends with no event.
    if (sheet_) {
        const auto sheet = std::move(sheet_);
        sheet->removeFromParent();
    }
    // The timer callbacks hold a bare `this`, so they have to be stopped before the store goes
    // away.
    timers_->stopOwnedBy(this);
    StoreBilling::dispose();
}

} // namespace tovik
