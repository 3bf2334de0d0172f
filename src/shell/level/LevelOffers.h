#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/dialog/DialogGroup.h"

namespace tovik {

class Dialog;
class Event;
class GamePrototypeController;
class MoneyData;

/// What a running level offers the player and how it is lost: more shots when they run out, a revive when a monster
/// bubble ends the play, and the one loss flow of a play, whose window gives up, restarts or buys the play's
/// continuation. It works on the play of the level controller that owns it.
///
/// Each play (from a start or a continue to its loss, end or restart) has a dialog group of its own for its offers,
/// the tutorial and the quit question. One shot can raise several offers at once; the first that is declined starts
/// the play's loss flow, which drops the others unanswered. An offer's price grows with each time it is made in a
/// level, and starts again with a restart.
class LevelOffers {
public:
    explicit LevelOffers(GamePrototypeController& level) : level_(level) {}

    /// A start of the level: the last play's offers end, the group of a new play opens, and the offer of shots is
    /// back at its base price.
    void beginPlay();
    /// Drops the play's offers and the loss flow with their pending calls.
    void endPlay();
    /// The level is over: nothing more is offered for it, and an open quit question goes.
    void endOffers();
    /// Every price starts again, as at the level's first start.
    void resetPrices();
    /// The group of the play's dialogs.
    [[nodiscard]] DialogGroup play() const { return play_; }
    /// Whether a play is running whose group still takes dialogs.
    [[nodiscard]] bool open() const;

    /// The field's shots ran out: more are offered for diamonds.
    void onBubblesZero();
    /// A bubble's counter ran out ("timeout") or a fragile flower fell ("frag"): a revive is offered.
    void onGameOverMonster(Event& event);
    void onSpiderMonster(Event& event);

private:
    /// The names of a kind of revive: the revive window's kind, the loss's reason, the analytics event.
    struct Revive {
        const char* window;
        const char* lossReason;
        const char* tracked;
    };
    /// The revive window for that price; a bought revive calls `undo`, which takes back what ended the play, and a
    /// declined one starts the loss flow, whose continue is the same revive.
    void offerRevive(const Revive& kind, std::shared_ptr<MoneyData> price, std::function<void()> undo);
    /// The loss window for `reason`, whose continue pays `price` through `carryOn`; without the window, the banner
    /// and the result.
    void lossFlow(const std::string& reason, std::shared_ptr<MoneyData> price, std::function<void()> carryOn);
    /// A revive as the loss window's continue.
    [[nodiscard]] std::function<void()> reviveOnLose(std::function<void()> revive);
    /// The cannon loaded anew with that many shots.
    void rearm(int shots);

    GamePrototypeController& level_;
    std::shared_ptr<Dialog> buyDialog_;
    int noBubblesLeftCounter_ = 0;
    int fragBubbleCounter_ = 0;
    int timeoutBubbleCounter_ = 0;
    DialogGroup play_ = kNoGroup;
    DialogGroup loss_ = kNoGroup;
};

} // namespace tovik
