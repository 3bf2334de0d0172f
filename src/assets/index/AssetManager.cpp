/*
 * Builds a lookup table of assets from a loaded index. `initialize` empties the table and starts
 * the load; the index's ready event then runs `onIndexReady`, which fills the table that
 * `assetByKey` searches. Until that event lookups find nothing.
 */
#include "assets/index/AssetManager.h"

#include "assets/index/AssetFactory.h"
#include "assets/index/IndexFileAsset.h"
#include "assets/loading/AssetEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

void AssetManager::initialize(const std::string& indexAddress, double assetScale) {
    assetScale_ = assetScale;
    table_.clear();
    // Disposing of the earlier index detaches its loader, so a late reply to an old request cannot
    // fill the new table.
    if (index_) {
        index_->dispose();
    }
    index_ = make<IndexFileAsset>();
    index_->addEventListenerChain(AssetEvent::ASSET_PREPARED, this, &AssetManager::onIndexReady).load(indexAddress);
}

std::shared_ptr<Texture> AssetManager::getTextureByKey(std::string_view) const {
    return nullptr;
}

std::shared_ptr<Asset> AssetManager::assetByKey(std::string_view key) const {
    const auto found = table_.find(key);
    return found != table_.end() ? found->second : nullptr;
}

void AssetManager::onIndexReady(Event&) {
    const AssetFactory& factory = AssetFactory::current();
    for (const auto& [key, info] : index_->dataList()) {
        std::shared_ptr<Asset> asset = factory.createAssetByData(info);
        table_[key] = asset;
        const Value& map = info.atlasMap();
        // A map name that the index could not resolve is still text here; such an asset is found
        // by its key only.
        if (!map.isObject() && !map.isArray()) {
            continue;
        }
        const auto alias = [&](const Value& record) {
            const Value& subTexture = record[AssetFactory::SUB_TEXTURE_KEY];
            if (subTexture.isNullish()) {
                log::debug("AssetManager: WARNING! Can't find SubTexture info");
                return;
            }
            // Stores the same shared asset under a further name: entry "ui" with sub-texture
            // "gui/thumb" gives one asset two names. A name already in the table is overwritten,
            // so the last one wins.
            table_[loose::toText(subTexture[AssetFactory::NAME_KEY])] = asset;
        };
        if (map.isArray()) {
            for (const Value& record : map.items()) {
                alias(record);
            }
        } else {
            for (const auto& member : map.members()) {
                alias(member.second);
            }
        }
    }
}

void AssetManager::dispose() {
    if (index_) {
        index_->dispose();
    }
    table_.clear();
    Object::dispose();
}

} // namespace tovik
