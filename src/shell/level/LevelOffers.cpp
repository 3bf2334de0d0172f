/*
 * Prices and opens a level's offers of more shots and of revives, and runs the loss flow that a
 * refusal leads to. A field event fixes the price once and hands it to callbacks shared by the
 * offer and the loss window. Payment goes through the buy controller, and the shots are added or
 * the fatal bubble undone only when it succeeds. Dialogs and delayed calls hang on two groups,
 * `play_` and `loss_`: the loss flow ends the first and begins the second, and a bought continue
 * does the reverse.
 */
#include "shell/level/LevelOffers.h"

#include <cmath>

#include "field/GameScene.h"
#include "field/GameSceneEvent.h"
#include "field/GameSceneState.h"
#include "field/bubbles/FragileBubble.h"
#include "field/bubbles/GameOverBubble.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "platform/motion/Duration.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/GameController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/level/EndLevelInfo.h"
#include "shell/level/GamePrototypeComponent.h"
#include "shell/level/GamePrototypeController.h"

namespace tovik {
namespace {

/// An offer's price in diamonds: its base and, for each time it was made before in the level, its addition; counts
/// this time. A price whose tunables the configuration does not give is free.
std::shared_ptr<MoneyData> nextPrice(double base, double addition, int& madeBefore) {
    // The counter is read before it goes up: with base 10 and addition 5, successive offers cost
    // 10, 15 and 20. It rises when the offer is made, whether or not the player accepts.
    const double amount = base + addition * madeBefore++;
    // The finite check has to come before the cast, because converting NaN or infinity to an
    // integer is undefined.
    return std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS,
                                       std::isfinite(amount) ? static_cast<std::int32_t>(std::trunc(amount)) : 0);
}

bool bound(const char* key) {
    return CustomizationController::isRegistered(key);
}

} // namespace

void LevelOffers::beginPlay() {
    // Only the price of shots returns to its base here; the two revive counters run on until
    // `resetPrices`.
    noBubblesLeftCounter_ = 0;
    // The old group has to end while `play_` still holds its handle, which the next line
    // overwrites.
    endPlay();
    play_ = DialogManager::beginGroup();
}

void LevelOffers::endPlay() {
    DialogManager::endGroup(play_);
    DialogManager::endGroup(loss_);
    loss_ = kNoGroup;
    buyDialog_.reset();
}

void LevelOffers::endOffers() {
    // Unlike `endPlay`, this leaves `loss_` alone, so calls pending in a loss flow are not dropped
    // here.
    DialogManager::endGroup(play_);
    buyDialog_.reset();
}

void LevelOffers::resetPrices() {
    fragBubbleCounter_ = 0;
    noBubblesLeftCounter_ = 0;
    timeoutBubbleCounter_ = 0;
}

bool LevelOffers::open() const {
    // Both tests are needed: `play_` is `kNoGroup` before the first play, but keeps the handle of
    // an ended group afterwards.
    return play_ != kNoGroup && !DialogManager::groupEnded(play_);
}

void LevelOffers::rearm(int shots) {
    GameScene* game = level_.game();
    if (game == nullptr) {
        return;
    }
    game->cannon().clear();
    game->setCannonBallsCounter(shots, false);
    game->createCannon();
}

void LevelOffers::onBubblesZero() {
    // A held `buyDialog_` means the offer is already made; a repeated event must neither open a
    // second one nor raise the price.
    if (buyDialog_ || level_.game() == nullptr || !level_.offering()) {
        return;
    }
    const int amount = static_cast<int>(ConfigBubbles::bubbleBuyAmount().value());
    // The price is drawn before the window check, so an offer that no window can show still counts
    // towards the next price.
    auto price = nextPrice(ConfigBubbles::bubbleBuyCostBase().value(), ConfigBubbles::bubbleBuyCostAddition().value(),
                           noBubblesLeftCounter_);
    // Returns whether the payment went through; the cannon is loaded only in that case.
    auto buy = [this, amount, price] {
        GameController* games = level_.gameController();
        if (games != nullptr && games->buyController() != nullptr && games->buyController()->buyBubbles(*price)) {
            rearm(amount);
            return true;
        }
        return false;
    };
    // The loss window's continue pays the same price.
    std::function<void()> buyOnLose = [this, price, buy] {
        if (buy()) {
            level_.track("BubblesOnLose", level_.levelsAmount(), price->value(), "InAppPurchases", "complete");
        }
    };
    if (!bound(DialogBindings::BUY_MORE_TURNS_DIALOG)) {
        lossFlow("bad_no_bubbles", price, buyOnLose);
        return;
    }
    std::function<void(bool)> done = [this, price, buy, buyOnLose](bool bought) {
        // The next time the shots run out, the guard at the top of `onBubblesZero` must find no
        // dialog held, or no new offer would be made.
        buyDialog_.reset();
        if (bought) {
            buy();
            level_.track("Bubbles", level_.levelsAmount(), price->value(), "InAppPurchases", "complete");
        } else {
            lossFlow("bad_no_bubbles", price, buyOnLose);
        }
    };
    Value goal = Value::object({{"goalCount", static_cast<double>(level_.game()->state().topBubblesDone())},
                                {"goalTotal", ConfigBubbles::ballLine_winBubbleCount().value()}});
    buyDialog_ =
        DialogManager::init(DialogBindings::BUY_MORE_TURNS_DIALOG, DialogParams{amount, price, done, goal}, play_);
    if (buyDialog_) {
        buyDialog_->open();
    }
    level_.track("Bubbles", level_.levelsAmount(), NAN, "InAppPurchases", "click");
}

void LevelOffers::onGameOverMonster(Event& event) {
    if (level_.game() == nullptr || !level_.offering()) {
        return;
    }
    // The cannon stays blocked while the revive is undecided; the undo callback below unblocks it
    // after a paid revive.
    level_.game()->blockCannon(true);
    auto price = nextPrice(ConfigBubbles::gameOverTimeoutCostBase().value(),
                           ConfigBubbles::gameOverTimeoutCostAddition().value(), timeoutBubbleCounter_);
    // The cast gives null for any other kind of object, and the undo then only unblocks the
    // cannon. Holding the bubble by shared pointer keeps it alive until the player decides.
    auto bubble = std::dynamic_pointer_cast<GameOverBubble>(static_cast<GameSceneEvent&>(event).object);
    offerRevive({"timeout", "bad_bubble_timeout", "Flower"}, std::move(price), [this, bubble] {
        if (bubble) {
            bubble->revert();
        }
        if (GameScene* game = level_.game()) {
            game->blockCannon(false);
        }
    });
}

void LevelOffers::onSpiderMonster(Event& event) {
    if (level_.game() == nullptr || !level_.offering()) {
        return;
    }
    auto price = nextPrice(ConfigBubbles::gameOverFragCostBase().value(),
                           ConfigBubbles::gameOverFragCostAddition().value(), fragBubbleCounter_);
    auto flower = std::dynamic_pointer_cast<FragileBubble>(static_cast<GameSceneEvent&>(event).object);
    // The undo restores the flower to full scale and its former state, then lets the field resume
    // its end check. The cannon was not blocked for this offer, so nothing is unblocked.
    offerRevive({"frag", "bad_bubble_frag", "UpFlower"}, std::move(price), [this, flower] {
        if (flower) {
            flower->setScale(1);
            flower->revert();
        }
        if (GameScene* game = level_.game()) {
            game->continueCheckEnd();
        }
    });
}

void LevelOffers::offerRevive(const Revive& kind, std::shared_ptr<MoneyData> price, std::function<void()> undo) {
    // `kind` is captured by copy because the callers pass a temporary, while the callbacks run
    // after this method has returned.
    std::function<void()> revive = [this, kind, price, undo = std::move(undo)] {
        GameController* games = level_.gameController();
        if (games != nullptr && games->buyController() != nullptr && games->buyController()->buyRevive(*price)) {
            undo();
            level_.track(kind.tracked, level_.levelsAmount(), price->value(), "InAppPurchases", "complete");
        }
    };
    std::function<void()> exit = [this, kind, price, revive] {
        // The loss window gets the same revive at the same price, so declining first costs the
        // player nothing extra.
        lossFlow(kind.lossReason, price, reviveOnLose(revive));
    };
    if (!bound(DialogBindings::REVIVE_DIALOG)) {
        exit();
        return;
    }
    DialogManager::open(DialogBindings::REVIVE_DIALOG, true,
                        DialogParams{std::string(kind.window), price, revive, exit}, play_);
    level_.track(kind.tracked, level_.levelsAmount(), price->value(), "InAppPurchases", "click");
}

std::function<void()> LevelOffers::reviveOnLose(std::function<void()> revive) {
    return [this, revive = std::move(revive)] {
        revive();
        // Back from the loss window, the heroes stand ready again.
        GameScene* game = level_.game();
        if (game != nullptr && game->character() != nullptr) {
            game->character()->idle();
        }
    };
}

void LevelOffers::lossFlow(const std::string& reason, std::shared_ptr<MoneyData> price, std::function<void()> carryOn) {
    // Several offers can be declined after one shot; this lets only the first start a loss flow.
    if (!level_.offering()) {
        return;
    }
    // One loss flow to a play: the play's other offers go unanswered.
    DialogManager::endGroup(play_);
    buyDialog_.reset();
    loss_ = DialogManager::beginGroup();
    if (GamePrototypeComponent* view = level_.view()) {
        view->showEndGame(reason);
    }
    if (!bound(DialogBindings::END_LEVEL_DIALOG)) {
        // Without the loss window the play is over: the banner shows, then the result is written.
        DialogManager::callLater(loss_, Duration::frames(120), [this] { level_.quitAndSave(); });
        return;
    }
    auto info = std::make_shared<EndLevelInfo>(reason);
    info->cost = std::move(price);
    if (UserData* god = UserData::current()) {
        info->level = god->levels().getLevelByIdent(level_.args().ident());
    }
    auto window = DialogManager::init(DialogBindings::END_LEVEL_DIALOG, DialogParams{info}, loss_);
    if (!window) {
        // A window that is bound but could not be created ends the play at once, without the 120
        // frames of banner.
        level_.quitAndSave();
        return;
    }
    // The window's own listeners hold it weakly: a window that held itself would never be freed.
    const std::weak_ptr<Dialog> weakWindow = window;
    const auto closeWindow = [weakWindow] {
        if (const auto shown = weakWindow.lock()) {
            shown->close();
        }
    };
    window->addEventListener("giveUp", &level_, [this, closeWindow](Event&) {
        closeWindow();
        level_.quitAndSave();
    });
    window->addEventListener("restart", &level_, [this, closeWindow](Event&) {
        closeWindow();
        level_.restart();
    });
    // Despite its name, this event continues any kind of play: `carryOn` loads shots or performs
    // the revive, depending on the offer that was declined.
    window->addEventListener("buyBubbles", &level_, [this, carryOn = std::move(carryOn), closeWindow](Event&) {
        closeWindow();
        // The play goes on, and can be offered and lost anew.
        DialogManager::endGroup(loss_);
        // The group is opened directly, since `beginPlay` would also reset the price of shots.
        // After one offer at base 10 with addition 5, the next one still costs 15.
        play_ = DialogManager::beginGroup();
        if (carryOn) {
            carryOn();
        }
    });
    // The window is already built but opens after 120 frames, so that the banner is seen first.
    // The call holds the window alive until then, and ending `loss_` drops it.
    DialogManager::callLater(loss_, Duration::frames(120), [this, window] {
        window->open();
        if (GamePrototypeComponent* view = level_.view()) {
            view->hideEndGame();
        }
    });
}

} // namespace tovik
