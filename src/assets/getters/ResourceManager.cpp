/*
 * Forwards texture lookups to the start-up store, both for game code and for the layout
 * framework's adapter. Three of the getters and the adapter make the same store call, so equal
 * names give the same answer through each.
 */
#include "assets/getters/ResourceManager.h"

#include "assets/getters/UIAssetManagerAdapter.h"
#include "assets/store/Assets.h"

namespace tovik {

std::shared_ptr<Texture> ResourceManager::getPrototypeTexture(std::string_view name) {
    return Assets::instance().getTexture(name);
}

std::shared_ptr<Texture> ResourceManager::getUiTexture(std::string_view name) {
    return Assets::instance().getTexture(name);
}

std::shared_ptr<Texture> ResourceManager::getInterfaceTexture(std::string_view name) {
    return Assets::instance().getTexture(name);
}

std::vector<std::shared_ptr<Texture>> ResourceManager::getProrotypeAnimationTextures(std::string_view prefix) {
    return Assets::instance().getTextures(prefix);
}

std::shared_ptr<Texture> ResourceManager::getParticleTexture(std::string_view key) {
    // Particle textures come from their own lookup, not from getTexture.
    return Assets::instance().particlesTexturesHASH(key);
}

std::shared_ptr<Texture> UIAssetManagerAdapter::getTextureByKey(std::string_view key) const {
    return Assets::instance().getTexture(key);
}

} // namespace tovik
