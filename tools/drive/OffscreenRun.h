#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "platform/core/Clock.h"
#include "platform/device/Host.h"

namespace tovik {

class Driver;

/// What the driver and the monkey run the game on: no window to see and no sound to hear, whatever the machine has,
/// a clock that only the run moves, the seed, a Wi-Fi network, and a fresh storage folder unless the options name
/// one.
class OffscreenRun {
public:
    /// `name` begins the scratch folder's name; `unixStartMs` is the wall clock at start.
    OffscreenRun(DeviceOptions options, const std::string& name, std::int64_t unixStartMs, std::uint64_t seed);

    /// The host's setup; taken once, for the host.
    [[nodiscard]] Host::Setup takeSetup() { return std::move(setup_); }
    [[nodiscard]] ManualClock& clock() { return *clock_; }

private:
    std::unique_ptr<ScratchFolder> scratch_;
    std::shared_ptr<ManualClock> clock_;
    Host::Setup setup_;
};

/// Every command of the driver: the platform's and the game's, and `play`, whose bot turns its ties by `seed`.
void addDriverCommands(Driver& driver, std::uint64_t seed);

} // namespace tovik
