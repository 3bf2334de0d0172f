#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/HostedGame.h"

namespace tovik {

class Application;
class BaseEnvironmentMediator;
class Device;
class CrossPromoController;
class DesktopLinkOpener;
class MobileStatisticPreprocessor;
class PromoController;
class PurchaseControllerAndroid;
struct OnlineServices;
class JSONAsset;
class EventDispatcher;
class IEnvironmentMediator;
class IDeviceReporter;
class ILocaleTexts;
class StartScreenBackground;
class SystemController;
class UserData;
class Value;
class WorldData;

/// The game as the platform runs it: the first half of the start. It shows the start-up pictures, picks the
/// language, reads the root file, starts the display root and the start-up assets, and then hands the start to the
/// root controller. A root, layout, locale, configuration or start-up file that is missing or damaged ends the run
/// with one line on standard error naming the file and the fault, and a non-zero exit.
class ApplicationLauncher final : public HostedGame {
public:
    static constexpr const char* ROOT_FILE = "root.json";

    ApplicationLauncher();
    ~ApplicationLauncher() override;

    /// Reads the start-up pictures and the start-up files and decodes them on the workers while the window is made.
    void prepare(const std::filesystem::path& applicationDirectory) override;
    void start(Host& host) override;
    void step() override;
    void uncaughtError(const std::string& message) override;
    void stop() override;

    /// The first of the device's languages as one of the game's locales; "en_US" when none fits.
    [[nodiscard]] static std::string languageOf(const std::vector<std::string>& preferred);
    /// The root file's fault, or "" when it holds the four required keys.
    [[nodiscard]] static std::string checkRootFile(const Value& root);
    /// The running launcher, or none.
    [[nodiscard]] static ApplicationLauncher* current() { return current_; }
    [[nodiscard]] Host* host() const { return host_; }
    [[nodiscard]] SystemController* system() const { return system_.get(); }

private:
    void parseRootFile(const Value& root);
    void applyDeployment(const std::string& rootServer);
    void assetsLoaded();
    void fatal(const std::string& message);
    /// The analytics user id of this installation, made at its first start.
    void initStatistic(IEnvironmentMediator& mediator);
    void layOut();
    /// The store, the send queue, the promotions and the social side, over the device's settings.
    void bindOnline();
    /// The mail and friends controllers of the player, made when the game controller has put the player in.
    void startMail(const std::shared_ptr<UserData>& player);
    void saveUser() const;
    /// The device's life cycle: sound and the analytics heartbeat pause with the game; no exit while the account's
    /// progress is on its way to the server.
    void followDevice(Device& device);
    /// After a successful synchronisation that the player asked for: the account's id goes to analytics.
    void onSyncSucceeded();

    static ApplicationLauncher* current_;
    Host* host_ = nullptr;
    std::string language_ = "en_US";
    std::shared_ptr<EventDispatcher> owner_;
    /// The page requests were running when the player went away.
    bool pageViewsPaused_ = false;
    std::shared_ptr<StartScreenBackground> pictures_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<JSONAsset> rootFile_;
    std::shared_ptr<WorldData> world_;
    std::shared_ptr<SystemController> system_;
    /// Analytics and the error report; none before the root controller exists.
    std::shared_ptr<BaseEnvironmentMediator> mediator_;
    std::shared_ptr<PurchaseControllerAndroid> purchases_;
    std::shared_ptr<MobileStatisticPreprocessor> sendQueue_;
    std::shared_ptr<PromoController> promo_;
    std::shared_ptr<CrossPromoController> crossPromo_;
    std::unique_ptr<OnlineServices> online_;
    std::unique_ptr<DesktopLinkOpener> links_;
    /// The model's texts; the model holds them weakly.
    std::shared_ptr<ILocaleTexts> localeTexts_;
    std::shared_ptr<IDeviceReporter> deviceReporter_;
};

} // namespace tovik
