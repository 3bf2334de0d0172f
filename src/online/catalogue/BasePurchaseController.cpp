/*
 * Downloads the product pages queued in `configNames_` one after another and sorts the parsed
 * products into regular and special packs. `loadNext` takes a page off the front and requests it;
 * the answer goes to `onPage` or `onPageFailed`, and either one starts the next page or ends the
 * run with an event. `loading_` names the page being waited for, and clearing it is what makes a
 * late answer count for nothing. The queue must be filled before `init`, as nothing here puts new
 * page names into it.
 */
#include "online/catalogue/BasePurchaseController.h"

#include "model/events/GameEvents.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/store/BankProductData.h"
#include "model/user/UserData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

constexpr const char* starterPage = "starterpack.html";
constexpr const char* offerPage = "engaged_offer.html";
constexpr const char* salePage = "sale_offer.html";

} // namespace

BasePurchaseController::BasePurchaseController(bool needStarterPack, bool needSalePack, PurchaseHooks hooks)
    : hooks_(std::move(hooks)), needStarterPack_(needStarterPack), needSalePack_(needSalePack) {}

// Only the regular packs are emptied, because `place` appends to them and a second run would list
// them twice. The special packs stay until a new product replaces them.
void BasePurchaseController::init() {
    courses_.clear();
    loadNext();
}

void BasePurchaseController::mobileInit(const std::string& country) {
    // The reset has to come before the country is stored, since it clears the country along with
    // the request in flight.
    reset(false);
    country_ = country;
    init();
}

void BasePurchaseController::reset(bool fail) {
    isInited_ = false;
    if (loading_ && hooks_.http != nullptr) {
        hooks_.http->cancel(loadingId_);
    }
    // Besides the cancel above, this also silences the postponed failure of `loadNext`, which
    // compares `loading_` with its own page before it reports.
    loading_.reset();
    country_.reset();
    if (fail) {
        raise(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
    }
}

void BasePurchaseController::loadNext() {
    // With an empty queue nothing is requested and no event is raised.
    if (configNames_.empty() || isDisposed()) {
        return;
    }
    // This runs for each page and each retry, while `hideBusy` runs once at the end of a run, so
    // the hook has to work as a switch and not as a counter.
    showBusy();
    const std::string page = configNames_.front();
    configNames_.pop_front();
    loading_ = page;
    const auto url = pageAddress(page);
    if (!url || hooks_.http == nullptr) {
        // No server to ask: the page fails on a later poll, as a refused connection would.
        TimerService* timers = hooks_.timers != nullptr ? hooks_.timers : &TimerService::shared();
        timers->setTimeout(this, 0, [this, page] {
            if (loading_ == page) {
                onPageFailed(page, "no game server is set");
            }
        });
        return;
    }
    // The id is known only once `send` has returned, after the callback was built. Both therefore
    // share this cell, which is filled in from the result, and the callback compares it with
    // `loadingId_` to recognise its own request.
    const auto id = std::make_shared<std::uint64_t>(0);
    *id = hooks_.http->send(HttpRequest::get(*url), *this,
                            [weak = weakSelfAs<BasePurchaseController>(), page, id](const HttpReply& reply) {
                                const auto self = weak.lock();
                                // An answer to a request that was let go is not heard.
                                if (self && self->loading_ == page && self->loadingId_ == *id) {
                                    self->onPage(page, reply);
                                }
                            });
    loadingId_ = *id;
}

// Puts together the address of a page, or gives none when no web server is set. For player 42, no
// country and an empty locale the path is /money/customizedetails/42/en_US/, then the time in
// milliseconds, then the page name. With country US it is
// /mobilemoney/customizedetails/42/US/en_US/, followed by the same two parts.
std::optional<std::string> BasePurchaseController::pageAddress(const std::string& page) const {
    const auto base = ApplicationProperties::webServerBase();
    if (!base) {
        return std::nullopt;
    }
    const UserData* user = player();
    const auto& id = user != nullptr ? user->id() : std::optional<std::string>();
    // Without a player, or with a player that has no id, the literal text "null" fills this place,
    // so the number of path segments stays the same.
    const std::string playerId = id ? *id : "null";
    std::string locale = GameServices::localeIdent();
    if (locale.empty()) {
        locale = "en_US";
    }
    const std::string ms = std::to_string(Clock::shared().unixMs());
    std::string url = *base + (country_ ? "/mobilemoney/customizedetails/" : "/money/customizedetails/") +
                      address::percentEncode(playerId) + "/";
    if (country_) {
        url += address::percentEncode(*country_) + "/";
    }
    return url + address::percentEncode(locale) + "/" + ms + "/" + address::percentEncode(page);
}

void BasePurchaseController::onPage(const std::string& page, const HttpReply& reply) {
    if (!reply.ok()) {
        onPageFailed(page, reply.error.empty() ? "HTTP status " + std::to_string(reply.status) : reply.error);
        return;
    }
    // The length is checked before the body is turned into text and parsed, so an oversized answer
    // costs no parsing.
    if (reply.body.size() > MAX_PAGE_BYTES) {
        onPageFailed(page, "the page is too long");
        return;
    }
    const std::string text = reply.text();
    std::shared_ptr<BankProductData> product;
    // An empty page is a valid answer that offers no product: it clears the failure count and the
    // run goes on.
    if (!text.empty()) {
        product = std::make_shared<BankProductData>();
        if (!product->readExternal(text)) {
            onPageFailed(page, "the page is not XML");
            return;
        }
    }
    trys_ = 0;
    loading_.reset();
    if (product) {
        place(page, std::move(product));
    }
    if (!configNames_.empty()) {
        loadNext();
        return;
    }
    // Reached only when the queue has run dry, so `isInited` stays false while pages are still
    // waiting.
    isInited_ = true;
    hideBusy();
    raise(PurchaseControllerEvent::CONFIG_LOADED);
}

void BasePurchaseController::onPageFailed(const std::string& page, const std::string& why) {
    log::debug("The product page {} was not loaded: {}", page, why);
    // The count runs across pages, not per page. With pages A and B queued, a failure of A makes
    // it 1 and leaves the order B, A; if B is then answered the count returns to 0 before A is
    // tried again.
    ++trys_;
    loading_.reset();
    if (trys_ >= MAX_TRYS) {
        hideBusy();
        raise(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
        return;
    }
    configNames_.push_back(page);
    loadNext();
}

void BasePurchaseController::place(const std::string& page, std::shared_ptr<BankProductData> product) {
    const std::string url = product->url().value_or("");
    // Keyed by the page that was asked for, while the choice below goes by the address inside the
    // product. This copy of the pointer must be taken before one of the branches moves it away.
    configByUrl_[page] = product;
    if (url.find(starterPage) != std::string::npos) {
        starterPack_ = std::move(product);
    } else if (url.find(offerPage) != std::string::npos) {
        offerPack_ = std::move(product);
    } else if (url.find(salePage) != std::string::npos) {
        salePack_ = std::move(product);
    } else {
        // A product without an address ends up here too, since an empty string contains none of
        // the three names.
        courses_.push_back(std::move(product));
    }
}

UserData* BasePurchaseController::player() const {
    // A `player` hook that returns null means there is no player; `UserData::current()` is asked
    // only when the hook is not set at all.
    return hooks_.player ? hooks_.player() : UserData::current();
}

void BasePurchaseController::showBusy() const {
    if (hooks_.showBusy) {
        hooks_.showBusy();
    }
}

void BasePurchaseController::hideBusy() const {
    if (hooks_.hideBusy) {
        hooks_.hideBusy();
    }
}

void BasePurchaseController::raise(const char* type) {
    PurchaseControllerEvent event(type);
    dispatchEvent(event);
}

void BasePurchaseController::dispose() {
    if (loading_ && hooks_.http != nullptr) {
        hooks_.http->cancel(loadingId_);
    }
    loading_.reset();
    TimerService* timers = hooks_.timers != nullptr ? hooks_.timers : &TimerService::shared();
    // The postponed failure in `loadNext` captures a bare `this`, so its timer must not outlive
    // the controller.
    timers->stopOwnedBy(this);
    IPurchaseController::dispose();
}

} // namespace tovik
