#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/server/EnvironmentData.h"

namespace tovik {

class IEnvironmentMediator;

/// What a host may call on the game before and while it runs: its settings, its gateway to analytics and the social
/// network, and a picture of the stage. The launcher implements it.
class IGameModule {
public:
    /// The stage as pixels: rows from the top, four bytes (red, green, blue, alpha) a pixel, opaque.
    struct StageShot {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    virtual ~IGameModule() = default;
    virtual void setEnvironmentData(const EnvironmentData& data) = 0;
    virtual void setEnvironmentMediator(std::shared_ptr<IEnvironmentMediator> mediator) = 0;
    [[nodiscard]] virtual StageShot getScreenShot() = 0;
};

} // namespace tovik
