/*
 * Sells the products through a device store, in two stages. First the base class loads the product
 * pages, which say what each pack credits; then the store is started and its prices are written
 * over those of the pages. A purchase runs from purchase to one of the store's events and ends in
 * a credit or a cancel. purchasing_ holds the id under way and blocks a second purchase, while
 * consumed_ limits the retry for an item already owned to one. credits_ is filled when the details
 * arrive and is what a finished purchase is paid from.
 */
#include "online/purchases/PurchaseControllerAndroid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/events/GameEvents.h"
#include "model/settings/ApplicationProperties.h"
#include "model/store/BankProductData.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "online/statistic/StatisticManager.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/device/store/StoreBilling.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/io/XmlEscape.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

/// The largest credit one pack can bring; a page that claims more is taken as damaged.
constexpr double maxCredit = 1'000'000;

// Null means that the id is not in PRODUCTS; purchase then cancels, and onDetailsLoaded skips the
// record.
const char* pageOf(std::string_view productId) {
    for (const auto& [id, page] : PurchaseControllerAndroid::PRODUCTS) {
        if (productId == id) {
            return page;
        }
    }
    return nullptr;
}

// Store events carry loose data, so a missing member, or one that is not text, reads as an empty
// string instead of failing.
std::string textMember(const Value& data, std::string_view key) {
    return data.isObject() && data[key].isText() ? *data[key].text() : std::string();
}

} // namespace

PurchaseControllerAndroid::PurchaseControllerAndroid(bool needStarterPack, bool needSalePack, PurchaseHooks hooks,
                                                     std::shared_ptr<StoreBilling> store)
    : BasePurchaseController(needStarterPack, needSalePack, std::move(hooks)), store_(std::move(store)) {}

void PurchaseControllerAndroid::init() {
    // Covers both stages, the loading of the pages and the start of the store, so a repeated call
    // cannot start either twice.
    if (isInited_ || isLoading() || storeStarting_) {
        return;
    }
    // init can run again after a start that failed; without this the pages would be listed twice.
    configNames_.clear();
    for (const auto& [id, page] : PRODUCTS) {
        configNames_.emplace_back(page);
    }
    BasePurchaseController::init();
    // After the listeners of whoever called: they hear the pages' "configLoaded", later ones only the store's.
    addEventListener(PurchaseControllerEvent::CONFIG_LOADED, this, &PurchaseControllerAndroid::onPagesLoaded);
}

void PurchaseControllerAndroid::reset(bool fail) {
    // A plain reset is ignored and keeps what was loaded; only a reset after a failure reaches the
    // base class.
    if (fail) {
        BasePurchaseController::reset(true);
    }
}

bool PurchaseControllerAndroid::storeWorks() const {
    return store_ && store_->isSupported() && !store_->isDisposed();
}

void PurchaseControllerAndroid::onPagesLoaded(Event& event) {
    // Listeners added after this one do not hear that the pages are loaded. They hear the same
    // event type later, from onDetailsLoaded, when the store's prices are in.
    event.stopImmediatePropagation();
    // onDetailsLoaded raises CONFIG_LOADED too; if this stayed attached, that event would start
    // the store again.
    removeEventListener(PurchaseControllerEvent::CONFIG_LOADED, this, &PurchaseControllerAndroid::onPagesLoaded);
    showBusy();
    // Stays false until the store's details arrive, so a start that fails does not make init
    // return early the next time.
    isInited_ = false;
    if (!storeWorks()) {
        hideBusy();
        return;
    }
    // The pages can load again after a failed start, but the store's listeners are attached only
    // once.
    if (!listening_) {
        listening_ = true;
        store_->addEventListener(StoreBilling::SERVICE_READY, this, &PurchaseControllerAndroid::onServiceReady);
        store_->addEventListener(StoreBilling::BILLING_UNSUPPORTED, this,
                                 &PurchaseControllerAndroid::onBillingUnsupported);
        store_->addEventListener(StoreBilling::PURCHASE_SUCCEEDED, this,
                                 &PurchaseControllerAndroid::onPurchaseSucceeded);
        store_->addEventListener(StoreBilling::PURCHASE_FAILED, this, &PurchaseControllerAndroid::onPurchaseFailed);
        store_->addEventListener(StoreBilling::CONSUME_SUCCEEDED, this, &PurchaseControllerAndroid::onConsumeSucceeded);
        store_->addEventListener(StoreBilling::CONSUME_FAILED, this, &PurchaseControllerAndroid::onConsumeFailed);
    }
    // The flag and the timeout are set before startService, so that an answer given within that
    // call finds them and can end the start.
    storeStarting_ = true;
    TimerService* timers = hooks_.timers != nullptr ? hooks_.timers : &TimerService::shared();
    startTimeout_ = timers->setTimeout(this, STORE_START_TIMEOUT_MS, [this] {
        if (storeStarting_) {
            log::debug("The store did not answer; the bank shows the pages' prices");
            endStoreStart();
        }
    });
    store_->startService(ApplicationProperties::getSkinProperty(PUBLIC_KEY_PROPERTY).value_or(""));
}

// The start is not over yet: the timeout keeps running until the item details arrive or fail.
void PurchaseControllerAndroid::onServiceReady() {
    log::debug("service now ready- you can now make purchases.");
    serviceReady_ = true;
    store_->addEventListener(StoreBilling::ITEM_DETAILS_LOADED, this, &PurchaseControllerAndroid::onDetailsLoaded);
    store_->addEventListener(StoreBilling::ITEM_DETAILS_FAILED, this, &PurchaseControllerAndroid::onDetailsFailed);
    std::vector<std::string> ids;
    for (const auto& [id, page] : PRODUCTS) {
        ids.emplace_back(id);
    }
    store_->loadItemDetails(ids);
    store_->loadInventory();
}

void PurchaseControllerAndroid::onBillingUnsupported() {
    log::debug("sorry, in app billing won't work on this phone!");
    endStoreStart();
}

void PurchaseControllerAndroid::onDetailsLoaded(Event& event) {
    const Value& records = event.data();
    // Data that is not a list gives no rounds at all, and the start still ends below.
    for (std::size_t i = 0; records.isArray() && i < records.size(); ++i) {
        const Value& record = records[i];
        const std::string productId = textMember(record, "productId");
        const char* page = pageOf(productId);
        const auto found = page != nullptr ? configByUrl_.find(page) : configByUrl_.end();
        if (found == configByUrl_.end()) {
            continue;
        }
        BankProductData& product = *found->second;
        const auto& types = product.types();
        const auto& values = product.internalValues();
        // Noted before readExternal, because the description written for the store names no
        // credit. A product without a type or a value gets no entry, and its purchase is not
        // credited.
        if (types && !types->empty() && values && !values->empty()) {
            credits_[productId] = Credit{types->front(), values->front()};
        }
        const double micros = record.isObject() ? loose::toNumber(record["priceMicros"]) : NAN;
        // The popular and best marks are handed back in, since the store knows nothing of them and
        // the new description would otherwise lack them.
        product.readExternal(storeDescription(productId, textMember(record, "priceText"), micros,
                                              textMember(record, "currencyCode"), product.isPopular(),
                                              product.isBest()));
    }
    // The start is closed and isInited_ set before the event, so listeners find the controller
    // ready.
    endStoreStart();
    isInited_ = true;
    raise(PurchaseControllerEvent::CONFIG_LOADED);
}

// Every way out of the start comes through here: details loaded or failed, billing unsupported,
// and the timeout. Stopping the timer keeps it from ending a later start.
void PurchaseControllerAndroid::endStoreStart() {
    storeStarting_ = false;
    if (startTimeout_) {
        startTimeout_->stop();
        startTimeout_.reset();
    }
    hideBusy();
}

// isInited_ stays false and the products keep the descriptions from their pages.
void PurchaseControllerAndroid::onDetailsFailed(Event& event) {
    log::debug("ERR loading products: {}", loose::toText(event.data()));
    endStoreStart();
}

// Writes the store's answer as a product page, so that BankProductData reads it through
// readExternal. The product id goes in as og:url, which later lets onPurchaseSucceeded find the
// product by its url.
std::string PurchaseControllerAndroid::storeDescription(const std::string& productId, const std::string& priceText,
                                                        double priceMicros, const std::string& currency, bool isPopular,
                                                        bool isBest) {
    std::string page = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head prefix=\"og: http://ogp.me/ns# "
                       "fb: http://ogp.me/ns/fb# product: http://ogp.me/ns/product#\">";
    // Contents come from the store and are escaped, as a quote or an ampersand would break the
    // attribute; the property names are literals from this method.
    auto meta = [&page](const char* property, const std::string& content) {
        page += "<meta property=\"" + std::string(property) + "\" content=\"" + xmlEscaped(content) + "\"/>";
    };
    meta("og:url", productId);
    meta("product:price:amount", priceText);
    meta("mobile:localizedPrice", priceText);
    // 990000 millionths become 0.99. A price that is missing or not a number leaves the tag out.
    if (std::isfinite(priceMicros)) {
        meta("mobile:intPrice", loose::numberToText(priceMicros / 1'000'000));
    }
    meta("mobile:currency", currency);
    if (isPopular) {
        meta("custom:isPopular", "true");
    }
    if (isBest) {
        meta("custom:isBest", "true");
    }
    return page + "</head><body></body></html>";
}

void PurchaseControllerAndroid::purchase(const std::shared_ptr<BankProductData>& product) {
    if (purchasing_) {
        log::debug("A purchase is under way; another waits for its end");
        return;
    }
    raise(PurchaseControllerEvent::PURCHASE_PROCESS_START);
    lastPurchaseConfig_ = product;
    showBusy();
    // A missing product or url gives an empty id, which has no page and so ends in the cancel
    // below.
    const std::string productId = product && product->url() ? *product->url() : std::string();
    purchasing_ = productId;
    consumed_ = false;
    if (!storeWorks() || pageOf(productId) == nullptr) {
        // Cancels on a later timer turn, so the caller does not hear PURCHASE_CANCEL before this
        // method returns. purchasing_ stays set until then and keeps other purchases out.
        cancelPurchase(true);
        return;
    }
    store_->purchase(productId);
}

// Differs from purchase in its events: it raises no PURCHASE_PROCESS_START, and it gives up
// without PURCHASE_CANCEL when the store does not work or the pack has no url.
void PurchaseControllerAndroid::purchaseStarterPack() {
    const auto starter = starterPackData();
    if (!starter || purchasing_) {
        return;
    }
    showBusy();
    purchasing_ = starter->url().value_or("");
    consumed_ = false;
    if (!storeWorks() || purchasing_->empty()) {
        purchasing_.reset();
        hideBusy();
        return;
    }
    store_->purchase(*purchasing_);
}

void PurchaseControllerAndroid::purchaseSalePack() {
    if (const auto sale = salePackData()) {
        purchase(sale);
    } else if (!purchasing_) {
        cancelPurchase(true);
    }
}

void PurchaseControllerAndroid::onPurchaseSucceeded(Event& event) {
    const std::string productId = textMember(event.data(), "productId");
    const std::string token = textMember(event.data(), "token");
    log::debug("Successful purchase of '{}'", productId);
    hideBusy();
    // Cleared before any event is raised, so a listener may start the next purchase at once.
    purchasing_.reset();
    consumed_ = false;
    const BankProductData* product = nullptr;
    // The product may stay null; the credit does not depend on it, and the server is then told a
    // price of 0 and no currency.
    for (const auto& course : coursesHASH()) {
        if (course->url() == productId) {
            product = course.get();
        }
    }
    if (!credits_.contains(productId)) {
        // Bought, but nothing says what it brings: the item stays owned, and the next purchase of it is credited.
        log::warn("PurchaseControllerAndroid WARNING! Nothing is known of what '{}' credits", productId);
        raise(PurchaseControllerEvent::PURCHASE_CANCEL);
        return;
    }
    notifyServer(productId, token, product);
    credit(productId, product);
    raise(PurchaseControllerEvent::PURCHASE_SUCCESS);
    if (lastPurchaseConfig_) {
        trackRevenue(*lastPurchaseConfig_);
    } else if (product != nullptr) {
        trackRevenue(*product);
    }
}

void PurchaseControllerAndroid::credit(const std::string& productId, const BankProductData* product) {
    (void)product;
    // The caller must have checked that credits_ holds the id, as at throws otherwise.
    UserData* user = player();
    const Credit& credit = credits_.at(productId);
    // A value above the limit, or NaN, fails the comparison and gives no gift.
    const auto gift =
        credit.value <= maxCredit ? loose::checkedGift(Value(credit.value), "PurchaseControllerAndroid") : std::nullopt;
    if (user == nullptr || !gift) {
        log::warn("PurchaseControllerAndroid WARNING! The purchase of '{}' could not be credited", productId);
        return;
    }
    const std::int32_t amount = *gift;
    const MoneyData* cash = user->getMoneyDataByType("cash");
    const MoneyData* coin = user->getMoneyDataByType("coin");
    // A kind of money the player has no record of counts as 0.
    const std::int32_t oldCash = cash != nullptr ? cash->value() : 0;
    const std::int32_t oldCoin = coin != nullptr ? coin->value() : 0;
    // A balance already near the top of its range stops there rather than wrapping round.
    user->readExternal(Value::object({{"cash", loose::addAmount(oldCash, credit.type == "cash" ? amount : 0)},
                                      {"coin", loose::addAmount(oldCoin, credit.type == "coin" ? amount : 0)}}));
    if (hooks_.saveUser) {
        hooks_.saveUser();
    }
}

// Only a report: the credit does not wait for the answer, and a failed request is logged and not
// sent again.
void PurchaseControllerAndroid::notifyServer(const std::string& productId, const std::string& token,
                                             const BankProductData* product) {
    const auto base = ApplicationProperties::webServerBase();
    if (!base || hooks_.http == nullptr) {
        return;
    }
    const auto uid = StatisticManager::userId();
    const Value data = Value::object(
        {{"packID", productId},
         {"id", token},
         {"uid", uid ? Value(*uid) : Value(nullptr)},
         {"price", product != nullptr ? loose::nanToZero(product->intPrice()) : 0.0},
         {"currencyID", product != nullptr && product->currencyID() ? Value(*product->currencyID()) : Value(nullptr)}});
    hooks_.http->send(HttpRequest::post(*base + "/money/mobile/realpurchase", {{"data", json::stringify(data)}}), *this,
                      [](const HttpReply& reply) {
                          log::debug("The game server heard of a purchase: {}",
                                     reply.ok() ? "yes" : "no (" + reply.error + ")");
                      });
}

void PurchaseControllerAndroid::trackRevenue(const BankProductData& product) {
    const double usd = product.getPriceByCurrency("USD", 1);
    // Rounding gives whole cents: 19.99 becomes 1999 even where the floating-point product falls
    // just short of it. A price that is not finite is tracked as 0.
    const double cents = std::isfinite(usd) ? std::round(usd * 100) : 0;
    std::string subtype;
    if (product.types() && !product.types()->empty() && product.internalValues() &&
        !product.internalValues()->empty()) {
        // For example "cash_20" for a pack of 20 cash.
        subtype = product.types()->front() + "_" + loose::numberToText(product.internalValues()->front());
    }
    StatisticManager::trackRevenue("indirect", cents, subtype.empty() ? StatisticManager::Text() : subtype);
}

void PurchaseControllerAndroid::onPurchaseFailed(Event& event) {
    const Value& data = event.data();
    const std::string productId = textMember(data, "productId");
    // Data without a code gives NaN, which equals no store code, so the purchase is cancelled.
    const double code = data.isObject() ? loose::toNumber(data["code"]) : NAN;
    log::debug("Something went wrong with the purchase of {}: {}", productId, textMember(data, "message"));
    // An item still owned from before cannot be bought again until it is consumed.
    // onConsumeSucceeded then repeats the purchase, with purchasing_ still set. If the store
    // reports it as owned once more, consumed_ is true and the purchase is cancelled instead of
    // going round again.
    if (code == StoreBilling::ITEM_ALREADY_OWNED && !consumed_ && storeWorks()) {
        store_->consume(productId);
        return;
    }
    cancelPurchase();
}

void PurchaseControllerAndroid::onConsumeSucceeded(Event& event) {
    const std::string productId = textMember(event.data(), "productId");
    // Set before the new purchase, whose failure may come back at once and must see it.
    consumed_ = true;
    store_->loadInventory();
    store_->purchase(productId);
}

void PurchaseControllerAndroid::onConsumeFailed(Event& event) {
    (void)event;
    cancelPurchase();
}

void PurchaseControllerAndroid::cancelPurchase(bool later) {
    if (later) {
        TimerService* timers = hooks_.timers != nullptr ? hooks_.timers : &TimerService::shared();
        // The timer belongs to this controller, and a delay of 0 only moves the cancel out of the
        // current call.
        timers->setTimeout(this, 0, [this] { cancelPurchase(false); });
        return;
    }
    // State is cleared before the event, so a listener that answers the cancel with a new purchase
    // is not refused.
    purchasing_.reset();
    consumed_ = false;
    hideBusy();
    raise(PurchaseControllerEvent::PURCHASE_CANCEL);
}

void PurchaseControllerAndroid::dispose() {
    if (store_) {
        // The store is shared and may outlive the controller, so it must not keep calling these
        // handlers.
        store_->removeEventListenersOf(this);
    }
    BasePurchaseController::dispose();
}

} // namespace tovik
