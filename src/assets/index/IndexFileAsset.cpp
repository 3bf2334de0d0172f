/*
 * Turns the parsed index into a list of asset descriptions in which map names are replaced by the
 * maps they stand for. The base class calls `parseJSON` before it reports the asset ready, so
 * listeners find the list complete.
 */
#include "assets/index/IndexFileAsset.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tovik {

IndexFileAsset::IndexFileAsset(std::optional<AssetInfo> info) : JSONAsset(std::move(info)) {
    gzipped();
}

// The pointer goes into `dataList_`, so it holds only until the index is parsed again or unloaded.
const AssetInfo* IndexFileAsset::find(std::string_view key) const {
    const auto at = std::find_if(dataList_.begin(), dataList_.end(), [key](const auto& e) { return e.first == key; });
    return at != dataList_.end() ? &at->second : nullptr;
}

void IndexFileAsset::parseJSON() {
    dataList_.clear();
    maps_.clear();
    // The maps are collected first because the entries below refer to them by name.
    const Value& maps = content()["atlas_maps"];
    if (maps.isObject()) {
        for (const auto& [name, map] : maps.members()) {
            maps_[name] = map;
        }
    }
    const Value& list = content()["asset_list"];
    if (!list.isArray()) {
        return;
    }
    for (const Value& entry : list.items()) {
        AssetInfo info(entry);
        const Value& mapName = info.atlasMap();
        // Only a text is a link; a map written out in the entry stays as it is. An entry whose
        // link leads nowhere is kept, with the text still in place.
        if (const std::string* name = mapName.text()) {
            const auto map = maps_.find(*name);
            if (map == maps_.end() || map->second.isNullish() || map->second.empty()) {
                log::debug("WARNING! Asset '{}' has link to a map '{}', but the map does not described!",
                           info.key().value_or("null"), *name);
            } else {
                info.setAtlasMap(map->second);
            }
        }
        // Entries without a key all count as "null", so the last of them remains. A repeated key
        // is replaced in its old place: a, b, a gives the third entry, then b.
        const std::string key = info.key().value_or("null");
        const auto known =
            std::find_if(dataList_.begin(), dataList_.end(), [&key](const auto& e) { return e.first == key; });
        if (known != dataList_.end()) {
            known->second = std::move(info);
        } else {
            dataList_.emplace_back(key, std::move(info));
        }
    }
}

void IndexFileAsset::releaseContent() {
    dataList_.clear();
    maps_.clear();
    JSONAsset::releaseContent();
}

} // namespace tovik
