#pragma once

#include <memory>

#include "platform/device/HostedGame.h"

namespace tovik {

/// The game that `tovik` and the test driver run.
[[nodiscard]] std::unique_ptr<HostedGame> makeGame();

} // namespace tovik
