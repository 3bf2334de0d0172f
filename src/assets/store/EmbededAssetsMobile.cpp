/*
 * Passes requests for the start-up pictures to the shared Assets store, which must exist by then
 * and keeps the textures until they are released.
 */
#include "assets/store/EmbededAssetsMobile.h"

#include "assets/store/Assets.h"

namespace tovik {

std::shared_ptr<Texture> EmbededAssetsMobile::startupBgVertical() {
    return Assets::instance().embeddedTexture(STARTUP_BG_VERTICAL);
}

std::shared_ptr<Texture> EmbededAssetsMobile::startupBgHorizontal() {
    return Assets::instance().embeddedTexture(STARTUP_BG_HORIZONTAL);
}

std::shared_ptr<Texture> EmbededAssetsMobile::startupLogo() {
    return Assets::instance().embeddedTexture(STARTUP_LOGO);
}

} // namespace tovik
