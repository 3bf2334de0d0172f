#pragma once

#include <memory>
#include <string>

#include "model/controllers/AbstractController.h"

namespace tovik {

class BuyController;
class Dialog;
class JSONAsset;
class LevelDataAsset;
class MoneyData;
class SystemController;
class UserController;
class UserData;
class UserStateFile;

/// Runs the game once the shell stands: it loads the main configuration, puts the player and the built-in friend
/// into the world, reads the catalogues, loads the saved state into the player, makes the buy and user controllers
/// and decides the first screen: the start screen, or on a device synchronised before a silent synchronisation,
/// then the map with its news.
class GameController final : public AbstractController {
public:
    /// The main configuration's address, from the root file's "game_config".
    inline static std::string mainConfigUrl;

    explicit GameController(SystemController* system);
    ~GameController() override;

    [[nodiscard]] UserController* userController() const { return userController_.get(); }
    [[nodiscard]] BuyController* buyController() const { return buyController_.get(); }
    [[nodiscard]] UserData* god() const { return god_.get(); }
    /// Whether the first screen has been shown.
    [[nodiscard]] bool started() const { return started_; }
    /// Whether the start has put up its first screen (the start screen, the map or a level): until then a fault of
    /// the start leaves nothing to go on with.
    [[nodiscard]] bool shown() const { return shown_; }

    /// Whether the player holds the price; without it the bank opens when `open`, and "lives" is reported.
    [[nodiscard]] bool checkMoney(const MoneyData& price, bool open = true);
    /// The game's start from the start screen: the start-up pictures go and the first screen shows.
    void startGame();
    /// Loads the player's next open level and shows it; nothing comes inside this call.
    void startNextLevel() { startFirstLevel(); }
    /// Once a frame: lives that came due.
    void tick();
    /// Tells the player, back on the map, that a level could not be loaded and cost no life.
    void tellLevelFailed();

    void dispose() override;

protected:
    void created() override;

private:
    void onConfigLoaded();
    void loadState();
    void onStateLoaded();
    void init();
    void onSilentSync();
    void initComponents();
    void startComponent();
    void showMap();
    void startFirstLevel();
    /// A first level that cannot be read leaves the player on the map, with a message.
    void firstLevelFailed(const std::string& message);
    void save(const Value& state);

    SystemController* system_;
    std::shared_ptr<JSONAsset> config_;
    std::shared_ptr<LevelDataAsset> level_;
    std::shared_ptr<UserData> god_;
    std::shared_ptr<UserStateFile> stateFile_;
    std::shared_ptr<BuyController> buyController_;
    std::shared_ptr<UserController> userController_;
    std::shared_ptr<Dialog> settingsPanel_;
    bool started_ = false;
    /// The first screen waits for the silent synchronisation of a device that was synchronised before.
    bool awaitingSync_ = false;
    bool componentsInited_ = false;
    bool shown_ = false;
};

} // namespace tovik
