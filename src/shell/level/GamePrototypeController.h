#pragma once

#include <memory>
#include <optional>
#include <string>

#include "field/GameScene.h"
#include "shell/components/ComponentController.h"
#include "shell/dialog/DialogGroup.h"
#include "shell/level/EndLevelInfo.h"
#include "shell/level/LevelResult.h"

namespace tovik {

class Dialog;
class GameController;
struct LevelFile;
class GamePrototypeComponent;
class KeyPoll;
class MoneyData;
class Stage;
class SystemController;

/// The controller of a running level ("gamePrototype"): it builds the play field from the level document it was
/// opened with, puts it into the level's view, answers the field's events (the offers of more shots and revives,
/// the loss window, the end), writes the result when the field closes and leaves for the map. Without the map it
/// goes on to the player's next open level. Dialogs whose keys are not bound are passed over: an offer that cannot
/// open is a declined one.
///
/// Each play (from a start or a continue to its loss, end or restart) has a dialog group of its own for its offers,
/// the tutorial and the quit question. One shot can raise several offers at once; the first that is declined starts
/// the play's one loss flow, which drops the others unanswered, and once the level is over no offer opens.
class GamePrototypeController final : public ComponentController {
public:
    GamePrototypeController(const std::shared_ptr<AbstractComponent>& component, ComponentControllerInfo args);

    /// The running field, or none.
    [[nodiscard]] GameScene* game() const { return game_.get(); }
    /// Ends the running field with that status ("bad_quit" from the quit question).
    void gameOver(const std::string& status);
    /// One frame of the running field.
    void advance(double seconds);
    /// Writes the result, reports and saves, and takes the level's component down.
    void quitAndSave();
    /// Whether the field is still being set up: from the level's start until it is ready to play.
    [[nodiscard]] bool starting() const { return starting_; }
    /// Content that only this level needs failed while its field was set up (`message` names the file and the
    /// fault): the player goes back to the map with a message, and the start's stake of a life is taken back. Without
    /// the map to go back to, the run ends as a start-up fault does.
    void startFailed(const std::string& message);

    void destroy() override;

protected:
    void construct() override;
    void destruct() override;

private:
    [[nodiscard]] GamePrototypeComponent* view() const;
    [[nodiscard]] GameController* gameController() const;
    [[nodiscard]] SystemController* system() const;
    void track(const std::string& name, double level, double value, const std::string& st1,
               std::optional<std::string> st2 = std::nullopt);
    [[nodiscard]] double levelsAmount() const;
    [[nodiscard]] double levelNumber() const;

    void onGameLoaded();
    void onGameReady();
    void onEndGame();
    /// What the map is shown with after this level: centred on it.
    [[nodiscard]] ComponentControllerInfo mapArgs(const std::string& ident) const;
    void onBubblesZero();
    void onGameOverMonster(Event& event);
    void onSpiderMonster(Event& event);
    void onBuyBooster(Event& event);
    void onUseBooster(Event& event);
    /// The options panel's exit button: the quit question.
    void onCloseButton();
    void onNeedClose();
    void lossFlow(const std::string& reason, std::shared_ptr<MoneyData> price, std::function<void()> carryOn);
    /// A revive as the loss window's continue.
    [[nodiscard]] std::function<void()> reviveOnLose(std::function<void()> revive);
    void rearm(int shots);
    void restart();
    void disposeGame();
    /// Builds the field of the level and starts loading what it shows.
    void build(const LevelFile& level);
    void leaveFailedStart(const std::string& message);
    [[nodiscard]] LevelPlay currentPlay() const;
    /// Whether the play still takes offers: not lost, not over, not left.
    [[nodiscard]] bool offering() const;
    /// Drops the play's offers and the loss flow with their pending calls.
    void endPlay();

    std::shared_ptr<GameScene> game_;
    std::shared_ptr<Dialog> buyDialog_;
    std::weak_ptr<KeyPoll> keyboard_;
    std::weak_ptr<Stage> keyStage_;
    int noBubblesLeftCounter_ = 0;
    int fragBubbleCounter_ = 0;
    int timeoutBubbleCounter_ = 0;
    double gameTimerCounter_ = 0;
    bool closed_ = false;
    bool starting_ = false;
    /// What the player's record held before the start staked a life on the level.
    bool openedBefore_ = false;
    double lifeTimerBefore_ = 0;
    DialogGroup play_ = kNoGroup;
    DialogGroup loss_ = kNoGroup;
};

} // namespace tovik
