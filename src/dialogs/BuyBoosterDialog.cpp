/*
 * Looks up a booster's header, text and picture in a fixed table, works out the pack price once in
 * the constructor, and fills the layout from both. The button label and the payment check read the
 * same cost object, so the price shown is the price tested. Pressing buy either opens the bank and
 * leaves the dialog up, or closes it and passes the booster to the callback. No diamonds are
 * deducted here.
 */
#include "dialogs/BuyBoosterDialog.h"

#include <array>

#include "model/boosters/BoosterPrototype.h"
#include "model/user/MoneyData.h"
#include "platform/core/Log.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

struct Row {
    std::string_view ident;
    BuyBoosterDialog::Look look;
};
constexpr std::array<Row, 3> kLooks{{
    {"11", {"penguin_title", "image^bumbelBig", "buy_penguin"}},
    {"12", {"bubble_toad_title", "image^frogBig", "buy_toad"}},
    {"13", {"crab_title", "image^octopusBig", "buy_crab"}},
}};

} // namespace

const BuyBoosterDialog::Look* BuyBoosterDialog::lookOf(std::string_view ident) {
    for (const Row& row : kLooks) {
        if (row.ident == ident) {
            return &row.look;
        }
    }
    return nullptr;
}

BuyBoosterDialog::BuyBoosterDialog(const DialogParams& params)
    : BuyBoosterDialog(params.get<std::shared_ptr<BoosterPrototype>>(0), params.get<OnBuy>(1)) {}

BuyBoosterDialog::BuyBoosterDialog(std::shared_ptr<BoosterPrototype> booster, OnBuy onBuy)
    : LayoutDialog(LAYOUT_KEY), booster_(std::move(booster)), onBuy_(std::move(onBuy)) {
    // Stays 0 without a booster or a price, so cost_ is set in either case and can be dereferenced
    // later. A pack of 3 at a price of 5 costs 15.
    std::int32_t value = 0;
    if (booster_ && booster_->price()) {
        value = booster_->packSize() * booster_->price()->value();
    }
    // Boosters are always sold for diamonds, whatever money their price names.
    cost_ = std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, value);
}

void BuyBoosterDialog::initLayoutContent() {
    onAction("buy", [this] { buy(); });
    // Without a look the header, text and picture are skipped, while the price label and the buy
    // action are still set up.
    const Look* look = booster_ ? lookOf(booster_->ident()) : nullptr;
    if (look == nullptr) {
        // The turns booster has no look of its own: nothing sells it through this dialog.
        log::warn("WARNING! No booster look for {}", booster_ ? booster_->ident() : std::string("nothing"));
    } else {
        setLabelTranslation("tfHeader", "boosters", look->header);
        setLabelTranslation("tfInfo", "shortage_windows", look->text);
    }
    layout().setLabelText("tfBuy", UIManager::inst().translate("buttons::buy") + " " + std::to_string(cost_->value()),
                          true);
    if (UIComponent* icon = layout().child("icon"); icon != nullptr && look != nullptr) {
        // Emptied first so that the new picture does not stack on what the holder already
        // contains.
        icon->removeChildren(0, -1, true);
        Value merge = Value::object();
        merge["properties"] = Value::object();
        merge["properties"]["align"] = "C,M";
        if (auto picture = UIFactory::inst().createViewElement(look->picture, merge)) {
            icon->addChild(picture);
        }
    }
}

void BuyBoosterDialog::buy() {
    if (!DialogServices::canPay(*cost_)) {
        DialogServices::openBank();
        return;
    }
    // Copied to locals before close(), so the call below does not depend on what closing does to
    // the members.
    const auto onBuy = onBuy_;
    const auto booster = booster_;
    close();
    if (onBuy && takeAnswer()) {
        onBuy(booster);
    }
}

} // namespace tovik
