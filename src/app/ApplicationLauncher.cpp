#include "app/ApplicationLauncher.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "app/ComponentBindings.h"
#include "app/DialogKeyBindings.h"
#include "app/MediatorAnalytics.h"
#include "assets/content/AssetList.h"
#include "assets/index/AssetManager.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/loading/AssetEvent.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/localization/LocalizationController.h"
#include "assets/sound/SoundManager.h"
#include "assets/store/Assets.h"
#include "assets/store/EmbededAssetsMobile.h"
#include "assets/store/FontManager.h"
#include "dialogs/CrossPromoDialog.h"
#include "dialogs/FriendViews.h"
#include "dialogs/MailBoxDialog.h"
#include "map/MapLinks.h"
#include "model/services/DeviceReporter.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "model/utils/BroadcasterWeak.h"
#include "model/utils/ScreenUtil.h"
#include "model/world/WorldData.h"
#include "online/OnlineServices.h"
#include "online/environment/BaseEnvironmentMediator.h"
#include "online/mail/MailController.h"
#include "online/promo/CrossPromoController.h"
#include "online/promo/PromoController.h"
#include "online/purchases/DeviceStore.h"
#include "online/purchases/PurchaseControllerAndroid.h"
#include "online/queue/MobileStatisticPreprocessor.h"
#include "online/queue/SendQueueSetup.h"
#include "online/social/FacebookMobileEnvironmentMediator.h"
#include "online/statistic/StatisticManager.h"
#include "online/sync/FacebookSyncManager.h"
#include "platform/controls/DeviceForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/Host.h"
#include "platform/device/Settings.h"
#include "platform/device/links/LinkOpener.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/io/Address.h"
#include "platform/io/IoPump.h"
#include "platform/io/LocalStores.h"
#include "platform/render/Renderer.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartScreenBackground.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/DialogServices.h"
#include "shell/level/GameContainer.h"
#include "shell/level/GamePrototypeController.h"
#include "shell/panels/FullScreen.h"
#include "shell/server/ServerControllerMobile.h"
#include "ui/controller/UIController.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIScreenSizeContainer.h"
#include "ui/view/UITextFieldTextRenderer.h"

namespace tovik {

namespace {

/// The model's road to the texts of the locale that the root controller loads; empty texts until it has.
class LoadedLocale final : public ILocaleTexts {
public:
    LoadedLocale(std::weak_ptr<SystemController> system, std::string fallback)
        : system_(std::move(system)), fallback_(std::move(fallback)) {}

    [[nodiscard]] std::string localeIdent() const override {
        const LocalizationController* locale = loaded();
        return locale != nullptr && !locale->localeIdent().empty() ? locale->localeIdent() : fallback_;
    }
    [[nodiscard]] std::string translate(std::string_view branch, std::string_view key) const override {
        const LocalizationController* locale = loaded();
        return locale != nullptr ? locale->getLocale(branch, key) : std::string();
    }

private:
    [[nodiscard]] const LocalizationController* loaded() const {
        const auto system = system_.lock();
        return system ? system->locale().get() : nullptr;
    }

    std::weak_ptr<SystemController> system_;
    std::string fallback_;
};

/// The share of the phone build's assets: they are drawn for a screen 1.14 times larger than the stage.
constexpr double kAssetScale = 1 / 1.14;
/// The environment's feature bits of the phone build.
constexpr std::uint32_t kEnvironmentConfig = 2147483647u;

} // namespace

ApplicationLauncher* ApplicationLauncher::current_ = nullptr;

ApplicationLauncher::ApplicationLauncher() {
    ApplicationProperties::IS_DEVELOPER = false;
    ApplicationProperties::PLATFORM = "android_";
    ApplicationProperties::IS_MOBILE = true;
    ApplicationProperties::ENVIRONMENT_CONFIG = kEnvironmentConfig;
    // Before any view exists: touch areas half as large again as the drawn buttons, so that a finger that lands
    // just beside a button still presses it, and texts drawn at twice the pixels, so that they stay sharp on a
    // stage that the window scales up.
    UIButton::MOBILE_TOUCH_ZONE_MULTY = 1.5;
    UITextFieldTextRenderer::CSF_MULTIPLIER = 2;
}

ApplicationLauncher::~ApplicationLauncher() {
    if (current_ == this) {
        current_ = nullptr;
        FullScreen::setDevice(nullptr);
    }
}

std::string ApplicationLauncher::languageOf(const std::vector<std::string>& preferred) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLanguages{{{"en", "en_US"},
                                                                                              {"ru", "ru_RU"},
                                                                                              {"fr", "fr_FR"},
                                                                                              {"de", "de_DE"},
                                                                                              {"es", "es_LA"},
                                                                                              {"it", "it_IT"},
                                                                                              {"pt", "pt_PT"}}};
    if (preferred.empty()) {
        return "en_US";
    }
    for (const auto& [part, locale] : kLanguages) {
        if (preferred.front().find(part) != std::string::npos) {
            return std::string(locale);
        }
    }
    return "en_US";
}

std::string ApplicationLauncher::checkRootFile(const Value& root) {
    if (!root.isObject()) {
        return "Incorrect root info file! It is not a JSON object";
    }
    for (const char* key : {"server_url", "game_config", "asset_index", "asset_url"}) {
        if (!root.has(key)) {
            return std::string("Incorrect root info file! It lacks \"") + key + "\"";
        }
    }
    return {};
}

void ApplicationLauncher::prepare(const std::filesystem::path& applicationDirectory) {
    AssetServices::setApplicationDirectory(applicationDirectory);
    // The first frame shows the land in portrait, the shape of a phone and of the game's window unless the player
    // asks for another (a landscape window decodes its own picture then), and the logo; the start-up files follow.
    Assets::instance().decodeEmbeddedAhead(
        {EmbededAssetsMobile::STARTUP_BG_VERTICAL, EmbededAssetsMobile::STARTUP_LOGO});
    Assets::instance().prefetchStartupFiles();
}

void ApplicationLauncher::start(Host& host) {
    current_ = this;
    host_ = &host;
    owner_ = make<EventDispatcher>();
    Device& device = host.device();
    FullScreen::setDevice(&device);
    AssetServices::setHttp(&host.io().http());
    AssetServices::setAudio(&host.audio());
    AssetServices::setApplicationDirectory(device.applicationDirectory());
    ApplicationProperties::LOCAL_HOST_URL = device.applicationDirectory().string();
    deviceReporter_ = std::make_shared<DeviceReporter>(device);
    GameServices::setDeviceReporter(deviceReporter_);
    DeviceForm::setTablet(device.isTablet());
    bindDialogKeys();
    static const FontManager fonts;
    (void)fonts;

    Stage& stage = host.stage();
    UIController::inst().setStage(std::static_pointer_cast<Stage>(stage.shared_from_this()),
                                  [this] { return host_->renderer().stageArea(host_->stage()); });
    ScreenUtil::setNativeInfo(host.renderer().viewportWidth(), host.renderer().viewportHeight());
    ScreenUtil::setCurrentRenderer([this]() -> std::optional<ScreenUtil::RendererInfo> {
        if (host_ == nullptr || host_->renderer().viewportWidth() <= 0) {
            return std::nullopt;
        }
        return ScreenUtil::RendererInfo{host_->renderer().stageArea(host_->stage()), host_->stage().stageWidth()};
    });
    layOut();
    stage.addEventListener(display_events::RESIZE, owner_.get(), [this](Event&) { layOut(); });
    followDevice(device);

    application_ = make<Application>();
    stage.addChild(application_);
    // The start-up pictures cover everything until the start screen puts them under its buttons.
    pictures_ = make<StartScreenBackground>();
    pictures_->initAtNativeStage(stage);

    language_ = languageOf(device.preferredLanguages());
    rootFile_ = make<JSONAsset>();
    rootFile_->addEventListener(AssetEvent::ASSET_PREPARED, owner_.get(),
                                [this](Event&) { parseRootFile(rootFile_->content()); });
    rootFile_->addEventListener(AssetEvent::ASSET_FAILED, owner_.get(),
                                [this](Event& event) { fatal(static_cast<AssetEvent&>(event).message()); });
    rootFile_->load(ROOT_FILE);
}

void ApplicationLauncher::followDevice(Device& device) {
    device.addEventListener(device_events::DEACTIVATE, owner_.get(), [](Event&) {
        if (SoundManager::hasInstance()) {
            SoundManager::getInstance().setGlobalVolume(0);
        }
        StatisticManager::stop_PAGE_VIEW_SEND();
    });
    device.addEventListener(device_events::ACTIVATE, owner_.get(), [](Event&) {
        if (SoundManager::hasInstance()) {
            SoundManager::getInstance().setGlobalVolume(1);
        }
        StatisticManager::start_PAGE_VIEW_SEND();
    });
    device.addEventListener(device_events::EXITING, owner_.get(), [](Event& event) {
        // The run ends within its time-out; leaving now could lose what the server was about to merge.
        if (DialogServices::isProcessing()) {
            log::info("The game stays open until the synchronisation with the game server has ended");
            event.preventDefault();
        }
    });
}

void ApplicationLauncher::uncaughtError(const std::string& message) {
    // Before the first screen shows, a fault leaves the start-up pictures up with nothing to go on with: the run ends
    // as it does for a damaged start-up file. A fault while a level's field is set up takes the player back to the map.
    const GameController* game = system_ ? system_->gameController() : nullptr;
    if (game == nullptr || !game->shown()) {
        fatal("the start failed: " + message);
    }
    if (ComponentManager* components = Application::components()) {
        if (auto level = components->take(ComponentRegistry::SCENE)) {
            if (auto* controller = dynamic_cast<GamePrototypeController*>(level->controller());
                controller != nullptr && controller->starting()) {
                controller->startFailed(message);
            }
        }
    }
    if (!mediator_ || ApplicationProperties::IS_DEVELOPER) {
        return;
    }
    try {
        mediator_->trackError(message.substr(0, StatisticManager::MAX_ERROR_LENGTH));
    } catch (const std::exception& e) {
        // The report of an error must not raise another.
        log::warn("The error report failed: {}", e.what());
    }
}

void ApplicationLauncher::onSyncSucceeded() {
    const UserData* god = UserData::current();
    if (god == nullptr) {
        return;
    }
    ApplicationProperties::ENV_UID = god->id();
    if (mediator_) {
        Value data = Value::object();
        if (ApplicationProperties::ADV_UID) {
            data["advUID"] = *ApplicationProperties::ADV_UID;
        }
        if (ApplicationProperties::ENV_UID) {
            data["envUID"] = *ApplicationProperties::ENV_UID;
        }
        mediator_->trackUserInformation(Value::object({{"data", json::stringify(data)}}));
    }
}

void ApplicationLauncher::layOut() {
    // A device without a drawing surface has no screen to measure.
    if (host_->renderer().viewportWidth() > 0) {
        ScreenUtil::setRendererInfo();
    }
    UIController::inst().resize();
}

void ApplicationLauncher::parseRootFile(const Value& root) {
    if (const std::string fault = checkRootFile(root); !fault.empty()) {
        fatal((host_->device().applicationDirectory() / ROOT_FILE).string() + ": " + fault);
        return;
    }
    AssetList::initialize(root);
    ApplicationProperties::ASSETS_URL = root["asset_url"].textOr("");
    LoaderManager::current().initialize(ApplicationProperties::ASSETS_URL);
    AssetManager::current().initialize(root["asset_index"].textOr(""), kAssetScale);
    applyDeployment(root["server_url"].textOr(""));
    GameController::mainConfigUrl = root["game_config"].textOr("");
    rootFile_->unload();
    // Away from the player the game is silent and sends no page requests; back, it sounds at full volume again.
    Device& device = host_->device();
    device.addEventListener(device_events::DEACTIVATE, owner_.get(), [this](Event&) {
        SoundManager::getInstance().setGlobalVolume(0);
        pageViewsPaused_ = StatisticManager::pageViewsRunning();
        StatisticManager::stop_PAGE_VIEW_SEND();
    });
    device.addEventListener(device_events::ACTIVATE, owner_.get(), [this](Event&) {
        SoundManager::getInstance().setGlobalVolume(1);
        if (pageViewsPaused_) {
            StatisticManager::start_PAGE_VIEW_SEND();
            pageViewsPaused_ = false;
        }
    });
    Assets::instance().init([this] { assetsLoaded(); },
                            [this](const std::string& faults) {
                                // The atlases and fonts are needed by every screen; an animation that is missing only
                                // leaves its clip out.
                                for (const std::string_view file : Assets::STARTUP_FILES) {
                                    if (faults.find(file) != std::string::npos) {
                                        fatal(faults);
                                        return;
                                    }
                                }
                                log::warn("Some embedded animations are missing:\n{}", faults);
                                assetsLoaded();
                            });
}

void ApplicationLauncher::applyDeployment(const std::string& rootServer) {
    // A deployment's settings name the game server and the analytics service; without them the root file's
    // server is used and analytics go nowhere.
    const Settings& settings = host_->device().settings();
    ApplicationProperties::applyDeploymentSettings(settings.entries());
    ApplicationProperties::BASE_SERVER_URL = settings.find("server_url").value_or(rootServer);
    const std::string statistics = settings.textOr("statistic_url", "");
    const std::string scheme = address::schemeOf(statistics);
    if (scheme == "http" || scheme == "https") {
        std::string host = statistics.substr(scheme.size() + 3);
        host = host.substr(0, host.find('/'));
        StatisticManager::setService(&host_->io().http(), host, scheme == "https");
    }
}

void ApplicationLauncher::assetsLoaded() {
    world_ = make<WorldData>();
    GameServices::setWorld(world_);
    ShellServices services;
    services.applicationDirectory = host_->device().applicationDirectory();
    services.storageDirectory = host_->device().storageDirectory();
    services.writer = &host_->io().writer();
    services.http = &host_->io().http();
    services.network = [&device = host_->device()] { return device.networkType(); };
    // Friends' pictures come from the web.
    AvatarLoader::setHttpClient(&host_->io().http());
    auto mediator = make<BaseEnvironmentMediator>();
    mediator_ = mediator;
    mediator->changeApiKey(ApplicationProperties::getSkinProperty("android.statistic.key").value_or(""));
    const auto analytics = std::make_shared<MediatorAnalytics>(mediator);
    // Until the social network is bound, stories are answered as unavailable.
    DialogServices::setMediator(mediator);
    services.analytics = analytics;
    services.components = componentBindings();
    services.offerBoosterPack = offerBoosterPack;
    services.locale = language_;
    services.startMail = [this](const std::shared_ptr<UserData>& player) { startMail(player); };
    addFriendViews(services.views);
    services.fatal = [this](const std::string& message) { fatal(message); };
    system_ = make<SystemController>(application_, world_, std::move(services));
    application_->init(system_.get());
    localeTexts_ = std::make_shared<LoadedLocale>(system_, language_);
    GameServices::setLocale(localeTexts_);
    connectDialogServices(*application_, analytics);
    // The send queue comes first, so that the start's own messages wait for Wi-Fi like every other.
    bindOnline();
    initStatistic(*mediator);
    // The start-up pictures stay over the loading screen until the start screen takes them.
    application_->tooltipLayer()->addChild(pictures_);
}

void ApplicationLauncher::bindOnline() {
    Device& device = host_->device();
    IoPump& io = host_->io();
    // The game controller and its player come later, after the configuration: the hooks look them up when called.
    PurchaseHooks hooks;
    hooks.http = &io.http();
    hooks.showBusy = [] {
        if (ComponentManager* components = Application::components()) {
            components->showPreloader();
        }
    };
    hooks.hideBusy = [] {
        if (ComponentManager* components = Application::components()) {
            components->hidePreloader();
        }
    };
    hooks.saveUser = [this] { saveUser(); };
    // The device's own sheets (the store's, the social network's) stand over everything the game shows, dialogs too.
    const std::shared_ptr<DisplayObjectContainer> sheetLayer = application_->preloaderLayer();
    purchases_ = makePurchaseController(hooks, device.settings(), &io.stores(), sheetLayer);
    purchases_->setBaseController(system_.get());
    GameServices::setPurchaseFlags(purchases_);
    DialogServices::setPurchases(purchases_);
    sendQueue_ = installSendQueue(device.storageDirectory(), io.stores(), device);
    promo_ = make<PromoController>(system_.get());
    CrossPromoController::Hooks promoHooks;
    promoHooks.http = &io.http();
    promoHooks.hasNetwork = [this] {
        const ServerControllerMobile* server = system_ ? system_->serverController() : nullptr;
        return server != nullptr && server->hasWiFi();
    };
    crossPromo_ = make<CrossPromoController>(system_.get(), std::move(promoHooks));
    ICrossPromoController::setCurrent(crossPromo_.get());
    CrossPromoDialog::setHttpClient(&io.http());
    AvatarLoader::setHttpClient(&io.http());
    // The driver puts an opener of its own in place before the game starts.
    if (CrossPromoDialog::linkOpener() == nullptr) {
        links_ = std::make_unique<DesktopLinkOpener>();
        CrossPromoDialog::setLinkOpener(links_.get());
    }

    OnlineServices::Needs needs;
    needs.settings = &device.settings();
    needs.http = &io.http();
    needs.stores = &io.stores();
    if (ServerControllerMobile* server = system_->serverController()) {
        needs.server = std::static_pointer_cast<ServerControllerMobile>(server->shared_from_this());
    }
    needs.saveUser = [this] { saveUser(); };
    needs.sheetLayer = sheetLayer;
    const Stage& stage = host_->stage();
    needs.stageWidth = static_cast<float>(stage.stageWidth());
    needs.stageHeight = static_cast<float>(stage.stageHeight());
    // Without a game-server client there is nothing for the social side to stand on: the game plays offline.
    if (needs.server) {
        online_ = std::make_unique<OnlineServices>(OnlineServices::build(needs));
        online_->bindDialogs();
        DialogServices::setMediator(online_->mediator);
        BroadcasterWeak& succeeded = FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS();
        succeeded.add(owner_.get(), [this](const Value&) { onSyncSucceeded(); });
        // The level buttons draw the merged progress, its crowns and friends, as soon as the player's run succeeds.
        MapLinks::setSyncSucceeded(std::static_pointer_cast<BroadcasterWeak>(succeeded.shared_from_this()));
    }
}

void ApplicationLauncher::startMail(const std::shared_ptr<UserData>& player) {
    if (!online_ || online_->mail) {
        return;
    }
    online_->startMail(player, [this] { saveUser(); });
    const std::weak_ptr<MailController> mail = online_->mail;
    MailBoxDialog::setMailer({[mail](UserGiftData& one) {
                                  if (const auto controller = mail.lock()) {
                                      controller->accept(one);
                                  }
                              },
                              [mail] {
                                  if (const auto controller = mail.lock()) {
                                      controller->acceptAll();
                                  }
                              }});
}

void ApplicationLauncher::saveUser() const {
    if (system_) {
        if (GameController* game = system_->gameController()) {
            if (UserController* users = game->userController()) {
                users->saveUser();
            }
        }
    }
}

void ApplicationLauncher::initStatistic(IEnvironmentMediator& mediator) {
    LocalStore* store = host_->io().stores().open("tovik_uid");
    std::string uid;
    if (store != nullptr) {
        uid = store->get("statistic_uid").textOr("");
        if (uid.empty()) {
            // Made once per installation: the time of the first start and a random tail.
            uid = std::to_string(Clock::shared().unixMs()) +
                  std::to_string(static_cast<std::int64_t>(Random::shared().next() * 99999));
            store->set("statistic_uid", Value(uid));
            store->flush();
        }
    }
    mediator.initBaseTracking(Value::object({{"uid", uid}}));
    mediator.trackAPA(
        Value::object({{"uid", uid}, {"socialResponse", Value::object({{"locale", language_}, {"gender", "male"}})}}));
}

void ApplicationLauncher::fatal(const std::string& message) {
    // Nothing can start without this file: say which and why, and end the run.
    std::cout.flush();
    std::cerr << "tovik: " << message << std::endl;
    if (host_ != nullptr) {
        host_->io().flush();
    }
    std::fflush(nullptr);
    std::_Exit(1);
}

void ApplicationLauncher::step() {
    if (ComponentManager* components = Application::components()) {
        if (auto level = components->take(ComponentRegistry::SCENE)) {
            if (auto* controller = dynamic_cast<GamePrototypeController*>(level->controller())) {
                controller->advance(1.0 / 60);
            }
        }
    }
    if (system_) {
        if (GameController* game = system_->gameController()) {
            game->tick();
        }
    }
}

void ApplicationLauncher::stop() {
    ScreenUtil::setCurrentRenderer(nullptr);
    MailBoxDialog::setMailer({});
    MapLinks::setSyncSucceeded(nullptr);
    GameServices::setLocale(nullptr);
    localeTexts_.reset();
    GameServices::setDeviceReporter(nullptr);
    deviceReporter_.reset();
    ICrossPromoController::setCurrent(nullptr);
    CrossPromoDialog::setHttpClient(nullptr);
    AvatarLoader::setHttpClient(nullptr);
    if (links_) {
        CrossPromoDialog::setLinkOpener(nullptr);
        links_.reset();
    }
    if (online_) {
        online_->dispose();
        online_.reset();
    }
    for (const std::shared_ptr<Object>& controller :
         std::initializer_list<std::shared_ptr<Object>>{crossPromo_, promo_, purchases_, sendQueue_}) {
        if (controller) {
            controller->dispose();
        }
    }
    GameServices::setPurchaseFlags(nullptr);
    crossPromo_.reset();
    promo_.reset();
    purchases_.reset();
    sendQueue_.reset();
    mediator_.reset();
    if (system_) {
        system_->dispose();
        system_.reset();
    }
    GameContainer::release();
    if (application_) {
        application_->dispose();
        application_.reset();
    }
    if (pictures_) {
        pictures_->dispose();
        pictures_.reset();
    }
    if (owner_) {
        owner_->dispose();
    }
    GameServices::setWorld(nullptr);
    GameServices::setLocale(nullptr);
    AvatarLoader::setHttpClient(nullptr);
    Assets::resetInstance();
    current_ = nullptr;
}

} // namespace tovik
