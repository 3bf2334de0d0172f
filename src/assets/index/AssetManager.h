#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/loading/Singleton.h"
#include "platform/core/Object.h"

namespace tovik {

class Asset;
class Event;
class IndexFileAsset;
class Texture;

/// The asset index's table and the asset scale. `initialize` fetches the index and, once it is in, makes one
/// unloaded asset per entry, found in the table by its key and by every sub-texture name of its atlas map. The scale
/// given with the index is the default scale of texture resources.
class AssetManager final : public Object, public Singleton<AssetManager> {
public:
    /// Throws "Use static getter!" while one exists.
    AssetManager() : Singleton("Use static getter!") {}
    [[nodiscard]] static AssetManager& current() { return instanceOf(); }

    /// Stores the scale and loads the index from the address as it stands (no remote folder, no cache breaker). An
    /// entry of a type without a kind stops the table's build with the factory's error, reported as uncaught.
    void initialize(const std::string& indexAddress, double assetScale);
    /// 1 until `initialize`.
    [[nodiscard]] double assetScale() const { return assetScale_; }
    /// Nothing reads textures through the index: always none.
    [[nodiscard]] std::shared_ptr<Texture> getTextureByKey(std::string_view key) const;

    /// The asset of a key or sub-texture name, or none.
    [[nodiscard]] std::shared_ptr<Asset> assetByKey(std::string_view key) const;
    [[nodiscard]] std::size_t tableSize() const { return table_.size(); }
    [[nodiscard]] const std::shared_ptr<IndexFileAsset>& indexFile() const { return index_; }

    void dispose() override;

private:
    void onIndexReady(Event& event);

    double assetScale_ = 1;
    std::shared_ptr<IndexFileAsset> index_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> table_;
};

} // namespace tovik
