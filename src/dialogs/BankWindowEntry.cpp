/*
 * Turns a pack into the texts, flags and heap of one layout row, and hands a press on that row to
 * the callback given at construction. The first fill builds the view and hooks up the press; later
 * fills reuse that view. Price and currency are read from the current player during the fill, so a
 * row shows a changed currency or rate only after it is filled again.
 */
#include "dialogs/BankWindowEntry.h"

#include <cmath>

#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "dialogs/BankEntryIcon.h"
#include "model/store/BankProductData.h"
#include "model/user/UserData.h"
#include "platform/core/Loose.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

/// The currency of a player who has none: the pages' own prices are in dollars.
constexpr const char* kDollars = "USD";

std::string playerCurrency() {
    const UserData* god = DialogServices::player();
    return god != nullptr && !god->currency().empty() ? god->currency() : std::string(kDollars);
}

double usdExchange() {
    const UserData* god = DialogServices::player();
    if (god == nullptr) {
        return 1;
    }
    const double rate = loose::toNumber(god->currencyObject()["usd_exchange"]);
    // A rate that is NaN, infinite, zero or negative counts as 1, so the conversion never gets
    // such a factor.
    return std::isfinite(rate) && rate > 0 ? rate : 1;
}

} // namespace

BankWindowEntry::BankWindowEntry(OnBuy onBuy) : onBuy_(std::move(onBuy)), layout_(make<LayoutController>()) {}

const std::shared_ptr<UIComponent>& BankWindowEntry::view() const {
    return layout_->view();
}

std::string BankWindowEntry::priceText(double price) {
    return std::isfinite(price) ? loose::numberToText(price) : std::string("?");
}

double BankWindowEntry::playerPrice(const BankProductData& product) {
    return product.getPriceByCurrency(playerCurrency(), usdExchange());
}

std::string BankWindowEntry::currencyText(double price) {
    const UserData* god = DialogServices::player();
    // A player without a currency gets an empty label here, although playerPrice still works out
    // the price, in dollars.
    if (god == nullptr || !god->hasCurrency()) {
        return {};
    }
    const std::string& code = god->currency();
    const ILocalizationController* locale = ApplicationLocale::locale();
    if (locale != nullptr && locale->hasLocale("currencies", code)) {
        return translate("currencies", code, {Value(price)});
    }
    return code;
}

BankWindowEntry& BankWindowEntry::setData(std::shared_ptr<BankProductData> product, const std::string& iconToShow) {
    product_ = std::move(product);
    // Built once only: a second fill must not register the press listener again.
    if (!layout_->view()) {
        layout_->initByKey(LAYOUT_KEY);
        layout_->view()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &BankWindowEntry::pressed);
    }
    // Without a pack the view exists but keeps its earlier texts, and presses do nothing because
    // product_ is null.
    if (!product_) {
        return *this;
    }
    const double price = playerPrice(*product_);
    const auto& quantities = product_->internalValues();
    // The first quantity is the total with the bonus inside it, so 120 with 20 free reads "100"
    // and "+20". Missing or empty quantities count as 0.
    const double amount = quantities && !quantities->empty() ? quantities->front() : 0;
    const double free = loose::nanToZero(product_->free());
    layout_->setLabelText("diamondsAmountTf", loose::numberToText(loose::nanToZero(amount - free)));
    const bool bonus = free > 0;
    if (bonus) {
        layout_->setLabelText("diamondsBonusTf", "+" + loose::numberToText(free));
    }
    for (const char* ident : {"diamondsBonusTf", "freeTf", "cryIcon"}) {
        layout_->setChildVisible(ident, bonus);
    }
    layout_->setLabelText("label_price", priceText(price), true);
    layout_->setLabelText("label_currency", currencyText(price), true);
    if (layout_->child("label_bonus") != nullptr) {
        layout_->setChildVisible("label_bonus", free != 0);
    }
    layout_->setChildVisible("red_sticker_new", product_->isStarter());
    layout_->setChildVisible("green_sticker_new", product_->isBest());
    // A layout without the placeholder simply gets no heap. Otherwise the old icon is disposed and
    // taken out first, so a refill leaves one heap.
    if (UIComponent* place = layout_->child("iconPlaceholder")) {
        if (icon_) {
            icon_->dispose();
            place->removeChild(icon_.get());
        }
        icon_ = make<BankEntryIcon>();
        icon_->setIconIdent(iconToShow);
        // The heap's origin is its centre.
        icon_->setX(place->explicitWidth().value_or(place->width()) / 2);
        icon_->setY(place->explicitHeight().value_or(place->height()) / 2);
        place->addChild(icon_);
    }
    return *this;
}

void BankWindowEntry::lock(bool locked) {
    layout_->setButtonEnabled(BUY_BUTTON, !locked);
}

void BankWindowEntry::pressed(Event& event) {
    (void)event;
    if (product_ && onBuy_) {
        // Local copies keep the pack and the callback alive through the call, even if the purchase
        // disposes this row, which clears both members.
        const auto product = product_;
        const auto onBuy = onBuy_;
        onBuy(product);
    }
}

void BankWindowEntry::dispose() {
    // The listener points at this row, so it is removed while the view is still there, before the
    // layout is destroyed.
    if (const auto& view = layout_->view()) {
        view->removeEventListenersOf(this);
    }
    if (icon_) {
        icon_->dispose();
        icon_.reset();
    }
    layout_->destroy();
    product_.reset();
    onBuy_ = {};
    Object::dispose();
}

} // namespace tovik
