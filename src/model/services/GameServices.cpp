/*
 * Lets the data model reach the running game's objects through one process-wide set of weak links.
 * A setter only points a link at its object, so somebody else must keep an owning pointer. Each
 * reader locks its link at the time of the call and falls back when the object was never set or
 * has since been destroyed.
 */
#include "model/services/GameServices.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

struct Links {
    std::weak_ptr<WorldData> world;
    std::weak_ptr<const IServerClock> clock;
    std::weak_ptr<const IPurchaseFlags> purchases;
    std::weak_ptr<const ILocaleTexts> locale;
    std::weak_ptr<const IDeviceReporter> device;
};

Links& links() {
    static Links state;
    return state;
}

} // namespace

// The temporary owner ends with this statement, so the pointer is good only while someone else
// still owns the world; look it up again rather than keeping it.
WorldData* GameServices::world() {
    return links().world.lock().get();
}

void GameServices::setWorld(const std::shared_ptr<WorldData>& world) {
    links().world = world;
}

double GameServices::serverTime() {
    // The locked pointer keeps the clock alive for the length of the call.
    if (const auto clock = links().clock.lock()) {
        return clock->serverTime();
    }
    return static_cast<double>(Clock::shared().unixMs());
}

void GameServices::setServerClock(const std::shared_ptr<const IServerClock>& clock) {
    links().clock = clock;
}

bool GameServices::needSalePack() {
    const auto flags = links().purchases.lock();
    return flags && flags->NEED_SALE_PACK();
}

void GameServices::setPurchaseFlags(const std::shared_ptr<const IPurchaseFlags>& flags) {
    links().purchases = flags;
}

std::string GameServices::localeIdent() {
    const auto locale = links().locale.lock();
    return locale ? locale->localeIdent() : std::string();
}

std::string GameServices::translate(std::string_view branch, std::string_view key) {
    if (const auto locale = links().locale.lock()) {
        return locale->translate(branch, key);
    }
    log::warn("No texts yet for '{}::{}'", branch, key);
    return {};
}

void GameServices::setLocale(const std::shared_ptr<const ILocaleTexts>& locale) {
    links().locale = locale;
}

DeviceReport GameServices::deviceReport() {
    const auto device = links().device.lock();
    return device ? device->deviceReport() : DeviceReport{};
}

void GameServices::setDeviceReporter(const std::shared_ptr<const IDeviceReporter>& reporter) {
    links().device = reporter;
}

// The objects behind the links live on with their owners.
void GameServices::reset() {
    links() = Links{};
}

} // namespace tovik
