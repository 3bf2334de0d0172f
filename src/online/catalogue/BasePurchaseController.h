#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/catalogue/PurchaseHooks.h"
#include "shell/services/IPurchaseController.h"

namespace tovik {

struct HttpReply;
class UserData;

/// The bank's catalogue: each pack is described by a product page on the game server, fetched one at a time. A page
/// that fails goes to the back of the line; five failures in a row end the run with "configLoadedError", and an
/// answered page, empty or not, clears the count. Products whose address names the starter, the engaged-player or
/// the sale offer become the three special packs; the others join the regular packs in the order they arrive.
///
/// A reply that is not a product page (not XML, or longer than `MAX_PAGE_BYTES`) counts as a failed request. Must be
/// made by `make`.
class BasePurchaseController : public IPurchaseController {
public:
    static constexpr int MAX_TRYS = 5;
    static constexpr std::size_t MAX_PAGE_BYTES = 256u << 10;

    BasePurchaseController(bool needStarterPack, bool needSalePack, PurchaseHooks hooks);

    void init() override;
    void mobileInit(const std::string& country) override;
    void reset(bool fail) override;

    [[nodiscard]] bool NEED_STARTER_PACK() const override { return needStarterPack_; }
    [[nodiscard]] bool NEED_SALE_PACK() const override { return needSalePack_; }
    [[nodiscard]] bool isInited() const override { return isInited_; }
    [[nodiscard]] const std::optional<std::string>& country() const override { return country_; }
    [[nodiscard]] const Products& coursesHASH() const override { return courses_; }
    [[nodiscard]] std::shared_ptr<BankProductData> starterPackData() const override { return starterPack_; }
    [[nodiscard]] std::shared_ptr<BankProductData> offerPackData() const override { return offerPack_; }
    [[nodiscard]] std::shared_ptr<BankProductData> salePackData() const override { return salePack_; }

    void purchase(const std::shared_ptr<BankProductData>& product) override { (void)product; }
    void purchaseStarterPack() override {}
    void purchaseSalePack() override {}
    void purchaseOfferPack() override {}

    [[nodiscard]] IBaseController* baseController() const override { return baseController_; }
    void setBaseController(IBaseController* controller) override { baseController_ = controller; }

    /// Consecutive failed page requests.
    [[nodiscard]] int trys() const { return trys_; }
    [[nodiscard]] bool isLoading() const { return loading_.has_value(); }

    void dispose() override;

protected:
    [[nodiscard]] UserData* player() const;
    void showBusy() const;
    void hideBusy() const;
    void raise(const char* type);

    PurchaseHooks hooks_;
    std::deque<std::string> configNames_;
    bool isInited_ = false;
    /// Every product read, whatever its kind, by the name of its page.
    std::map<std::string, std::shared_ptr<BankProductData>, std::less<>> configByUrl_;

private:
    void loadNext();
    void onPage(const std::string& page, const HttpReply& reply);
    void onPageFailed(const std::string& page, const std::string& why);
    void place(const std::string& page, std::shared_ptr<BankProductData> product);
    [[nodiscard]] std::optional<std::string> pageAddress(const std::string& page) const;

    bool needStarterPack_;
    bool needSalePack_;
    IBaseController* baseController_ = nullptr;
    std::optional<std::string> country_;
    /// The page of the request in flight, and its id.
    std::optional<std::string> loading_;
    std::uint64_t loadingId_ = 0;
    int trys_ = 0;
    Products courses_;
    std::shared_ptr<BankProductData> starterPack_;
    std::shared_ptr<BankProductData> offerPack_;
    std::shared_ptr<BankProductData> salePack_;
};

} // namespace tovik
