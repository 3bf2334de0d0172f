#pragma once

#include "assets/getters/IAssetManager.h"
#include "assets/loading/Singleton.h"

namespace tovik {

/// Answers the layout framework's texture port from the start-up store.
class UIAssetManagerAdapter final : public IAssetManager, public Singleton<UIAssetManagerAdapter> {
public:
    /// Throws "Use inst method!" while one exists.
    UIAssetManagerAdapter() : Singleton("Use inst method!") {}
    [[nodiscard]] static UIAssetManagerAdapter& current() { return instanceOf(); }

    [[nodiscard]] std::shared_ptr<Texture> getTextureByKey(std::string_view key) const override;
};

} // namespace tovik
