/*
 * Prepares the setup of a host that needs no screen, and gathers the command groups on one driver.
 */
#include "OffscreenRun.h"

#include <stdlib.h>

#include "BankCommands.h"
#include "DialogCommands.h"
#include "Driver.h"
#include "FieldCommands.h"
#include "GameCommands.h"
#include "MailCommands.h"
#include "MapCommands.h"
#include "SocialCommands.h"

namespace tovik {

/// `play`, the bot's shots; the seed turns its ties.
void addPlayCommand(Driver& driver, std::uint64_t seed);

OffscreenRun::OffscreenRun(DeviceOptions options, const std::string& name, std::int64_t unixStartMs, std::uint64_t seed)
    : clock_(std::make_shared<ManualClock>(unixStartMs)) {
    // Replaces a value already set, and has to come before SDL starts its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (options.storage.empty()) {
        scratch_ = std::make_unique<ScratchFolder>(name);
        options.storage = scratch_->path();
    }
    setup_.options = std::move(options);
    // The clock is shared, so clock() still moves the host's time after takeSetup() has moved the
    // setup out.
    setup_.clock = clock_;
    setup_.seed = seed;
    setup_.network = NetworkType::Wifi;
    setup_.silent = true;
}

void addDriverCommands(Driver& driver, std::uint64_t seed) {
    addPlatformCommands(driver);
    addGameCommands(driver);
    addDialogCommands(driver);
    addFieldCommands(driver);
    addMapCommands(driver);
    addBankCommands(driver);
    addSocialCommands(driver);
    addMailCommands(driver);
    addPlayCommand(driver, seed);
}

} // namespace tovik
