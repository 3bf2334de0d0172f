/*
 * Runs one level from its level file to the way out of it. construct builds the field and wires
 * its events; once loaded, the field joins the frame and the input is bound, and once ready, the
 * preloader and the map go and the frame shows. END_GAME puts up the closing line, and CLOSE
 * writes the result and destroys the scene. starting_ holds from construct until the field is
 * ready, and closed_ marks a level already left, by a failed start or by quitAndSave. Whatever
 * needs the field's figures must read them before disposeGame.
 */
#include "shell/level/GamePrototypeController.h"

#include <cmath>

#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/sound/SoundManager.h"
#include "field/BubbleFactory.h"
#include "field/FieldAssembly.h"
#include "field/GameSceneEvent.h"
#include "field/GameSceneState.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/events/GameEvents.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/utils/KeyPoll.h"
#include "model/world/WorldData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/motion/AnimationClock.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "shell/level/EndLevelInfo.h"
#include "shell/level/GameContainer.h"
#include "shell/level/GamePrototypeComponent.h"
#include "shell/level/LevelResult.h"
#include "shell/level/PlayerBoosterStock.h"
#include "shell/services/ICrossPromoController.h"

namespace tovik {
namespace {

/// The levels with a tutorial.
bool hasTutorial(double level) {
    // A level number that could not be read comes in as NaN, which equals nothing, so it has no
    // tutorial.
    for (const int with : {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 21, 33, 36, 51, 55, 66, 81, 101, 121, 141}) {
        if (level == with) {
            return true;
        }
    }
    return false;
}

/// The space bar.
constexpr int kSpaceKey = 32;

bool bound(const char* key) {
    return CustomizationController::isRegistered(key);
}

} // namespace

GamePrototypeController::GamePrototypeController(const std::shared_ptr<AbstractComponent>& component,
                                                 ComponentControllerInfo args)
    : ComponentController(component, std::move(args)) {}

GamePrototypeComponent* GamePrototypeController::view() const {
    return static_cast<GamePrototypeComponent*>(component());
}

SystemController* GamePrototypeController::system() const {
    return Application::current() != nullptr ? Application::current()->system() : nullptr;
}

GameController* GamePrototypeController::gameController() const {
    SystemController* root = system();
    return root != nullptr ? root->gameController() : nullptr;
}

// NaN stands for "no user loaded", so that it cannot be taken for a real count of 0.
double GamePrototypeController::levelsAmount() const {
    UserData* god = UserData::current();
    return god != nullptr ? god->levels().amount() : NAN;
}

// Reads the number at the start of the ident: "12" and "12a" both give 12. An ident that does not
// begin with a number makes stod throw, and the result is NaN.
double GamePrototypeController::levelNumber() const {
    try {
        return std::stod(args().ident());
    } catch (const std::exception&) {
        return NAN;
    }
}

// Does nothing when there is no system controller or no analytics service, so callers need not
// check for either.
void GamePrototypeController::track(const std::string& name, double level, double value, const std::string& st1,
                                    std::optional<std::string> st2) {
    if (SystemController* root = system(); root != nullptr && root->services().analytics) {
        root->services().analytics->trackEvent(name, level, value, st1, std::move(st2));
    }
}

// Starts the play, both the first time and again from restart, which is why it resets closed_ and
// reads the level file from the arguments instead of using it up. The user's record is touched
// only after the field has been built.
void GamePrototypeController::construct() {
    closed_ = false;
    offers_.beginPlay();
    ApplicationProperties::SCENE_CENTER_X = ApplicationProperties::GAME_FIELD_WIDTH() / 2;
    ApplicationProperties::SCENE_CENTER_Y = ApplicationProperties::GAME_FIELD_HEIGHT() / 2;
    ApplicationProperties::RIGHT_LIM =
        ApplicationProperties::GAME_FIELD_X +
        ApplicationProperties::GRAPHICS_DIAM() * ApplicationProperties::BALLS_HORIZONT_COUNT();
    ApplicationProperties::LEFT_LIM = ApplicationProperties::GAME_FIELD_X + ApplicationProperties::MAGIC_INT();

    // The frame stays hidden while the field is being built; onGameReady shows it.
    GameContainer::current().setVisible(false);
    GameContainer::current().resetBoosters();
    // The pointer form of any_cast gives null for an empty or different config instead of
    // throwing.
    const LevelFile* level = std::any_cast<LevelFile>(&args().config);
    if (level == nullptr) {
        log::error("The level {} was opened without its level file", args().ident());
        return;
    }
    // Raised before build, because startFailed ignores a failure unless the level is still
    // starting.
    starting_ = true;
    // Kept so that leaveFailedStart can put both values back: further down, this method marks the
    // level as opened and may start the life timer.
    if (const UserData* god = UserData::current()) {
        openedBefore_ = god->hasOpenedLevel();
        lifeTimerBefore_ = god->lastLifeTimer();
    }
    try {
        build(*level);
    } catch (const std::exception& e) {
        startFailed(e.what());
        return;
    }
    // Sent after build has succeeded, so a field that cannot be built is not counted as a started
    // level.
    track("Level_Start", levelNumber(), NAN, "Level", args().ident());

    UserData* god = UserData::current();
    if (god == nullptr) {
        return;
    }
    // The field may outlive this controller on the stage for a frame: its stock saves through the running game.
    game_->setBoosterStock(std::make_shared<PlayerBoosterStock>(*god, [] { UserController::saveCurrent(); }));
    // The chance grows with the attempts on record: with a base of 10 and an addition of 2, three
    // attempts would give 10 + 3 * 2 = 16. A level without a record keeps the field's own setting.
    if (UserLevelData* record = god->levels().getLevelByIdent(args().ident())) {
        game_->cannonQueue().setLuckyRandomChance(ConfigBubbles::luckyBaseChance().value() +
                                                  record->attempts() * ConfigBubbles::luckyChanceAddition().value());
    }
    god->readExternal(Value::object({{"hasOpenedLevel", true}}));
    // Zero means that no timer is running. One that already runs keeps its start, so opening
    // another level does not put off the life that is on its way.
    if (god->lastLifeTimer() == 0) {
        // A life lost in this level comes back 30 minutes after its start.
        god->readExternal(Value::object({{"lastLifeTimer", GameServices::serverTime()}}));
    }
    if (GameController* games = gameController(); games != nullptr && games->userController() != nullptr) {
        games->userController()->saveUser();
    }
}

// Makes the field and listens to it before initContent runs, so that an event raised while the
// content is being set up already finds its handler. An exception from here is caught in
// construct.
void GamePrototypeController::build(const LevelFile& level) {
    game_ = FieldAssembly::build(level, Random::shared());
    game_->ident = args().ident();
    game_->addEventListener(GameSceneEvent::CLOSE, this, &GamePrototypeController::onNeedClose);
    game_->addEventListener(GameSceneEvent::BUY_BOOSTER, this, &GamePrototypeController::onBuyBooster);
    game_->addEventListener(GameSceneEvent::USE_BOOSTER, this, &GamePrototypeController::onUseBooster);
    game_->addEventListener(GameSceneEvent::BUBBLES_ZERO, this, [this](Event&) { offers_.onBubblesZero(); });
    game_->addEventListener(GameSceneEvent::END_GAME, this, &GamePrototypeController::onEndGame);
    game_->addEventListener(GameSceneEvent::GAME_OVER_BUBBLE_TIMEOUT, this,
                            [this](Event& event) { offers_.onGameOverMonster(event); });
    game_->addEventListener(GameSceneEvent::GAME_OVER_BUBBLE_FRAG, this,
                            [this](Event& event) { offers_.onSpiderMonster(event); });
    game_->addEventListener(GameSceneEvent::GAME_READY, this, &GamePrototypeController::onGameReady);
    game_->addEventListener(GameSceneEvent::GAME_LOADED, this, &GamePrototypeController::onGameLoaded);
    game_->addEventListener(TopPanelComponentEvent::CLOSE_BUTTON_CLICK, this, &GamePrototypeController::onCloseButton);
    game_->initContent();
}

// Takes the first failure of a start and ignores later ones, as well as those that come after the
// field is ready. With closed_ up, quitAndSave returns at once and no result is written for a
// level that was not played.
void GamePrototypeController::startFailed(const std::string& message) {
    if (!starting_ || closed_) {
        return;
    }
    starting_ = false;
    closed_ = true;
    log::error("The level {} cannot be played: {}", args().ident(), message);
    offers_.endPlay();
    // The cancelling has to come before the delayed call below: both go by the same owner, so the
    // other order would drop the call and leave the failed level standing.
    AnimationClock::shared().cancelOwnedBy(this);
    // Left on the next frame, outside whatever call of the field failed.
    AnimationClock::shared().delayCall(this, Duration::frames(1), [this, message] { leaveFailedStart(message); });
}

// Undoes what construct changed in the user's record, saves it and closes the preloader, then
// leaves. With a map registered the scene is destroyed and the game controller is told of the
// failure; without one there is nowhere to go back to, and the system controller gets the message.
void GamePrototypeController::leaveFailedStart(const std::string& message) {
    if (UserData* god = UserData::current()) {
        // The level never began: no life is at stake for it.
        god->readExternal(Value::object({{"hasOpenedLevel", openedBefore_}, {"lastLifeTimer", lifeTimerBefore_}}));
        if (GameController* games = gameController(); games != nullptr && games->userController() != nullptr) {
            games->userController()->saveUser();
        }
    }
    if (auto preloader = DialogManager::lastPreloader()) {
        preloader->close();
    }
    disposeGame();
    ComponentManager* components = Application::components();
    if (components == nullptr || !components->isRegistered(ComponentRegistry::MAP)) {
        if (SystemController* root = system()) {
            root->fail(message);
        }
        return;
    }
    // Looked up before the scene is destroyed, since this controller belongs to that scene; after
    // the destroy call only the local pointer is used.
    GameController* games = gameController();
    components->destroy(ComponentRegistry::SCENE);
    if (games != nullptr) {
        games->tellLevelFailed();
    }
}

// Puts the field into the frame and starts the play's clock. The field has to join the frame
// before it is asked for its stage, as a display object outside the display tree has none.
void GamePrototypeController::onGameLoaded() {
    if (!game_) {
        return;
    }
    GameContainer::current().gamePlaceholder()->addChildAt(game_, 0);
    // The start of the play in milliseconds; currentPlay takes the play's length from it.
    gameTimerCounter_ = static_cast<double>(Clock::shared().runMs());
    if (KeyPoll* keys = Application::keyboard()) {
        // The space bar swaps the cannon's first two bubbles while the level runs.
        keys->addEventListener(input_events::KEY_DOWN, this, [this](Event& event) {
            if (game_ && static_cast<KeyboardEvent&>(event).keyCode() == kSpaceKey) {
                game_->changeBubbles();
            }
        });
        // Held weakly, so that disposeGame can take the listeners off if the keyboard still exists
        // without keeping it alive until then.
        keyboard_ = std::static_pointer_cast<KeyPoll>(keys->shared_from_this());
    }
    if (Stage* shown = game_->stage()) {
        // So does the right mouse button.
        shown->addEventListener(input_events::RIGHT_CLICK, this, [this](Event&) {
            if (game_) {
                game_->changeBubbles();
            }
        });
        keyStage_ = std::static_pointer_cast<Stage>(shown->shared_from_this());
    }
    if (SoundManager::hasInstance()) {
        SoundManager::getInstance().stopAllGroupSounds("bgMusicSounds");
        SoundManager::getInstance().stopAllSounds();
        SoundManager::getInstance().playSoundAdv("GameMusic_1", 1, 999);
    }
}

// The level can be played from here on, and a failure no longer counts as a failed start. The map
// is destroyed only now, so that it is still there if the start fails.
void GamePrototypeController::onGameReady() {
    starting_ = false;
    Application* application = Application::current();
    if (application != nullptr) {
        application->setBackground(false);
    }
    if (auto preloader = DialogManager::lastPreloader()) {
        preloader->close();
    }
    if (ComponentManager* components = Application::components()) {
        components->destroy(ComponentRegistry::MAP);
    }
    GameContainer::current().setVisible(true);
    // The cast to int loses nothing, because hasTutorial has just matched the number with a whole
    // one.
    if (hasTutorial(levelNumber()) && bound(DialogBindings::TUTORIAL_DIALOG)) {
        DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, DialogParams{static_cast<int>(levelNumber())},
                            offers_.play());
    }
    if (application != nullptr) {
        application->state().setState(ComponentState::SCENE);
    }
}

// Stops the offers and the sounds first, then shows the closing line. The field and the user's
// record stay as they are here: the result is written later, when the field raises CLOSE.
void GamePrototypeController::onEndGame() {
    offers_.endOffers();
    if (SoundManager::hasInstance()) {
        SoundManager::getInstance().stopAllGroupSounds("bgMusicSounds");
        SoundManager::getInstance().stopAllSounds();
    }
    if (view() != nullptr && game_) {
        // The status is optional, and an unset one counts as a loss.
        const bool won = game_->gameOverStatus && *game_->gameOverStatus == "good";
        view()->showEndGame(won ? "good" : "bad_no_bubbles");
        // A won level goes back to the map under its result window: the map's panel is built behind the closing
        // line, so that its counters are in when the window first appears. The map itself is built only once the
        // result is written, since its buttons show the player's progress.
        ComponentManager* components = Application::components();
        // Builds the panel ahead only after a win, and only if both map components are registered
        // and no panel exists yet, so a panel already in place is not built twice.
        if (won && components != nullptr && components->isRegistered(ComponentRegistry::MAP) &&
            components->isRegistered(ComponentRegistry::MAP_INTERFACE) &&
            !components->take(ComponentRegistry::MAP_INTERFACE)) {
            ComponentControllerInfo panel;
            panel.baseController = args().baseController;
            components->preload(ComponentRegistry::MAP_INTERFACE, panel);
        }
    }
}

// Arguments that open the map at the given level. Without world data the focus keeps its default.
ComponentControllerInfo GamePrototypeController::mapArgs(const std::string& ident) const {
    ComponentControllerInfo map;
    map.baseController = args().baseController;
    if (WorldData* world = GameServices::world()) {
        map.focus = world->levelPrototypes().getProtoByIdent(ident);
    }
    return map;
}

// Asks before quitting, or quits at once when no message dialog is registered. A click is ignored
// when the level has been left or the offers are closed, as they are after the end of the game.
void GamePrototypeController::onCloseButton() {
    if (!offering()) {
        return;
    }
    if (!bound(DialogBindings::MESSAGE_DIALOG)) {
        gameOver("bad_quit");
        return;
    }
    const ILocalizationController* locale = ApplicationLocale::locale();
    // Without a locale the text shows its own key, such as "windows|level_quit", so the dialog
    // still opens.
    auto text = [locale](const char* branch, const char* key) {
        return locale != nullptr ? locale->getLocale(branch, key) : std::string(branch) + "|" + key;
    };
    // Captures nothing of this controller, which may be gone by the time the player answers. It
    // looks up the scene that is current then, and does nothing if there is none or if another
    // kind of controller runs it.
    std::function<void()> quit = [] {
        // The level may have ended while the question was open.
        ComponentManager* components = Application::components();
        auto level = components != nullptr ? components->take(ComponentRegistry::SCENE) : nullptr;
        if (auto* controller = level ? dynamic_cast<GamePrototypeController*>(level->controller()) : nullptr) {
            controller->gameOver("bad_quit");
            controller->track("closeButtonClick", controller->levelsAmount(), NAN, "Interface", "In_Game");
        }
    };
    DialogManager::open(
        DialogBindings::MESSAGE_DIALOG, true,
        DialogParams(std::vector<std::any>{std::any(text("windows", "level_quit")), std::any(text("buttons", "quit")),
                                           std::any(quit), std::any(text("buttons", "cancel"))}),
        offers_.play());
}

void GamePrototypeController::onBuyBooster(Event& event) {
    const auto& used = static_cast<GameSceneEvent&>(event);
    GameController* games = gameController();
    if (used.booster && games != nullptr && games->buyController() != nullptr) {
        // Once bought, the pack's first booster is used at once (the buy controller presses it again).
        games->buyController()->buyBoosterByBubbleIdent(used.booster->type);
    }
}

// Only reports the use: the bubble type gives the ident, the ident gives the prototype, and the
// prototype gives the name for the statistics. A type without a prototype is passed over.
void GamePrototypeController::onUseBooster(Event& event) {
    const auto& used = static_cast<GameSceneEvent&>(event);
    UserData* god = UserData::current();
    WorldData* world = god != nullptr ? god->worldData() : nullptr;
    if (!used.booster || world == nullptr) {
        return;
    }
    const std::string ident = BubbleFactory::getIdentByType(used.booster->type);
    if (const BoosterPrototype* booster = world->boosterPrototypes().getProtoByIdent(ident)) {
        track(booster->statisticName(), levelNumber(), NAN, "Booster_Usage", std::nullopt);
    }
}

void GamePrototypeController::advance(double seconds) {
    if (game_) {
        // The field may end the play, and with it this controller's field, inside its own frame.
        const auto running = game_;
        running->advanceTime(seconds);
    }
}

// Only hands the status to the field. Saving and leaving follow from the field's own events, so
// this must not be taken for the end of the scene.
void GamePrototypeController::gameOver(const std::string& status) {
    if (game_) {
        game_->gameOver(status);
    }
}

// A snapshot of the play for the result. The field must exist, which both callers check first. The
// time is in seconds: a start at 5000 ms read at 95000 ms gives 90.
LevelPlay GamePrototypeController::currentPlay() const {
    LevelPlay play;
    play.ident = game_->ident;
    play.status = game_->gameOverStatus;
    play.points = game_->points();
    play.litStars = game_->state().lightedStarsNumber();
    play.topBubblesDone = game_->state().topBubblesDone();
    play.obstacles = game_->obstaclesList();
    play.seconds = (static_cast<double>(Clock::shared().runMs()) - gameTimerCounter_) / 1000;
    return play;
}

void GamePrototypeController::onNeedClose() {
    UserData* god = UserData::current();
    if (!game_ || god == nullptr) {
        return;
    }
    // Worked out before quitAndSave, which writes the result into the user's record and drops the
    // field that currentPlay reads.
    std::optional<EndLevelInfo> info = LevelResult::winInfo(*god, currentPlay());
    quitAndSave();
    // The scene has been destroyed by now, so from here only the local copy of the result is used.
    // It is empty when there is no win to show, and then no window opens.
    if (info && bound(DialogBindings::END_LEVEL_DIALOG)) {
        DialogManager::open(DialogBindings::END_LEVEL_DIALOG, true,
                            DialogParams{std::make_shared<EndLevelInfo>(*info)});
    }
}

// Writes the result and leaves the scene, once: closed_ turns a second call away, so the same play
// cannot be recorded twice. The order is fixed: the result is read from the field, then the field
// is dropped, then the scene is destroyed.
void GamePrototypeController::quitAndSave() {
    if (closed_) {
        return;
    }
    closed_ = true;
    offers_.endPlay();
    AnimationClock::shared().cancelOwnedBy(this);
    UserData* god = UserData::current();
    SystemController* root = system();
    if (game_ && !game_->ident.empty() && god != nullptr && root != nullptr) {
        const LevelPlay play = currentPlay();
        // Takes the reports when there is no analytics service, as write needs a reference. It has
        // to live as long as the call below.
        SilentAnalytics silent;
        IShellAnalytics& analytics = root->services().analytics ? *root->services().analytics : silent;
        GameController* games = gameController();
        LevelResult::write(*god, play, analytics, ApplicationLocale::locale(), [games] {
            if (games != nullptr && games->userController() != nullptr) {
                games->userController()->saveUser();
            }
        });
        if (ICrossPromoController* promo = ICrossPromoController::current()) {
            promo->tryShowCrossPromo(ICrossPromoController::TYPE_1);
            // The lives are read after the result has been written, so a life lost in this play is
            // already counted. A player with none left gets both kinds of promotion tried, the
            // others only the first.
            if (god->lives() < 1) {
                promo->tryShowCrossPromo(ICrossPromoController::TYPE_2);
            }
        }
    }
    disposeGame();
    if (ComponentManager* components = Application::components()) {
        components->destroy(ComponentRegistry::SCENE);
    }
}

// Plays the same level again for one life. The check comes before any change, so a call without a
// user or a life throws and leaves the record, the field and the offers as they were.
void GamePrototypeController::restart() {
    UserData* god = UserData::current();
    if (god == nullptr || god->lives() < 1) {
        throw std::logic_error("User has no lives");
    }
    god->readExternal(Value::object({{"lives", static_cast<double>(god->lives() - 1)}}));
    if (GameController* games = gameController(); games != nullptr && games->userController() != nullptr) {
        games->userController()->saveUser();
    }
    // Read while the old field still exists; without a field nothing counts as done.
    const int done = game_ ? game_->state().topBubblesDone() : 0;
    // Level_Fail carries how many top bubbles were still missing: with 9 needed and 6 done it
    // reports 3. Level_Loose carries the level's number.
    track("Level_Fail", ConfigBubbles::ballLine_winBubbleCount().value() - done, NAN, "Level", args().ident());
    track("Level_Loose", levelNumber(), NAN, "Level", "TimeLine");
    if (Application* application = Application::current()) {
        application->setBackground(true);
    }
    // Covers the gap between the two fields. It is closed by onGameReady, or by leaveFailedStart
    // if the new field cannot be built.
    if (bound(DialogBindings::PRELOADER_DIALOG)) {
        if (auto shown = DialogManager::init(DialogBindings::PRELOADER_DIALOG)) {
            if (auto* preloader = dynamic_cast<PreloaderDialogInterface*>(shown.get())) {
                const ILocalizationController* locale = ApplicationLocale::locale();
                preloader->setText(locale != nullptr ? locale->getLocale("general", "level_load")
                                                     : std::string("general|level_load"));
            }
            shown->open(false);
        }
    }
    // The loss goes into the record before construct reads the attempts from that same record for
    // the lucky chance.
    if (UserLevelData* record = god->levels().getLevelByIdent(args().ident())) {
        record->writeLose();
    }
    offers_.resetPrices();
    // The old play is closed completely before construct begins the new one: calls still waiting
    // on this owner would otherwise reach the new field, and endPlay after construct would end the
    // new play.
    AnimationClock::shared().cancelOwnedBy(this);
    offers_.endPlay();
    disposeGame();
    construct();
}

// False once the level has been left, even if the offers themselves are still open.
bool GamePrototypeController::offering() const {
    return !closed_ && offers_.open();
}

// Can be called again at any time: the weak references are empty after the first call, and a
// missing field ends the method early. The input listeners go first and whether or not there is a
// field, since they are bound to objects that outlive it.
void GamePrototypeController::disposeGame() {
    if (auto keys = keyboard_.lock()) {
        keys->removeEventListenersOf(this);
    }
    keyboard_.reset();
    if (auto shown = keyStage_.lock()) {
        shown->removeEventListenersOf(this);
    }
    keyStage_.reset();
    if (!game_) {
        return;
    }
    // Taken off before the field is disposed of, so that nothing it raises while closing down
    // comes back into these handlers.
    game_->removeEventListenersOf(this);
    if (game_->parent() != nullptr) {
        game_->parent()->removeChild(game_.get());
    }
    game_->dispose();
    game_.reset();
}

// Leaves the level for what comes next: the map, opened at the level just played, or the next
// level when no map is registered. The field may already be gone, as after quitAndSave, and then
// disposeGame has nothing left to do.
void GamePrototypeController::destruct() {
    AnimationClock::shared().cancelOwnedBy(this);
    offers_.endPlay();
    if (Application* application = Application::current()) {
        application->setBackground(true);
    }
    const std::string ident = args().ident();
    GameContainer::current().setVisible(false);
    disposeGame();
    ComponentManager* components = Application::components();
    if (components != nullptr && components->isRegistered(ComponentRegistry::MAP)) {
        components->show(ComponentRegistry::MAP, mapArgs(ident));
    } else if (GameController* games = gameController()) {
        // Until the level map is there, the game goes on to the player's next open level.
        games->startNextLevel();
    }
}

// Frees the same things as destruct but leads nowhere: no map is shown, no level is started, and
// the frame and the background are left alone.
void GamePrototypeController::destroy() {
    AnimationClock::shared().cancelOwnedBy(this);
    offers_.endPlay();
    disposeGame();
}

} // namespace tovik
