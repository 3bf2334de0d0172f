#include "assets/loading/LoaderManager.h"

#include <algorithm>

#include "assets/loading/Asset.h"

namespace tovik {

void LoaderManager::hold(std::shared_ptr<Asset> asset) {
    if (std::find(pending_.begin(), pending_.end(), asset) == pending_.end()) {
        pending_.push_back(std::move(asset));
    }
}

void LoaderManager::release(const Asset* asset) {
    const auto at =
        std::find_if(pending_.begin(), pending_.end(), [asset](const auto& held) { return held.get() == asset; });
    if (at != pending_.end()) {
        // Dropped after the erase, so that a dying asset finds the list whole.
        const std::shared_ptr<Asset> gone = std::move(*at);
        pending_.erase(at);
    }
}

} // namespace tovik
