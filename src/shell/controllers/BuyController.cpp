/*
 * Checks prices against the player's money and writes purchases into the one UserData it is given.
 * Packs take two steps: buyBoosterByBubbleIdent raises the offer, whose buy callback leads to
 * buyBoosterPack. The other purchases go through check and then spend, which also saves, so
 * whatever is credited has to be written before spend. Boosters and lives are passed to
 * readExternal as new totals, not as increases.
 */
#include "shell/controllers/BuyController.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Loose.h"
#include "shell/ShellAnalytics.h"

namespace tovik {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBoosters{
    {{"penguin", "11"}, {"toad", "12"}, {"crab", "13"}, {"turns", "14"}}};

} // namespace

// god is held by plain pointer and must outlive the controller. save, analytics and offerPack may
// be empty; each is tested before use.
BuyController::BuyController(IBaseController* baseController, UserData& god, std::function<void()> save,
                             std::shared_ptr<IShellAnalytics> analytics, OfferPack offerPack)
    : AbstractController(baseController), god_(&god), save_(std::move(save)), analytics_(std::move(analytics)),
      offerPack_(std::move(offerPack)) {}

std::string BuyController::identOfName(const std::string& name) {
    for (const auto& [known, ident] : kBoosters) {
        if (known == name) {
            return std::string(ident);
        }
    }
    return {};
}

double BuyController::openLevels() const {
    return god_->levels().amount();
}

// Holding exactly the price is enough. A currency the player has no record of counts as not
// payable.
bool BuyController::check(const MoneyData& price) const {
    const MoneyData* held = god_->getMoneyDataByType(price.type());
    return held != nullptr && held->value() >= price.value();
}

// Tests the amount again and throws before changing anything, so callers run check first. With
// commit false the money is taken without a save.
void BuyController::spend(const MoneyData& price, bool commit) {
    MoneyData* held = god_->getMoneyDataByType(price.type());
    if (held == nullptr || held->value() < price.value()) {
        throw std::invalid_argument("Not enough");
    }
    held->setValue(held->value() - price.value());
    if (commit && save_) {
        save_();
    }
}

void BuyController::boost(const BoosterPrototype& booster, int amount) {
    // The record carries the total: holding 2 and adding 3 sends 5.
    const int held = god_->boosters().getBoosterByIdent(booster.ident()).num();
    Value entry = Value::object({{"ident", booster.ident()}, {"num", static_cast<double>(held + amount)}});
    Value boosters = Value::array();
    boosters.push(entry);
    god_->readExternal(Value::object({{"boosters", boosters}}));
}

void BuyController::buyBoosterByBubbleIdent(const std::string& name, Bought callback) {
    const std::string ident = identOfName(name);
    WorldData* world = god_->worldData();
    if (ident.empty() || world == nullptr) {
        return;
    }
    const BoosterPrototype* booster = world->boosterPrototypes().getProtoByIdent(ident);
    // One booster in stock is enough to stop the offer, and the click report with it.
    if (booster == nullptr || god_->boosters().getBoosterByIdent(ident).num() > 0) {
        return;
    }
    if (offerPack_) {
        // The callback keeps this, so the controller must still exist when the offer's buy button
        // is pressed.
        offerPack_(*booster, [this, callback = std::move(callback)](const BoosterPrototype& bought) {
            buyBoosterPack(bought, callback);
        });
    }
    if (analytics_) {
        analytics_->trackEvent(booster->statisticName(), openLevels(), NAN, "InAppPurchases", "click");
    }
}

void BuyController::buyBoosterPack(const BoosterPrototype& booster, const Bought& callback) {
    if (!booster.price()) {
        return;
    }
    // The price is for one piece: at 3 each, a pack of 5 costs 15, and a player holding 20 keeps
    // 5.
    const MoneyData& price = *booster.price();
    // Both factors are checked amounts; their product is not, so it is reckoned in 64 bits.
    const std::int64_t cost = std::int64_t{price.value()} * booster.packSize();
    MoneyData* held = god_->getMoneyDataByType(price.type());
    if (held == nullptr || held->value() < cost) {
        return;
    }
    const int stock = god_->boosters().getBoosterByIdent(booster.ident()).num();
    Value entry = Value::object({{"ident", booster.ident()}, {"num", loose::addAmount(stock, booster.packSize())}});
    Value boosters = Value::array();
    boosters.push(entry);
    // Money and boosters go in as one record, so payment and goods change together before the
    // save.
    god_->readExternal(
        Value::object({{price.type(), static_cast<double>(held->value() - cost)}, {"boosters", boosters}}));
    if (save_) {
        save_();
    }
    if (analytics_) {
        analytics_->trackEvent(booster.statisticName(), openLevels(), static_cast<double>(cost), "InAppPurchases",
                               "complete");
    }
    // Comes after the credit and the save, so the running level draws on a stock that already
    // holds the pack.
    if (GameScene* running = GameScene::current()) {
        running->usePerk_TMP(BubbleFactory::getTypeByIdent(booster.ident()));
    }
    if (callback) {
        callback(booster);
    }
}

// Only takes the price. Nothing is credited here, so true is the caller's sign to hand over what
// was bought.
bool BuyController::buyBubbles(const MoneyData& price) {
    if (!check(price)) {
        return false;
    }
    spend(price);
    return true;
}

bool BuyController::buyLives(const MoneyData& price) {
    if (god_->lives() >= UserData::maximumLives() || !check(price)) {
        return false;
    }
    // Lives are filled before spend because spend saves; the other way round, the save would miss
    // them. The check above has already ruled out its exception.
    god_->readExternal(Value::object({{"lives", static_cast<double>(UserData::maximumLives())}}));
    spend(price);
    return true;
}

bool BuyController::buyRevive(const MoneyData& price) {
    return buyBubbles(price);
}

// The mode picks both the price and the extra. "free" still costs pricePackPlusOne, but credits
// extendedPackSize instead of packSize. "life" adds one life, while for "bubbles" only the pack is
// credited here. An unknown mode leaves price null and returns false with nothing changed.
bool BuyController::buyBoosterPropose(const BoosterPrototype& booster, const std::string& mode) {
    std::shared_ptr<MoneyData> price;
    int amount = booster.packSize();
    bool life = false;
    if (mode == "bubbles") {
        price = booster.pricePackPlusBubbles();
    } else if (mode == "life") {
        price = booster.pricePackPlusLife();
        life = true;
    } else if (mode == "free") {
        price = booster.pricePackPlusOne();
        amount = booster.extendedPackSize();
    }
    if (!price || !check(*price)) {
        return false;
    }
    boost(booster, amount);
    if (life) {
        god_->readExternal(Value::object({{"lives", static_cast<double>(god_->lives() + 1)}}));
    }
    // Last, so that its save includes the boosters and the life.
    spend(*price);
    return true;
}

} // namespace tovik
