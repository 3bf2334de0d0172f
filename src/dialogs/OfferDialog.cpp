/*
 * Takes a sale dialog from hidden to shown to closed. Opening hides the view, subscribes to the
 * store, and starts a catalogue load and a timeout. When the catalogue arrives, the labels are
 * filled and the view appears; a load error, a missing sale pack or the timeout closes the dialog
 * instead. A successful purchase closes it, records the sale on the player and saves. The store
 * and the timeout live in hold_, which destruct() releases.
 */
#include "dialogs/OfferDialog.h"

#include <cmath>
#include <fmt/format.h>

#include "dialogs/BankWindowEntry.h"
#include "model/events/GameEvents.h"
#include "model/store/BankProductData.h"
#include "model/user/UserData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/DialogServices.h"
#include "shell/services/IPurchaseController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
OfferDialog::OfferDialog() : LayoutDialog(LAYOUT_KEY) {}

double OfferDialog::oldPrice(double newPrice, double discount) {
    // With a new price of 6 and a discount of 0.25 the result is 6 / 0.75 = 8. Shutting out 1
    // avoids a division by zero, and NaN, for which both comparisons are false, is caught by
    // isfinite.
    if (!std::isfinite(discount) || discount < 0 || discount >= 1) {
        return newPrice;
    }
    return newPrice / (1 - discount);
}

std::string OfferDialog::twoDecimals(double price) {
    // 4.5 becomes "4.50"; NaN or an infinite price becomes "?" instead of a printed "nan" or
    // "inf".
    return std::isfinite(price) ? fmt::format("{:.2f}", price) : std::string("?");
}

void OfferDialog::initLayoutContent() {
    onAction(BUY, [this] { buy(); });
    layout().view()->setVisible(false);
    hold_.store = DialogServices::purchases();
    if (!hold_.store) {
        // Without a store there is no sale; said on a later poll, since a dialog never closes inside its opening.
        TimerService::shared().setTimeout(this, 0, guarded([this] { close(); }));
        return;
    }
    IPurchaseController& store = *hold_.store;
    // The listeners go on before init(), so an event sent during that call is still heard. They
    // are registered under `this`, the key by which release() takes them off again.
    store.addEventListener(PurchaseControllerEvent::CONFIG_LOADED_ERROR, this, [this](Event&) {
        setBuyEnabled(true);
        close();
    });
    store.addEventListener(PurchaseControllerEvent::CONFIG_LOADED, this, [this](Event&) { onConfigLoaded(); });
    store.addEventListener(PurchaseControllerEvent::PURCHASE_SUCCESS, this, [this](Event&) { onPurchaseSuccess(); });
    store.addEventListener(PurchaseControllerEvent::PURCHASE_CANCEL, this, [this](Event&) { setBuyEnabled(true); });
    store.reset(false);
    store.init();
    if (ComponentManager* components = Application::components()) {
        components->showPreloader();
    }
    hold_.timeout = TimerService::shared().setTimeout(this, CONNECTION_TIMEOUT, guarded([this] { close(); }));
    if (store.isInited()) {
        // A complete catalogue starts no new load, so no announcement follows: the sale is read from it as it is.
        TimerService::shared().setTimeout(this, 0, guarded([this] {
                                              // If the announcement did come before this poll, the
                                              // labels are already filled and must not be filled
                                              // again.
                                              if (!showing_) {
                                                  onConfigLoaded();
                                              }
                                          }));
    }
}

void OfferDialog::onConfigLoaded() {
    // A timer left running here would close the dialog while the player is looking at the offer.
    hold_.cancelTimeout();
    const auto sale = hold_.store ? hold_.store->salePackData() : nullptr;
    if (!sale) {
        close();
        return;
    }
    const auto& quantities = sale->internalValues();
    // The first internal value is the diamond count, rounded down: 120.7 shows as 120. A missing
    // or empty list shows 0.
    const double diamonds = quantities && !quantities->empty() ? std::floor(quantities->front()) : 0;
    const double price = BankWindowEntry::playerPrice(*sale);
    const UserData* god = DialogServices::player();
    const std::string currency = god != nullptr && !god->currency().empty() ? god->currency() : "USD";
    layout().setLabelText("tfCash", loose::numberToText(diamonds));
    layout().setLabelText("tfOldPrice", twoDecimals(oldPrice(price, sale->discount())));
    layout().setLabelText("tfNewPrice", twoDecimals(price) + " " + currency + "!");
    layout().view()->setVisible(true);
    if (ComponentManager* components = Application::components()) {
        components->hidePreloader();
    }
    showing_ = true;
}

void OfferDialog::buy() {
    if (!hold_.store) {
        return;
    }
    // The button stays off while the purchase runs, so a second press cannot start another; a
    // cancelled purchase turns it on again.
    setBuyEnabled(false);
    hold_.store->purchaseSalePack();
}

void OfferDialog::onPurchaseSuccess() {
    // After this call the method uses shared services and no member of the dialog.
    close();
    if (UserData* god = DialogServices::player()) {
        // The sale is over for this player; the top panel follows the change.
        god->readExternal(Value::object({{"lastPurchasedSalePack", UserData::CURRENT_SALE_ID}}));
    }
    UserController::saveCurrent();
}

void OfferDialog::setBuyEnabled(bool enabled) {
    layout().setButtonEnabled(BUY, enabled);
}

void OfferDialog::destruct() {
    hold_.release(this);
    // Stops the zero-delay timers too, which hold_ does not keep and whose callbacks use this
    // dialog.
    TimerService::shared().stopOwnedBy(this);
    // The dialog may end before the catalogue has come, with the busy indicator still up.
    if (ComponentManager* components = Application::components()) {
        components->hidePreloader();
    }
    LayoutDialog::destruct();
}

} // namespace tovik
