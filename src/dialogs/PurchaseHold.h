#pragma once

#include <memory>

namespace tovik {

class IPurchaseController;
class Object;
class Timer;

/// What a store dialog holds while it is open: the purchase controller, and the timer that gives up waiting for the
/// controller's catalogue.
struct PurchaseHold {
    std::shared_ptr<IPurchaseController> store;
    std::shared_ptr<Timer> timeout;

    /// Stops waiting for the catalogue.
    void cancelTimeout();
    /// Lets the controller go as the dialog ends: the timeout stopped, `owner`'s listeners off the controller, and
    /// its loading state forgotten without a failure announced.
    void release(const Object* owner);
};

} // namespace tovik
