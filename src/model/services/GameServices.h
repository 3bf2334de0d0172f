#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tovik {

class WorldData;

/// The game server's clock: milliseconds since 1970, read afresh at every use.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    [[nodiscard]] virtual double serverTime() const = 0;
};

/// What the model asks of the store purchase controller.
class IPurchaseFlags {
public:
    virtual ~IPurchaseFlags() = default;
    /// Whether the sale pack may be offered; fixed when the controller is built.
    [[nodiscard]] virtual bool NEED_SALE_PACK() const = 0;
};

/// What the model asks of the current localization.
class ILocaleTexts {
public:
    virtual ~ILocaleTexts() = default;
    /// Such as "en_US".
    [[nodiscard]] virtual std::string localeIdent() const = 0;
    [[nodiscard]] virtual std::string translate(std::string_view branch, std::string_view key) const = 0;
};

/// What the device and the runtime report; written with the player's state for information only.
struct DeviceReport {
    bool avHardwareDisable = true;
    std::string cpuArchitecture;
    bool hasStreamingAudio = false;
    std::string manufacturer;
    std::string maxLevelIDC;
    std::string os;
    std::string playerType;
    double screenResolutionX = 0;
    double screenResolutionY = 0;
    bool supports32BitProcesses = false;
    bool supports64BitProcesses = false;
    std::string version;
};

class IDeviceReporter {
public:
    virtual ~IDeviceReporter() = default;
    [[nodiscard]] virtual DeviceReport deviceReport() const = 0;
};

/// The running game as the data model reaches it: the world of the system controller, the game server's clock, the
/// purchase controller's flag, the localization and the device report. The application installs each once the object
/// behind it exists; the links do not own. Until then each lookup falls back as its reader says.
class GameServices final {
public:
    GameServices() = delete;

    /// The world of the running game, or none.
    [[nodiscard]] static WorldData* world();
    static void setWorld(const std::shared_ptr<WorldData>& world);

    /// The game server's time; the device clock while no server client is installed.
    [[nodiscard]] static double serverTime();
    static void setServerClock(const std::shared_ptr<const IServerClock>& clock);

    /// False while no purchase controller is installed.
    [[nodiscard]] static bool needSalePack();
    static void setPurchaseFlags(const std::shared_ptr<const IPurchaseFlags>& flags);

    /// The empty text while no localization is installed.
    [[nodiscard]] static std::string localeIdent();
    /// The empty text, with a warning, while no localization is installed.
    [[nodiscard]] static std::string translate(std::string_view branch, std::string_view key);
    static void setLocale(const std::shared_ptr<const ILocaleTexts>& locale);

    /// The defaults of `DeviceReport` while no reporter is installed.
    [[nodiscard]] static DeviceReport deviceReport();
    static void setDeviceReporter(const std::shared_ptr<const IDeviceReporter>& reporter);

    /// Forgets every link (for tests).
    static void reset();
};

} // namespace tovik
