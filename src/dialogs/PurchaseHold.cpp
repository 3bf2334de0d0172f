/*
 * Ends a store dialog's wait and its tie to the store; repeated calls are harmless because the
 * pointers are cleared.
 */
#include "dialogs/PurchaseHold.h"

#include "platform/motion/Timer.h"
#include "shell/services/IPurchaseController.h"

namespace tovik {

void PurchaseHold::cancelTimeout() {
    if (timeout) {
        timeout->stop();
        timeout.reset();
    }
}

void PurchaseHold::release(const Object* owner) {
    cancelTimeout();
    if (store) {
        // Listeners come off before reset(), so nothing it announces reaches the closing dialog.
        store->removeEventListenersOf(owner);
        store->reset(false);
        store.reset();
    }
}

} // namespace tovik
