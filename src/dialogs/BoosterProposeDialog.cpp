/*
 * Offers a booster pack with an extra and reports the outcome to the opener. The constructor
 * admits only known boosters and modes, which is why the later code dereferences the table lookup
 * without a null test and treats the remaining mode as the extended pack. The buy button runs
 * buy_: success sets bought_ and closes the offer, while failure opens the bank and leaves the
 * offer in place for another try. Closing then passes bought_ to the callback.
 */
#include "dialogs/BoosterProposeDialog.h"

#include <array>
#include <stdexcept>

#include "dialogs/BoosterProposeMode.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "platform/core/Loose.h"
#include "shell/Application.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

// What the offer shows for one booster: the stem of its text key, the picture of its pack and the
// picture of the extra booster.
struct Look {
    std::string_view ident;
    const char* word;
    const char* pack;
    const char* free;
};
constexpr std::array<Look, 3> kLooks{{
    {"11", "penguins", "bumbel_booster", "bumbel_free"},
    {"12", "toads", "frog_booster", "frog_free"},
    {"13", "crabs", "octopus_booster", "octopus_free"},
}};

// Null means that the offer does not know the booster; the constructor relies on this to refuse
// it. The pointer leads into the constant table, so it stays valid.
const Look* lookOf(std::string_view ident) {
    for (const Look& look : kLooks) {
        if (look.ident == ident) {
            return &look;
        }
    }
    return nullptr;
}

/// The running game's buy controller, or none.
BuyController* buyController() {
    Application* application = Application::current();
    SystemController* system = application != nullptr ? application->system() : nullptr;
    GameController* game = system != nullptr ? system->gameController() : nullptr;
    return game != nullptr ? game->buyController() : nullptr;
}

} // namespace

// Only unpacks the arguments by position and delegates, so the checks of the other constructor
// apply here too.
BoosterProposeDialog::BoosterProposeDialog(const DialogParams& params)
    : BoosterProposeDialog(params.get<UserLevelData*>(0, nullptr), params.get<std::shared_ptr<BoosterPrototype>>(1),
                           params.get<std::string>(2), params.get<Callback>(3), params.get<Buy>(4)) {}

BoosterProposeDialog::BoosterProposeDialog(UserLevelData* level, std::shared_ptr<BoosterPrototype> booster,
                                           std::string mode, Callback callback, Buy buy)
    : LayoutDialog(LAYOUT_KEY), level_(level), booster_(std::move(booster)), mode_(std::move(mode)),
      callback_(std::move(callback)), buy_(std::move(buy)) {
    if (!booster_ || lookOf(booster_->ident()) == nullptr) {
        throw std::invalid_argument("Unknown booster");
    }
    if (mode_ != BoosterProposeMode::EXTENDED_PACK && mode_ != BoosterProposeMode::LIFE &&
        mode_ != BoosterProposeMode::BUBBLES) {
        throw std::invalid_argument("Unknown mode");
    }
    if (!buy_) {
        // The buy controller is looked up at the press, not when the offer is made. With no
        // running game the purchase counts as failed, which leads to the bank.
        buy_ = [](const BoosterPrototype& offered, const std::string& mode) {
            BuyController* buyer = buyController();
            return buyer != nullptr && buyer->buyBoosterPropose(offered, mode);
        };
    }
}

const std::shared_ptr<MoneyData>& BoosterProposeDialog::price() const {
    if (mode_ == BoosterProposeMode::LIFE) {
        return booster_->pricePackPlusLife();
    }
    if (mode_ == BoosterProposeMode::BUBBLES) {
        return booster_->pricePackPlusBubbles();
    }
    // Only EXTENDED_PACK is left here, since the constructor refuses other modes.
    return booster_->pricePackPlusOne();
}

int BoosterProposeDialog::rightCount() const {
    if (mode_ == BoosterProposeMode::BUBBLES) {
        return loose::toInt32(ConfigBubbles::bubbleBuyAmount().value());
    }
    // The life mode takes this path as well, so its count also follows the booster's pack sizes: a
    // pack of 3 and an extended one of 4 give 1.
    return booster_->extendedPackSize() - booster_->packSize();
}

// The extended pack uses the bare word: booster "13" gives "crabs", and with extra shots
// "crabs_bubbles".
std::string BoosterProposeDialog::infoKey() const {
    std::string key = lookOf(booster_->ident())->word;
    if (mode_ == BoosterProposeMode::LIFE) {
        key += "_life";
    } else if (mode_ == BoosterProposeMode::BUBBLES) {
        key += "_bubbles";
    }
    return key;
}

double BoosterProposeDialog::levelNumber() const {
    // Without a level the number is NaN, and both tracking events carry it like that.
    return level_ != nullptr ? loose::leadingInteger(level_->proto().ident()) : NAN;
}

void BoosterProposeDialog::initLayoutContent() {
    onAction(BUY_ACTION, [this] { buy(); });
    const Look& look = *lookOf(booster_->ident());
    addPicture("imgBoosterLeft", look.pack);
    addPicture("imgBoosterRight", mode_ == BoosterProposeMode::EXTENDED_PACK ? look.free
                                  : mode_ == BoosterProposeMode::LIFE        ? "heart_free"
                                                                             : "free_bubble");
    // A mode without a price shows 0 on the button, while the impression event then carries no
    // value at all.
    const int cost = price() ? price()->value() : 0;
    layout().setLabelText("tfBuy", UIManager::inst().translate("buttons::buy") + " " + std::to_string(cost), true);
    setLabelTranslation("tfInfo", "booster_proposal", infoKey());
    layout().setLabelText("tfLeftCounter", std::to_string(booster_->packSize()));
    layout().setLabelText("tfRightCounter", "+" + std::to_string(rightCount()));
}

void BoosterProposeDialog::addLayoutToContainer() {
    // The impression is tracked here and not while the content is filled, so it is sent once the
    // base class has put the layout into its container.
    LayoutDialog::addLayoutToContainer();
    DialogServices::track({BoosterProposeMode::getStatisticId(booster_->ident(), mode_), levelNumber(),
                           price() ? std::optional<double>(price()->value()) : std::nullopt, "Monitoring",
                           "BoosterSale", "Impressions"});
}

void BoosterProposeDialog::addPicture(const char* holder, const std::string& key) {
    UIComponent* place = layout().child(holder);
    if (place == nullptr) {
        return;
    }
    // The holder is emptied before the picture is created, so the layout's own content does not
    // remain beside it. A key that yields no element leaves the holder empty.
    place->removeChildren(0, -1, true);
    Value merge = Value::object();
    merge["properties"] = Value::object({{"align", "C,M"}});
    if (auto picture = UIFactory::inst().createViewElement(key, merge)) {
        // Named after its key, so that it can be found by what it shows.
        picture->setIdent(key);
        place->addChild(picture);
    }
}

void BoosterProposeDialog::buy() {
    if (!buy_(*booster_, mode_)) {
        DialogServices::openBank();
        return;
    }
    // Must be set before close(), which passes it on to the callback.
    bought_ = true;
    // A click is tracked only for a purchase that went through; a press that ends at the bank
    // sends nothing from here. Unlike the impression it carries no price.
    DialogServices::track({BoosterProposeMode::getStatisticId(booster_->ident(), mode_), levelNumber(), std::nullopt,
                           "Monitoring", "BoosterSale", "Clicks"});
    close();
}

void BoosterProposeDialog::close() {
    if (takeAnswer()) {
        // The callback is moved into a local and the member cleared before the call, so a nested
        // close() finds nothing left to call. The opener is told before the base class closes the
        // window.
        const auto callback = std::move(callback_);
        callback_ = {};
        if (callback) {
            callback(booster_, mode_, bought_);
        }
    }
    LayoutDialog::close();
}

} // namespace tovik
