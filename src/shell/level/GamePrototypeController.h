#pragma once

#include <memory>
#include <optional>
#include <string>

#include "field/GameScene.h"
#include "shell/components/ComponentController.h"
#include "shell/level/LevelOffers.h"
#include "shell/level/LevelResult.h"

namespace tovik {

class GameController;
struct LevelFile;
class GamePrototypeComponent;
class KeyPoll;
class Stage;
class SystemController;

/// The controller of a running level ("gamePrototype"): it builds the play field from the level document it was
/// opened with, puts it into the level's view, answers the field's events (the offers of more shots and revives,
/// the loss window, the end), writes the result when the field closes and leaves for the map. Without the map it
/// goes on to the player's next open level. Dialogs whose keys are not bound are passed over: an offer that cannot
/// open is a declined one. The offers and the loss flow of a play are its `LevelOffers`; once the level is over no
/// offer opens.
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
    // The offers work on the play: its field, its view, its end and its restart.
    friend class LevelOffers;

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
    void onBuyBooster(Event& event);
    void onUseBooster(Event& event);
    /// The options panel's exit button: the quit question.
    void onCloseButton();
    void onNeedClose();
    void restart();
    void disposeGame();
    /// Builds the field of the level and starts loading what it shows.
    void build(const LevelFile& level);
    void leaveFailedStart(const std::string& message);
    [[nodiscard]] LevelPlay currentPlay() const;
    /// Whether the play still takes offers: not lost, not over, not left.
    [[nodiscard]] bool offering() const;

    std::shared_ptr<GameScene> game_;
    LevelOffers offers_{*this};
    std::weak_ptr<KeyPoll> keyboard_;
    std::weak_ptr<Stage> keyStage_;
    double gameTimerCounter_ = 0;
    bool closed_ = false;
    bool starting_ = false;
    /// What the player's record held before the start staked a life on the level.
    bool openedBefore_ = false;
    double lifeTimerBefore_ = 0;
};

} // namespace tovik
