/*
 * Shows the diamond packs of the purchase controller as rows and closes itself after a purchase or
 * when no products can be had. Opening either builds the rows at once or starts the store and
 * waits for its event, an error or a timeout. The store's events then drive the dialog: they
 * rebuild the rows, lock them during a purchase and unlock them afterwards. The flag purchase_
 * decides which closing event listeners get, and hold_ keeps the store and the pending timeout.
 */
#include "dialogs/BankDialog.h"

#include <algorithm>

#include "dialogs/BankWindowEntry.h"
#include "dialogs/InfoIconDialog.h"
#include "model/events/GameEvents.h"
#include "model/settings/ApplicationProperties.h"
#include "model/store/BankProductData.h"
#include "model/user/MoneyData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/services/IPurchaseController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

double firstQuantity(const BankProductData& product) {
    const auto& values = product.internalValues();
    // A page without a readable amount counts as the smallest pack.
    return values && !values->empty() ? loose::nanToZero(values->front()) : 0;
}

} // namespace

BankDialog::BankDialog() : LayoutDialog(LAYOUT_KEY) {}

std::shared_ptr<Dialog> BankDialog::open(bool enqueue) {
    return LayoutDialog::open(enqueue);
}

void BankDialog::close() {
    // The event goes out before the base class closes the dialog, and a second call sends none.
    if (!closed()) {
        dispatchEventWith(purchase_ ? CLOSE_WITH_PURCHASE : CLOSE_WITHOUT_PURCHASE);
    }
    LayoutDialog::close();
}

std::vector<std::shared_ptr<BankProductData>>
BankDialog::qualifying(const std::vector<std::shared_ptr<BankProductData>>& products) {
    std::vector<std::shared_ptr<BankProductData>> packs;
    for (const auto& product : products) {
        const auto& types = product ? product->types() : std::nullopt;
        // A pack qualifies when diamonds are its sole type; a bundle of diamonds and something
        // else is left out, as are null products and those without types.
        if (types && types->size() == 1 && types->front() == MoneyData::TYPE_DIAMONDS) {
            packs.push_back(product);
        }
    }
    return packs;
}

// Ranks packs from the smallest amount, starting at 1. Equal amounts share the last of their
// positions, because later ones overwrite earlier ones: 50, 10, 50 sort to 10, 50, 50 and give 10
// rank 1 and 50 rank 3.
std::map<double, int> BankDialog::amountRanks(const std::vector<std::shared_ptr<BankProductData>>& packs) {
    std::vector<double> amounts;
    for (const auto& pack : packs) {
        amounts.push_back(firstQuantity(*pack));
    }
    std::stable_sort(amounts.begin(), amounts.end());
    std::map<double, int> ranks;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        ranks[amounts[i]] = static_cast<int>(i) + 1;
    }
    return ranks;
}

std::vector<std::shared_ptr<BankProductData>>
BankDialog::displayOrder(std::vector<std::shared_ptr<BankProductData>> packs) {
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) {
        // Packs with an order come before those without, and two without count as equal, so the
        // stable sort keeps them as the store listed them. Orders none, 2, 1 become 1, 2, none.
        if (!a->order() || !b->order()) {
            return a->order().has_value() && !b->order().has_value();
        }
        return *a->order() < *b->order();
    });
    return packs;
}

void BankDialog::initLayoutContent() {
    hold_.store = DialogServices::purchases();
    if (!hold_.store) {
        log::warn("WARNING! The bank has no store behind it");
        layout().view()->setVisible(false);
        // Said on a later poll: the bank never closes inside its own opening.
        TimerService::shared().setTimeout(this, 0, guarded([this] { onNoConnection(); }));
        return;
    }
    IPurchaseController& store = *hold_.store;
    // The listeners and the timeout are in place before init is called, so an answer that comes
    // inside init is heard and can cancel the timeout.
    store.addEventListener(PurchaseControllerEvent::CONFIG_LOADED_ERROR, this, [this](Event&) { onLoadError(); });
    store.addEventListener(PurchaseControllerEvent::CONFIG_LOADED, this, [this](Event&) { buildRows(); });
    store.addEventListener(PurchaseControllerEvent::PURCHASE_PROCESS_START, this, [this](Event&) { lockRows(true); });
    store.addEventListener(PurchaseControllerEvent::PURCHASE_SUCCESS, this, [this](Event&) { onPurchaseSuccess(); });
    store.addEventListener(PurchaseControllerEvent::PURCHASE_CANCEL, this, [this](Event&) { lockRows(false); });
    // Products loaded earlier are shown at once. Otherwise the view stays hidden until buildRows
    // has something to show.
    if (qualifying(store.coursesHASH()).empty()) {
        layout().view()->setVisible(false);
        hold_.timeout =
            TimerService::shared().setTimeout(this, CONNECTION_TIMEOUT, guarded([this] { onNoConnection(); }));
        store.init();
    } else {
        buildRows();
    }
}

void BankDialog::buildRows() {
    // Comes before the early return, so that the timeout cannot fire once the products have
    // arrived, even if the dialog has closed since.
    hold_.cancelTimeout();
    if (!hold_.store || closed()) {
        return;
    }
    layout().view()->setVisible(true);
    if (ApplicationProperties::IS_MOBILE) {
        for (const char* decoration : {"cardsVisaMaster", "cardsPayPal", "stickerNY"}) {
            layout().setChildVisible(decoration, false);
        }
    }
    const auto packs = qualifying(hold_.store->coursesHASH());
    const auto ranks = amountRanks(packs);
    // The products may load more than once, so the rows of the previous pass are disposed before
    // new ones are made.
    for (const auto& row : rows_) {
        row->dispose();
    }
    rows_.clear();
    UIComponent* place = layout().child("itemsPlaceholder");
    if (place == nullptr) {
        log::warn("WARNING! The bank's layout has no place for its packs");
        return;
    }
    place->removeChildren(0, -1, true);
    // Both references are weak: the dialog owns the rows and the rows own this callback, so a
    // strong one would form a cycle. A press after closing does nothing.
    const auto buy = [weak = weakSelfAs<BankDialog>(), store = std::weak_ptr<IPurchaseController>(hold_.store)](
                         const std::shared_ptr<BankProductData>& product) {
        const auto self = weak.lock();
        const auto shop = store.lock();
        if (self && !self->closed() && shop) {
            shop->purchase(product);
        }
    };
    for (const auto& pack : displayOrder(packs)) {
        auto row = make<BankWindowEntry>(buy);
        // The ranks were built from these same packs with the same firstQuantity, so at finds its
        // key. The rank follows the amount, while the row's place follows displayOrder, and the
        // two may differ.
        row->setData(pack, std::to_string(ranks.at(firstQuantity(*pack))));
        place->addChild(row->view());
        rows_.push_back(std::move(row));
    }
}

void BankDialog::lockRows(bool locked) {
    for (const auto& row : rows_) {
        row->lock(locked);
    }
}

void BankDialog::onPurchaseSuccess() {
    lockRows(false);
    // Set before the delay starts, so that closing the dialog by hand in the meantime also reports
    // a purchase.
    purchase_ = true;
    TimerService::shared().setTimeout(this, CLOSE_DELAY, guarded([this] { close(); }));
}

void BankDialog::onLoadError() {
    // Without this the timeout could still fire and bring up the notice a second time.
    hold_.cancelTimeout();
    close();
    showNoConnection();
}

void BankDialog::onNoConnection() {
    // The timer has already fired, so its handle is just dropped. On the path without a store no
    // handle was kept.
    hold_.timeout.reset();
    close();
    if (ComponentManager* components = Application::components()) {
        components->hidePreloader();
    }
    showNoConnection();
}

void BankDialog::showNoConnection() {
    // Without a registered notice dialog the bank closes with no message.
    if (CustomizationController::isRegistered(DialogBindings::INFO_ICON_DIALOG)) {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false,
                            {std::string(InfoIconDialogConstants::NO_CONNECTION)});
    }
}

void BankDialog::destruct() {
    hold_.release(this);
    // Also stops the timers whose handles were not kept, such as the delayed close after a
    // purchase.
    TimerService::shared().stopOwnedBy(this);
    for (const auto& row : rows_) {
        row->dispose();
    }
    rows_.clear();
    LayoutDialog::destruct();
}

} // namespace tovik
