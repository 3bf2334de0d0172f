/*
 * Checks a background's ident, then builds its full path and hands it to the generic asset
 * loading.
 */
#include "assets/content/GameSceneBackgroundAsset.h"

#include "assets/content/AssetList.h"
#include "assets/loading/LoaderManager.h"

namespace tovik {

GameSceneBackgroundAsset& GameSceneBackgroundAsset::load(std::string_view ident) {
    if (!AssetList::isPlainName(ident)) {
        // The failure goes through failLater, and the early return means no path is built.
        Asset::failLater("A background ident must be a plain file name, not \"" + std::string(ident) + "\"");
        return *this;
    }
    Asset::load(LoaderManager::remoteAssetFolderText() + AssetList::PATH_BG() + std::string(ident) +
                std::string(FILE_EXTENSION));
    return *this;
}

} // namespace tovik
