/*
 * Loads a level document by file name after the same plain-name check that backgrounds use.
 */
#include "assets/content/LevelDataAsset.h"

#include "assets/content/AssetList.h"
#include "assets/loading/LoaderManager.h"

namespace tovik {

LevelDataAsset::LevelDataAsset(std::optional<AssetInfo> info) : XMLAsset(std::move(info)) {
    useCb();
}

LevelDataAsset& LevelDataAsset::load(std::string_view fileName) {
    if (!AssetList::isPlainName(fileName)) {
        Asset::failLater("A level file name must be a plain file name, not \"" + std::string(fileName) + "\"");
        return *this;
    }
    // No extension is added, so the name must bring its own: with the default folder, "001.xml"
    // ends the path as "/data/levels/001.xml".
    Asset::load(LoaderManager::remoteAssetFolderText() + AssetList::PATH_LEVEL_INFO() + std::string(fileName));
    return *this;
}

} // namespace tovik
