#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/loading/Singleton.h"

namespace tovik {

class Asset;

/// The remote asset folder, put with no separator in front of the relative paths of remote content (level files,
/// backgrounds, streamed sounds, the layout data), and the keeper of the loads in flight: an asset that is loading
/// lives on here until it is ready, has failed or is unloaded, so that a caller may start a load and forget it.
class LoaderManager final : public Singleton<LoaderManager> {
public:
    /// Throws "Use static getter!" while one exists.
    LoaderManager() : Singleton("Use static getter!") {}

    [[nodiscard]] static LoaderManager& current() { return instanceOf(); }

    /// Stores the root file's "asset_url".
    void initialize(std::string folder) { remoteAssetFolder_ = std::move(folder); }
    /// None until `initialize`.
    [[nodiscard]] static const std::optional<std::string>& remoteAssetFolder() { return current().remoteAssetFolder_; }
    /// The folder's text, or "" before `initialize`.
    [[nodiscard]] static std::string remoteAssetFolderText() { return remoteAssetFolder().value_or(""); }

    void hold(std::shared_ptr<Asset> asset);
    void release(const Asset* asset);
    /// The loads in flight.
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

private:
    std::optional<std::string> remoteAssetFolder_;
    std::vector<std::shared_ptr<Asset>> pending_;
};

} // namespace tovik
