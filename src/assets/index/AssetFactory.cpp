/*
 * Maps type names to maker functions and uses them to build assets from index descriptions. The
 * constructor fills the table, so the factory is ready once it exists.
 */
#include "assets/index/AssetFactory.h"

#include "assets/index/AssetType.h"
#include "assets/kinds/AnimAsset.h"
#include "assets/kinds/AnimBundleAsset.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/kinds/PNGAtlasAsset.h"

namespace tovik {

namespace {
template <class Kind>
AssetFactory::Maker maker() {
    // Captures nothing; the kind is fixed by the template argument, and one maker can serve many
    // descriptions.
    return [](const AssetInfo& info) -> std::shared_ptr<Asset> { return make<Kind>(info); };
}
} // namespace

AssetFactory::AssetFactory() : Singleton("Use static getter!") {
    initAssetTypes();
}

void AssetFactory::initAssetTypes() {
    // Assigning by key makes a repeated call replace the entries instead of doubling them.
    makers_[AssetType::JSON] = maker<JSONAsset>();
    makers_[AssetType::PNG_ATLAS] = maker<PNGAtlasAsset>();
    makers_[AssetType::ANIM] = maker<AnimAsset>();
    makers_[AssetType::ANIM_BUNDLE] = maker<AnimBundleAsset>();
}

std::shared_ptr<Asset> AssetFactory::createAssetByData(const AssetInfo& info) const {
    const std::optional<std::string> type = info.type();
    // A description without a type takes the same path as an unknown one, so a single check covers
    // both.
    const auto found = type ? makers_.find(*type) : makers_.end();
    if (found == makers_.end()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           "AssetFactory: ERROR! Asset type '" + type.value_or("null") + "' does not registered!");
    }
    return found->second(info);
}

} // namespace tovik
