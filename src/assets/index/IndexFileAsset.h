#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/kinds/JSONAsset.h"
#include "assets/loading/AssetInfo.h"

namespace tovik {

/// The asset index: a gzipped JSON object whose "asset_list" describes assets by key and whose "atlas_maps" name
/// the sub-textures that stand for an asset. It is gunzipped whatever its first byte.
///
///     {"atlas_maps": {"ui_map": [{"SubTexture": {"name": "gui/thumb"}}, ...]},
///      "asset_list": [{"key": "ui", "type": "png_atlas", "size": 1024, "assetPath": "img/ui.png",
///                      "atlas_map": "ui_map"}, ...]}
///
/// Both members are optional. A map is an object or an array of sub-texture records. A later entry with the same key
/// replaces an earlier one.
class IndexFileAsset final : public JSONAsset {
public:
    explicit IndexFileAsset(std::optional<AssetInfo> info = std::nullopt);

    /// The descriptions by key, in the order of their first entry.
    [[nodiscard]] const std::vector<std::pair<std::string, AssetInfo>>& dataList() const { return dataList_; }
    [[nodiscard]] const AssetInfo* find(std::string_view key) const;

protected:
    void parseJSON() override;
    void releaseContent() override;

private:
    std::vector<std::pair<std::string, AssetInfo>> dataList_;
    std::map<std::string, Value, std::less<>> maps_;
};

} // namespace tovik
