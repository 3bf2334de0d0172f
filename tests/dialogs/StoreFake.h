/*
 * Stands in for the shop so that a dialog can be tested without payments. A test fills the public
 * fields first, hands the object to the code under test, and then reads back what that code asked
 * for. Requests are only written down: no purchase succeeds or fails by itself, so the test must
 * call raise() to play the outcome. Products come from pack(), which feeds a small page through
 * the product's own reader.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/events/GameEvents.h"
#include "model/store/BankProductData.h"
#include "shell/services/IPurchaseController.h"

namespace tovik::testing {

/// A purchase controller that the test drives by hand: it counts the calls made of it and raises what it is told.
class StoreFake final : public IPurchaseController {
public:
    void init() override { ++inits; }
    void mobileInit(const std::string&) override {}
    void reset(bool fail) override { resets.push_back(fail); }
    [[nodiscard]] bool NEED_STARTER_PACK() const override { return false; }
    [[nodiscard]] bool NEED_SALE_PACK() const override { return false; }
    // Readiness follows the product list: with no courses the store reports itself as not ready,
    // so a test of a ready store puts at least one product in first.
    [[nodiscard]] bool isInited() const override { return !courses.empty(); }
    [[nodiscard]] const std::optional<std::string>& country() const override { return country_; }
    [[nodiscard]] const Products& coursesHASH() const override { return courses; }
    [[nodiscard]] std::shared_ptr<BankProductData> starterPackData() const override { return nullptr; }
    [[nodiscard]] std::shared_ptr<BankProductData> offerPackData() const override { return nullptr; }
    [[nodiscard]] std::shared_ptr<BankProductData> salePackData() const override { return sale; }
    void purchase(const std::shared_ptr<BankProductData>& product) override { bought.push_back(product); }
    void purchaseStarterPack() override {}
    void purchaseSalePack() override { ++saleBuys; }
    void purchaseOfferPack() override {}
    [[nodiscard]] IBaseController* baseController() const override { return nullptr; }
    void setBaseController(IBaseController*) override {}

    // The event is a local that ends with this call, so a listener may not keep a reference to it.
    void raise(const char* type) {
        PurchaseControllerEvent event(type);
        dispatchEvent(event);
    }

    /// A pack read from a product page with these properties; `extra` holds more meta elements.
    static std::shared_ptr<BankProductData> pack(const std::string& type, const std::string& quantity,
                                                 const std::string& order, const std::string& usd,
                                                 const std::string& extra = {}) {
        auto product = std::make_shared<BankProductData>();
        // Values are pasted in unescaped, so a double quote in one would end its attribute early.
        std::string page = "<html><head>";
        const auto meta = [&page](const std::string& property, const std::string& content) {
            page += "<meta property=\"" + property + "\" content=\"" + content + "\"/>";
        };
        // The page name comes from the quantity alone: "10" gives pack_10.html, and two packs of
        // equal quantity share it.
        meta("og:url", "http://127.0.0.1/pack_" + quantity + ".html");
        meta("custom:type", type);
        meta("custom:quantity", quantity);
        // An empty order leaves the element out altogether, which gives the reader a page without
        // that property rather than one with an empty value.
        if (!order.empty()) {
            meta("custom:order", order);
        }
        meta("product:price:amount", usd);
        meta("product:price:currency", "USD");
        page += extra + "</head></html>";
        product->readExternal(page);
        return product;
    }

    Products courses;
    std::shared_ptr<BankProductData> sale;
    int inits = 0;
    int saleBuys = 0;
    std::vector<bool> resets;
    std::vector<std::shared_ptr<BankProductData>> bought;

private:
    // Nothing here assigns it, so country() always answers with an empty optional.
    std::optional<std::string> country_;
};

} // namespace tovik::testing
