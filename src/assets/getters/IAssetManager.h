#pragma once

#include <memory>
#include <string_view>

namespace tovik {

class Texture;

/// The layout framework's way to its textures: by the layout's texture key.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;
    /// The texture of that name, or none.
    [[nodiscard]] virtual std::shared_ptr<Texture> getTextureByKey(std::string_view key) const = 0;
};

} // namespace tovik
