/*
 * Takes the game from the main configuration to its first screen as a chain of callbacks:
 * configuration, saved state one frame later, a quiet synchronisation where the device had one
 * before, then the start screen, the map or a level. A fault in the configuration or the saved
 * state goes to system_->fail and ends the chain there. The player object god_ is shared by these
 * steps: they read data into it, and its level count and news pick the screen. The flags
 * awaitingSync_, componentsInited_ and started_ keep steps that can be reached by several ways
 * from running twice. Clock calls, timers and synchronisation listeners are registered under this
 * controller, and dispose withdraws them.
 */
#include "shell/controllers/GameController.h"

#include <any>

#include "assets/anim/AnimManager.h"
#include "assets/content/LevelDataAsset.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/loading/AssetEvent.h"
#include "assets/localization/LocalizationController.h"
#include "field/LevelFile.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/mail/DailyBonusData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Bytes.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartScreen.h"
#include "shell/StartScreenBackground.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/BuyController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "shell/state/UserStateFile.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

GameController::GameController(SystemController* system) : AbstractController(system), system_(system) {}

GameController::~GameController() = default;

void GameController::created() {
    AbstractController::created();
    system_->setLoadingText("Looking at photos...");
    // The address is a static member, so it has to be set before the controller is created; an
    // empty one throws before anything is requested.
    if (mainConfigUrl.empty()) {
        throw std::logic_error("Main Connfig URL not set!");
    }
    config_ = make<JSONAsset>();
    // Both listeners are attached before load, so an outcome reported during that call would still
    // be heard.
    config_->addEventListener(AssetEvent::ASSET_PREPARED, this, [this](Event&) { onConfigLoaded(); });
    config_->addEventListener(AssetEvent::ASSET_FAILED, this,
                              [this](Event& event) { system_->fail(static_cast<AssetEvent&>(event).message()); });
    config_->useCb().load(mainConfigUrl);
}

// Fills the world in a fixed order: the player, the built-in friend, the buy controller and the
// mail, then the catalogues. The player must exist first, because the buy controller takes a
// reference to it and the mail service is handed it.
void GameController::onConfigLoaded() {
    system_->setLoadingText("Re-reading the letter...");
    WorldData& world = system_->worldData();
    god_ = make<UserData>(true);
    Value profile = Value::object();
    // The uid is optional; without it the player is read from an empty object.
    if (ApplicationProperties::USER_UID) {
        profile["id"] = *ApplicationProperties::USER_UID;
    }
    god_->readExternal(profile);
    world.addChild(god_);
    // The built-in friend is always there, whoever else plays.
    auto zabble = make<UserData>(false);
    // Without a locale the friend still joins the world, with nothing read into it.
    if (const auto& locale = system_->locale()) {
        zabble->readExternal(locale->getSourceObject("Zabble"));
    }
    world.addChild(zabble);

    // The user controller is made later, in onStateLoaded, so the callback looks at the member
    // when it is called, not when it is built. A save asked for before then does nothing.
    auto saveUser = [this] {
        if (userController_) {
            userController_->saveUser();
        }
    };
    buyController_ = make<BuyController>(system_, *god_, saveUser, system_->services().analytics,
                                         system_->services().offerBoosterPack);
    // The mail box is checked from now on, so that the first synchronisation finds it ready.
    if (system_->services().startMail) {
        system_->services().startMail(god_);
    }
    // The two checks and the exceptions of the reading share one way out. With the address
    // "cfg.json" and no levels in it, the message is "cfg.json: it holds no level", and the return
    // keeps the saved state from being loaded into a world without catalogues.
    try {
        const Value& config = config_->content();
        if (!config.isObject()) {
            throw std::runtime_error("it is no JSON object");
        }
        world.readConfiguration(config);
        if (world.levelPrototypes().length() == 0) {
            throw std::runtime_error("it holds no level");
        }
    } catch (const std::exception& e) {
        system_->fail(mainConfigUrl + ": " + e.what());
        return;
    }
    // The reference to the content was used inside the try block, so the asset may be unloaded
    // only after it.
    config_->unload();
    system_->setLoadingText("Thinking about taking a short nap...");
    // Without a writer stateFile_ stays null: onStateLoaded then skips the loading, and save drops
    // what it is given.
    if (system_->services().writer != nullptr) {
        stateFile_ = std::make_shared<UserStateFile>(system_->services().applicationDirectory,
                                                     system_->services().storageDirectory, *system_->services().writer);
    }
    // The saved state is read now and answered one frame later, as every local answer is.
    AnimationClock::shared().delayCall(this, Duration::frames(1), [this] { onStateLoaded(); });
}

// Reads into the player in layers: the saved state, then the device's locale and gender, then
// empty friend lists. Where two layers carry the same key, the later one is applied last, so the
// order of the calls matters.
void GameController::onStateLoaded() {
    system_->setLoadingText("Deciding against taking a nap...");
    if (stateFile_) {
        std::string error;
        auto loaded = stateFile_->load(&error);
        // Leaving here also means that no user controller is made, so its first saveUser cannot
        // write over a state that failed to load.
        if (!loaded) {
            system_->fail(error);
            return;
        }
        god_->readExternal(loaded->state);
    }
    // The device's own social facts: its language, and the male forms of the texts until a profile says otherwise.
    god_->readExternal(Value::object({{"locale", system_->services().locale}, {"gender", "male"}}));
    // Made after the state is in the player because saveUser follows at once; made earlier, it
    // would save a player without the loaded progress. Its callback leads to save.
    if (!userController_) {
        userController_ = make<UserController>(system_, *god_, [this](const Value& state) { save(state); });
        userController_->saveUser();
    }
    system_->setLoadingText("Calling Ronnie the Mouse...");
    if (const auto& analytics = system_->services().analytics) {
        // The optional ids travel as one JSON string inside the report. With three levels and just
        // an advertising id "a", the level is 3 and the data is {"advUID":"a"}.
        Value data = Value::object();
        if (ApplicationProperties::ADV_UID) {
            data["advUID"] = *ApplicationProperties::ADV_UID;
        }
        if (ApplicationProperties::ENV_UID) {
            data["envUID"] = *ApplicationProperties::ENV_UID;
        }
        analytics->trackUserInformation(
            Value::object({{"level", static_cast<double>(god_->levels().amount())}, {"data", json::stringify(data)}}));
    }
    // The friends come with a social synchronisation; until then there are none.
    god_->readExternal(Value::object(
        {{"friends", Value::array()}, {"appFriends", Value::array()}, {"nonAppFriends", Value::array()}}));
    init();
}

void GameController::save(const Value& state) {
    if (stateFile_) {
        stateFile_->save(state);
    }
}

void GameController::init() {
    if (ComponentManager* components = Application::components()) {
        components->freeze(true);
    }
    // A device that was synchronised before goes on from where the account is, quietly, whatever the outcome.
    if (DialogServices::isSynchronized()) {
        // Set before the synchronisation starts: SYNC_END may arrive inside synchronizeSilently,
        // and onSilentSync ignores it while the flag is false.
        awaitingSync_ = true;
        DialogServices::events().addEventListener(DialogServices::SYNC_END, this, [this](Event&) { onSilentSync(); });
        // A login that waits on the network's own screen has no time limit of its own; the start does.
        TimerService::shared().setTimeout(this, SILENT_SYNC_LIMIT_MS, [this] {
            if (awaitingSync_) {
                log::info("The quiet synchronisation has not ended within {} ms; the game goes on without it",
                          SILENT_SYNC_LIMIT_MS);
                onSilentSync();
            }
        });
        // A false result alone is not enough to go on. If a run is already being processed, its
        // SYNC_END or the time limit continues the start; if none is, nothing else would come
        // soon, so the start continues here.
        if (!DialogServices::synchronizeSilently() && !DialogServices::isProcessing()) {
            // The run could not start, or ended inside the call.
            onSilentSync();
        }
        return;
    }
    initComponents();
}

// Reached from SYNC_END, from the time limit and directly from init. The first to arrive clears
// the flag and withdraws the others, so a synchronisation that ends after the limit no longer
// touches the start. Both removals go by owner: another timer or DialogServices listener
// registered under this controller before this point would go too.
void GameController::onSilentSync() {
    if (!awaitingSync_) {
        return;
    }
    awaitingSync_ = false;
    DialogServices::events().removeEventListenersOf(this);
    TimerService::shared().stopOwnedBy(this);
    initComponents();
}

void GameController::initComponents() {
    if (componentsInited_) {
        return;
    }
    componentsInited_ = true;
    // Asked again here instead of remembered from init, so the state after the quiet run decides.
    if (DialogServices::isSynchronized()) {
        startGame();
    } else {
        // The start screen comes first: play, or connect the account.
        auto screen = make<StartScreen>([this] { startGame(); });
        screen->open(false);
        shown_ = true;
    }
    // Applied after either branch. On the way through startGame the freeze is lifted later, by the
    // delayed call in showMap or by the level's handler in startFirstLevel.
    if (ComponentManager* components = Application::components()) {
        components->freeze(true);
    }
}

void GameController::startGame() {
    // Both the start screen's callback and initComponents lead here; a second call must not add
    // another settings panel or start another first screen.
    if (started_) {
        return;
    }
    started_ = true;
    // From here on the map, the level and their dialogs show the embedded animations: their decodings, started with
    // the start-up files, complete now rather than on their own later frame.
    if (AnimManager::hasInstance()) {
        AnimManager::inst().finishDecoding();
    }
    if (Application* application = Application::current()) {
        for (const auto& child : application->tooltipLayer()->children()) {
            if (auto* pictures = dynamic_cast<StartScreenBackground*>(child.get())) {
                // The loop ends with the first match, so it does not walk on through a child list
                // that dispose may have changed.
                pictures->dispose();
                break;
            }
        }
    }
    // The phone's options panel stays on the tooltip layer from here on, built but never opened.
    if (CustomizationController::isRegistered(DialogBindings::SETTINGS_PANEL_MOBILE) && Application::current()) {
        if (auto panel = DialogManager::init(DialogBindings::SETTINGS_PANEL_MOBILE)) {
            settingsPanel_ = panel;
            Application::current()->tooltipLayer()->addChild(
                std::static_pointer_cast<DisplayObject>(panel->container()->shared_from_this()));
        }
    }
    startComponent();
}

void GameController::startComponent() {
    shown_ = true;
    ComponentManager* components = Application::components();
    // A new player, with only the first level open, goes straight into it; so does every player without the map.
    if (components == nullptr || !components->isRegistered(ComponentRegistry::MAP) || god_->levels().amount() == 1) {
        startFirstLevel();
        return;
    }
    showMap();
}

// Opens the map, then its news in the order offer, daily bonus, mail box, so the last one that
// applies ends on top. A player with a sale pack and gifts but no bonus sees the mail box over the
// offer.
void GameController::showMap() {
    ComponentManager* components = Application::components();
    if (components == nullptr) {
        return;
    }
    ComponentControllerInfo args;
    args.baseController = system_;
    components->show(ComponentRegistry::MAP, args);
    // The first map's dialogs, each at once over the one before.
    const auto openAtOnce = [](const char* key) {
        if (CustomizationController::isRegistered(key)) {
            DialogManager::open(key, false);
        }
    };
    if (god_->hasSalePack()) {
        openAtOnce(DialogBindings::OFFER_DIALOG);
    }
    if (system_->worldData().dailyBonus().bonusID()) {
        openAtOnce(DialogBindings::DAILY_DIALOG);
    }
    if (god_->gifts().numChildren() > 0) {
        openAtOnce(DialogBindings::MAILBOX_DIALOG);
    }
    if (auto preloader = DialogManager::lastPreloader()) {
        preloader->close();
    }
    components->freeze(true);
    // The callback asks for the manager again, because a second later the pointer held here may no
    // longer be valid. Registering it under this controller lets dispose cancel it.
    AnimationClock::shared().delayCall(this, Duration::seconds(1), [] {
        if (ComponentManager* shown = Application::components()) {
            shown->freeze(false);
        }
    });
}

// Loads the last level in the player's list, both at the start and for startNextLevel. An empty
// list has no last level and ends in fail.
void GameController::startFirstLevel() {
    UserLevelData* last = god_->levels().last();
    if (last == nullptr) {
        system_->fail("the saved state opens no level");
        return;
    }
    const LevelPrototypeData& proto = last->proto();
    // One loading dialog covers the level's loading, and the level closes it: the start's own when it still
    // shows (a device synchronised before comes here without the start screen), else a new one.
    std::shared_ptr<PreloaderDialogInterface> preloader = DialogManager::lastPreloader();
    // A dialog that already shows is reused without being opened again. If the registered dialog
    // is of another type, the cast gives null and the level loads without a loading text.
    if (!preloader && CustomizationController::isRegistered(DialogBindings::PRELOADER_DIALOG)) {
        preloader =
            std::dynamic_pointer_cast<PreloaderDialogInterface>(DialogManager::init(DialogBindings::PRELOADER_DIALOG));
        if (preloader) {
            preloader->open(false);
        }
    }
    if (preloader) {
        if (const auto& locale = system_->locale()) {
            preloader->setText(locale->getLocale("general", "level_load"));
        }
    }
    level_ = make<LevelDataAsset>();
    // The handler keeps its own ident and url, since it runs after this method has returned. The
    // asset itself is reached through level_, which must therefore stay set until the answer
    // comes.
    level_->addEventListener(AssetEvent::ASSET_PREPARED, this,
                             [this, ident = proto.ident(), url = proto.url()](Event&) {
                                 ComponentControllerInfo args;
                                 args.baseController = system_;
                                 args.values["ident"] = ident;
                                 try {
                                     // The bytes belong to the asset, so they are parsed before
                                     // unload. On a parse error firstLevelFailed does the
                                     // unloading.
                                     args.config = LevelFile::parse(textOf(level_->rawBytes()), url);
                                 } catch (const std::exception& e) {
                                     firstLevelFailed(e.what());
                                     return;
                                 }
                                 level_->unload();
                                 if (ComponentManager* components = Application::components()) {
                                     components->freeze(false);
                                     components->show(ComponentRegistry::SCENE, args);
                                 }
                             });
    level_->addEventListener(AssetEvent::ASSET_FAILED, this,
                             [this](Event& event) { firstLevelFailed(static_cast<AssetEvent&>(event).message()); });
    level_->load(proto.url());
}

// Falls back to the map when one is registered; otherwise there is no screen to return to and the
// fault goes to system_->fail. The message is opened after showMap, so that it comes after the
// map's own dialogs.
void GameController::firstLevelFailed(const std::string& message) {
    level_->unload();
    ComponentManager* components = Application::components();
    if (components == nullptr || !components->isRegistered(ComponentRegistry::MAP)) {
        system_->fail(message);
        return;
    }
    log::error("Level info file does not loaded correctly! {}", message);
    if (auto preloader = DialogManager::lastPreloader()) {
        preloader->close();
    }
    showMap();
    tellLevelFailed();
}

void GameController::tellLevelFailed() {
    if (!CustomizationController::isRegistered(DialogBindings::MESSAGE_DIALOG)) {
        return;
    }
    const auto& locale = system_->locale();
    auto text = [&locale](const char* branch, const char* key) {
        // Without a locale the text is its own key, such as "windows|level_broken", so the dialog
        // can still be opened.
        return locale ? locale->getLocale(branch, key) : std::string(branch) + "|" + key;
    };
    DialogManager::open(DialogBindings::MESSAGE_DIALOG, true,
                        DialogParams(std::vector<std::any>{std::any(text("windows", "level_broken")),
                                                           std::any(text("buttons", "ok"))}));
}

// Compares and takes nothing from the player. Holding exactly the price is enough: 10 against 10
// passes, 9 against 10 does not, and a currency the player has no entry for counts as too little.
// The shortage is reported even when open is false.
bool GameController::checkMoney(const MoneyData& price, bool open) {
    const MoneyData* held = god_->getMoneyDataByType(price.type());
    if (held != nullptr && held->value() >= price.value()) {
        return true;
    }
    if (open) {
        DialogServices::openBank();
    }
    if (const auto& analytics = system_->services().analytics) {
        analytics->trackEvent("lives", god_->levels().amount(), NAN, "Interface", "Diary", "bank");
    }
    return false;
}

void GameController::tick() {
    // Frames can come before onStateLoaded has made the user controller; they do nothing until
    // then.
    if (userController_) {
        userController_->tick();
    }
}

void GameController::dispose() {
    // The pending callbacks capture this controller, so they are withdrawn before its parts are
    // disposed of.
    AnimationClock::shared().cancelOwnedBy(this);
    TimerService::shared().stopOwnedBy(this);
    DialogServices::events().removeEventListenersOf(this);
    if (userController_) {
        userController_->dispose();
    }
    if (buyController_) {
        buyController_->dispose();
    }
    AbstractController::dispose();
}

} // namespace tovik
