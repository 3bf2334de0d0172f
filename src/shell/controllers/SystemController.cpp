/*
 * Runs the start from the layout file to the making of the game controller, each step entered from
 * the answer to the one before: layouts, locale, screen components, then the server's answer or,
 * without a server client, the next frame. File, layout and locale faults meet in fail, which
 * passes them to the launcher's callback. Afterwards it remains the root that GameController asks
 * for the world, the services and the locale, and it hides the map while a social synchronisation
 * runs. dispose withdraws the delayed calls and synchronisation listeners before it takes its
 * parts down.
 */
#include "shell/controllers/SystemController.h"

#include "assets/getters/UIAssetManagerAdapter.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/loading/AssetEvent.h"
#include "assets/loading/LoaderManager.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/LocalizationController.h"
#include "assets/localization/UILocalizationManager.h"
#include "assets/sound/SoundManager.h"
#include "model/services/GameServices.h"
#include "model/tree/DataContainer.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/motion/AnimationClock.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/UIVariablesController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "shell/frame/BoosterButton.h"
#include "shell/panels/BuyStaffBlock.h"
#include "shell/panels/StarProgressbar.h"
#include "shell/panels/UIActionController.h"
#include "shell/server/ServerControllerEvent.h"
#include "shell/server/ServerControllerMobile.h"
#include "shell/state/FileLoaderMobile.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik {
namespace {

/// A link to a process-wide object that the caller does not own.
template <class T, class U>
std::shared_ptr<T> unowned(U& object) {
    // The aliasing constructor with an empty owner gives a non-null pointer with no reference
    // count, so nothing is deleted when the last copy goes. The object has to outlive every copy.
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

} // namespace

SystemController::SystemController(std::shared_ptr<DisplayObjectContainer> container, std::shared_ptr<WorldData> world,
                                   ShellServices services)
    : AbstractController(this), container_(std::move(container)), world_(std::move(world)),
      services_(std::move(services)) {}

SystemController::~SystemController() = default;

void SystemController::created() {
    AbstractController::created();
    database_ = make<DataBase>();
    database_->addChild(world_);
    // Without an HTTP client server_ stays null, and onLocalizationComplete starts the game
    // without waiting for an answer.
    if (services_.http != nullptr) {
        // The saved state stays the game controller's own business; the server client keeps the time base.
        server_ = make<ServerControllerMobile>(*services_.http, nullptr);
        server_->setNetworkProbe(services_.network);
    }
    fileLoader_ = make<FileLoaderMobile>(services_.applicationDirectory);
    fileLoader_->addEventListener(FileLoaderMobile::FAILED, this,
                                  [this](Event& event) { fail(event.data().textOr("a file is missing")); });
    // While a social synchronisation runs the map stands hidden, and its tiles let their pictures go.
    DialogServices::events().addEventListener(DialogServices::SYNC_START, this,
                                              [this](Event&) { setBackgroundMode(true); });
    DialogServices::events().addEventListener(DialogServices::SYNC_END, this,
                                              [this](Event&) { setBackgroundMode(false); });
    gui_ = make<JSONAsset>();
    gui_->addEventListener(AssetEvent::ASSET_PREPARED, this, [this](Event&) { initUi(); });
    gui_->addEventListener(AssetEvent::ASSET_FAILED, this,
                           [this](Event& event) { fail(static_cast<AssetEvent&>(event).message()); });
    gui_->useCb().load(LoaderManager::remoteAssetFolderText() + GUI_FILE);
}

void SystemController::setBackgroundMode(bool on) {
    ComponentManager* components = Application::components();
    const auto map = components != nullptr ? components->take(ComponentRegistry::MAP) : nullptr;
    if (on) {
        if (map) {
            // Held weakly, so that a map dropped during the synchronisation is not kept alive for
            // the sake of showing it again.
            hiddenMap_ = map;
            map->setVisible(false);
            map->unload();
        }
        return;
    }
    // Only the map that the run hid comes back; one made since keeps its own showing.
    if (map && hiddenMap_.lock() == map) {
        map->setVisible(true);
        map->restore();
    }
    hiddenMap_.reset();
}

// Logs first, so the message is kept even without a fatal callback. In that case the call simply
// returns, which is why callers leave their own method after it.
void SystemController::fail(const std::string& message) const {
    log::error("{}", message);
    if (services_.fatal) {
        services_.fatal(message);
    }
}

// The text is stored whether or not a loading dialog exists. Before the dialog is made, the cast
// of the null pointer gives null and the text goes to the member and the log alone.
void SystemController::setLoadingText(std::string text) {
    loadingText_ = std::move(text);
    log::debug("Loading: {}", loadingText_);
    if (auto* preloader = dynamic_cast<PreloaderDialogInterface*>(preloader_.get())) {
        preloader->setText(loadingText_);
    }
}

// Stops at the first fault and counts documents from 1: for [{"PROTOTYPE":{}}, {}] the answer
// names layout document 2. An empty list is a fault too, while an empty answer means that the
// shape is right.
std::string SystemController::checkLayouts(const Value& layouts) {
    if (!layouts.isArray() || layouts.empty()) {
        return "the layouts are no list of documents";
    }
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const Value& document = layouts[i];
        const std::string which = "layout document " + std::to_string(i + 1);
        if (!document.isObject() || !document["PROTOTYPE"].isObject()) {
            return which + " has no \"PROTOTYPE\" object";
        }
        const Value& overriders = document["OVERRIDERS"];
        // The overriders are optional: missing or null passes, and the loop below then runs over
        // an empty array.
        if (!overriders.isNullish() && !overriders.isArray()) {
            return which + ": \"OVERRIDERS\" is no list";
        }
        for (const Value& overrider : overriders.isArray() ? overriders.items() : Value::Array{}) {
            if (!overrider.isObject()) {
                return which + ": an overrider is no object";
            }
        }
    }
    return {};
}

void SystemController::initUi() {
    // Kept as a value of its own, because the asset is unloaded before the layouts are checked and
    // used.
    const Value layouts = gui_->content();
    gui_->unload();
    if (const std::string fault = checkLayouts(layouts); !fault.empty()) {
        fail(services_.applicationDirectory.string() + GUI_FILE + ": " + fault);
        return;
    }
    try {
        // Works on a copy, so services_ keeps what the launcher gave. The three views set here
        // replace any that came under the same names.
        NeighbourViewTypes views = services_.views;
        views.starProgressbar = [](const Value& description) { return make<StarProgressbar>(description); };
        views.boosterButton = [](const Value& description) { return make<BoosterButton>(description); };
        views.buyStaffBlock = [](const Value& description) { return make<BuyStaffBlock>(description); };
        // The asset and sound managers are process-wide and are passed without ownership. An
        // exception from here is reported with the layout file's name in front, in the same form
        // as a fault of checkLayouts.
        startLayoutFramework(layouts, unowned<IAssetManager>(UIAssetManagerAdapter::current()),
                             std::make_shared<UILocalizationManager>(),
                             unowned<ISoundManager>(SoundManager::getInstance()), views);
    } catch (const std::exception& e) {
        fail(services_.applicationDirectory.string() + GUI_FILE + ": " + e.what());
        return;
    }
    // A container that is not on a stage gets no action controller, so uiActions_ can stay null;
    // dispose allows for that.
    if (Stage* shown = container_->stage()) {
        uiActions_ = make<UIActionController>(*shown);
    }
    uiVariables_ = make<UIVariablesController>(this, *world_);
    if (CustomizationController::isRegistered(DialogBindings::PRELOADER_DIALOG)) {
        // Shown at once; it sets the screen state "loading" and stays until the start screen or the level closes it.
        preloader_ = DialogManager::init(DialogBindings::PRELOADER_DIALOG);
        if (preloader_) {
            preloader_->open(false);
        }
    }
    // Comes after the dialog has been opened, which makes it the first text the dialog can show.
    setLoadingText("Waking up...");
    createLocalizationManager();
}

// Makes the locale the application's current one before its file is read. The listeners are
// attached before init, so an answer given inside that call would not be lost.
void SystemController::createLocalizationManager() {
    locale_ = make<LocalizationController>(services_.locale, true);
    setLoadingText("Brushing teeth...");
    ApplicationLocale::setLocale(locale_);
    locale_->addEventListener(LocalizationController::COMPLETE, this, &SystemController::onLocalizationComplete);
    locale_->addEventListener(LocalizationController::ERROR, this,
                              [this](Event& event) { fail(event.data().textOr("the locale file cannot be read")); });
    locale_->init(fileLoader_, false);
}

void SystemController::onLocalizationComplete() {
    setLoadingText("Combing fur...");
    // The components are registered before the game controller is made, because its choice between
    // map and level asks whether the map is registered.
    if (ComponentManager* components = Application::components()) {
        ComponentRegistry::init(*components, services_.components);
    }
    setLoadingText("Looking in the fridge for food...");
    // With no server to wait for, the game controller is still made a frame later, outside the
    // locale's own event.
    if (!server_) {
        AnimationClock::shared().delayCall(this, Duration::frames(1), [this] { createGameController(); });
        return;
    }
    // Listens before init sends the request that onServerAnswer waits for.
    server_->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, this, &SystemController::onServerAnswer);
    server_->init();
}

void SystemController::onServerAnswer(Event& event) {
    // Other answers (the mail, the friends) reach here too and are not for the start.
    if (!static_cast<ServerControllerEvent&>(event).answers(IServerController::INIT) || gameController_) {
        return;
    }
    // The clock is in place before the game controller is made, so whatever that sets up can
    // already use the server's time base.
    GameServices::setServerClock(server_);
    createGameController();
}

void SystemController::createGameController() {
    if (!gameController_) {
        gameController_ = make<GameController>(this);
    }
}

// The game controller goes before the locale, server and file loader, since it works through them.
// The members may be null when the start ended early, hence the tests.
void SystemController::dispose() {
    AnimationClock::shared().cancelOwnedBy(this);
    DialogServices::events().removeEventListenersOf(this);
    if (gameController_) {
        gameController_->dispose();
    }
    if (uiVariables_) {
        uiVariables_->dispose();
    }
    if (uiActions_) {
        uiActions_->dispose();
    }
    if (fileLoader_) {
        fileLoader_->dispose();
    }
    if (server_) {
        // The shared services let go of the clock before the server client behind it is disposed
        // of.
        GameServices::setServerClock(nullptr);
        server_->dispose();
    }
    // Clears the application's locale just when it is still this one, so that a locale set by
    // someone else since stays in place.
    if (locale_ && ApplicationLocale::locale() == locale_.get()) {
        ApplicationLocale::setLocale(nullptr);
    }
    AbstractController::dispose();
}

} // namespace tovik
