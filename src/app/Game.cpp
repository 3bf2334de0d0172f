/*
 * Supplies the host with its game, a new ApplicationLauncher on each call, owned by the caller.
 */
#include "app/Game.h"

#include "app/ApplicationLauncher.h"

namespace tovik {

std::unique_ptr<HostedGame> makeGame() {
    return std::make_unique<ApplicationLauncher>();
}

} // namespace tovik
