#include <iostream>

#include "app/Game.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"

int main(int argc, char** argv) {
    using namespace tovik;
    DeviceOptions options;
    if (const auto exit = parseDeviceOptions(argc, argv, options)) {
        return *exit;
    }
    Host::Setup setup;
    setup.options = options;
    setup.clock = std::make_shared<SystemClock>();
    // Chance differs from run to run: the seed comes from the time.
    setup.seed = static_cast<std::uint64_t>(setup.clock->unixMs()) * 0x9E3779B97F4A7C15ULL;
    try {
        Host host(std::move(setup), makeGame());
        // A deployment's keys (the store's, the analytics', the social network's) replace the packaged empty ones.
        ApplicationProperties::applyDeploymentSettings(host.device().settings().entries());
        host.run();
    } catch (const StartupError& e) {
        std::cerr << "tovik: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
