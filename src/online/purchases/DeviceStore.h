#pragma once

#include <memory>
#include <vector>

#include "online/catalogue/PurchaseHooks.h"
#include "platform/device/store/StoreBilling.h"

namespace tovik {

class DisplayObjectContainer;
class LocalStores;
class PurchaseControllerAndroid;
class Settings;
class TimerService;

/// The store that the game sells its diamond packs through, as the deployment's settings choose it: with the line
/// "store=standin" the stand-in store, which takes no money, shows its sheet on `sheetLayer` and keeps what was
/// bought in the local store "standInStore"; otherwise a store that reports itself unsupported.
[[nodiscard]] std::shared_ptr<StoreBilling> makeDeviceStore(const Settings& settings, LocalStores* stores,
                                                            std::shared_ptr<DisplayObjectContainer> sheetLayer,
                                                            TimerService* timers = nullptr);

/// The purchase controller of the run over the store that the settings choose (see `makeDeviceStore`), with no
/// starter and no sale pack. The application sets the root controller as its base controller, and hands it to the
/// model as the purchase flags and to the dialogs as `IPurchaseController`.
[[nodiscard]] std::shared_ptr<PurchaseControllerAndroid>
makePurchaseController(PurchaseHooks hooks, const Settings& settings, LocalStores* stores,
                       std::shared_ptr<DisplayObjectContainer> sheetLayer);

/// The five diamond packs as the stand-in store sells them; the product pages name the same prices.
[[nodiscard]] std::vector<StoreItemDetails> standInProducts();

} // namespace tovik
