#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/NetworkType.h"
#include "shell/components/AbstractComponent.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik {

class BackgroundWriter;
class BoosterPrototype;
class HttpClient;
class IShellAnalytics;

/// What the launcher hands the root controller besides the world: where the game's files lie, the analytics, the
/// screens of the layers above, and where a fault that stops the start goes.
struct ShellServices {
    /// Reports a fault that leaves the game nothing to start with ("FILE: fault") and ends the run.
    using Fatal = std::function<void(const std::string& message)>;

    std::filesystem::path applicationDirectory;
    std::filesystem::path storageDirectory;
    BackgroundWriter* writer = nullptr;
    /// Fetches the game server's requests; none leaves the game without a server client (and its time base).
    HttpClient* http = nullptr;
    /// The device's network type, which the server client's network test asks; none means no network.
    std::function<NetworkType()> network;
    std::shared_ptr<IShellAnalytics> analytics;
    /// The screen components of the layers above ("map", "mapInterface", "gamePrototype").
    std::vector<ComponentRegistration> components;
    /// Shows the offer of a booster pack; its buy button calls `buy` once the player can pay for the pack.
    std::function<void(const BoosterPrototype& booster, std::function<void(const BoosterPrototype&)> buy)>
        offerBoosterPack;
    /// The layout views of the layers above (the friend grid and its cells); the shell adds its own.
    NeighbourViewTypes views;
    /// The device's language, such as "en_US".
    std::string locale = "en_US";
    Fatal fatal;
};

} // namespace tovik
