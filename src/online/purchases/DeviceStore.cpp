/*
 * Turns the deployment's "store" setting into a store object and builds the purchase controller
 * over it; a missing or unknown setting still gives a store, the unsupported one, so the
 * controller is never built over a null pointer.
 */
#include "online/purchases/DeviceStore.h"

#include "online/purchases/PurchaseControllerAndroid.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"
#include "platform/device/store/StandInStore.h"
#include "platform/device/store/UnsupportedStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/io/LocalStores.h"

namespace tovik {

std::vector<StoreItemDetails> standInProducts() {
    // Each row is id, shown price, price in millionths and currency: 990000 stands for 0.99. The
    // two prices are written separately and must be changed together.
    return {
        {"ru.quillmarsh.tz_diamonds_20", "$0.99", 990000, "USD"},
        {"ru.quillmarsh.tz_diamonds_52", "$1.99", 1990000, "USD"},
        {"ru.quillmarsh.tz_diamonds_110", "$3.99", 3990000, "USD"},
        {"ru.quillmarsh.tz_diamonds_225", "$7.99", 7990000, "USD"},
        {"ru.quillmarsh.tz_diamonds_575", "$19.99", 19990000, "USD"},
    };
}

std::shared_ptr<StoreBilling> makeDeviceStore(const Settings& settings, LocalStores* stores,
                                              std::shared_ptr<DisplayObjectContainer> sheetLayer,
                                              TimerService* timers) {
    const std::string kind = settings.textOr("store", "");
    if (kind == "standin") {
        LocalStore* owned = stores != nullptr ? stores->open("standInStore") : nullptr;
        return make<StandInStore>(standInProducts(), owned, std::move(sheetLayer), timers);
    }
    // An absent setting is a normal choice and stays silent; only a value that matches nothing is
    // logged.
    if (!kind.empty()) {
        log::warn("The setting store={} names no store; purchases are off", kind);
    }
    return make<UnsupportedStore>(timers);
}

std::shared_ptr<PurchaseControllerAndroid> makePurchaseController(PurchaseHooks hooks, const Settings& settings,
                                                                  LocalStores* stores,
                                                                  std::shared_ptr<DisplayObjectContainer> sheetLayer) {
    // Must come before the next statement, which moves hooks away, because hooks.timers is read
    // here.
    auto store = makeDeviceStore(settings, stores, std::move(sheetLayer), hooks.timers);
    return make<PurchaseControllerAndroid>(false, false, std::move(hooks), std::move(store));
}

} // namespace tovik
