#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/services/GameServices.h"
#include "platform/core/EventDispatcher.h"

namespace tovik {

class BankProductData;
class IBaseController;

/// The bank's catalogue of diamond packs and the purchase of a pack, as the dialogs that sell packs reach them. The
/// controller raises `PurchaseControllerEvent`s on itself, never bubbling: "configLoaded" when the catalogue is in
/// (once with the product pages, once more with the store's prices), "configLoadedError" when it could not be
/// loaded, and "purchaseProcessStart", then "purchaseSuccess" or "purchaseCancel", for a purchase. Listeners hear
/// them in the order in which they subscribed.
class IPurchaseController : public EventDispatcher, public IPurchaseFlags {
public:
    using Products = std::vector<std::shared_ptr<BankProductData>>;

    /// Starts loading the catalogue; does nothing while it loads or once it is complete.
    virtual void init() = 0;
    virtual void mobileInit(const std::string& country) = 0;
    /// Forgets the loading state; with `fail`, also announces the failure.
    virtual void reset(bool fail) = 0;

    [[nodiscard]] virtual bool NEED_STARTER_PACK() const = 0;
    [[nodiscard]] bool NEED_SALE_PACK() const override = 0;
    /// The catalogue is complete.
    [[nodiscard]] virtual bool isInited() const = 0;
    [[nodiscard]] virtual const std::optional<std::string>& country() const = 0;
    /// The regular packs, in the order in which they arrived.
    [[nodiscard]] virtual const Products& coursesHASH() const = 0;
    [[nodiscard]] virtual std::shared_ptr<BankProductData> starterPackData() const = 0;
    [[nodiscard]] virtual std::shared_ptr<BankProductData> offerPackData() const = 0;
    [[nodiscard]] virtual std::shared_ptr<BankProductData> salePackData() const = 0;

    /// Buys a pack of the catalogue; the answer is "purchaseSuccess" or "purchaseCancel".
    virtual void purchase(const std::shared_ptr<BankProductData>& product) = 0;
    virtual void purchaseStarterPack() = 0;
    virtual void purchaseSalePack() = 0;
    virtual void purchaseOfferPack() = 0;

    /// The root controller, which sets itself here.
    [[nodiscard]] virtual IBaseController* baseController() const = 0;
    virtual void setBaseController(IBaseController* controller) = 0;
};

} // namespace tovik
