#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/loading/AssetInfo.h"
#include "assets/loading/Singleton.h"

namespace tovik {

class Asset;

/// Makes the asset of the right kind for a description of the asset index, by its type name.
class AssetFactory final : public Singleton<AssetFactory> {
public:
    /// The members of a sub-texture record of an atlas map.
    static constexpr const char* SUB_TEXTURE_KEY = "SubTexture";
    static constexpr const char* NAME_KEY = "name";

    using Maker = std::function<std::shared_ptr<Asset>(const AssetInfo&)>;

    /// Throws "Use static getter!" while one exists.
    AssetFactory();
    [[nodiscard]] static AssetFactory& current() { return instanceOf(); }

    /// A new, unloaded asset for the description. Throws "AssetFactory: ERROR! Asset type '<type>' does not
    /// registered!" for a type without a kind ('null' when the description has none).
    [[nodiscard]] std::shared_ptr<Asset> createAssetByData(const AssetInfo& info) const;
    /// Registers the four kinds (again).
    void initAssetTypes();

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

} // namespace tovik
