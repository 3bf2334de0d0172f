#include "app/Game.h"

#include "app/PlatformTestScene.h"

namespace tovik {

std::unique_ptr<HostedGame> makeGame() {
    // Until the game's own launcher stands here, the platform shows its test scene.
    return std::make_unique<PlatformTestScene>();
}

} // namespace tovik
