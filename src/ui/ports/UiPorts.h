#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/render/Texture.h"

namespace tovik {

/// Where the layout views take their textures from: the asset store answers by the layout's texture key.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;
    /// The texture of that name, or none.
    [[nodiscard]] virtual std::shared_ptr<Texture> getTextureByKey(std::string_view key) const = 0;
};

/// How the layout views translate their texts: a key "branch::key", with the arguments for plurals and placeholders.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    [[nodiscard]] virtual std::string translate(std::string_view key, const std::vector<Value>& args) = 0;
};

/// How buttons play the sounds of their states, by the sound table's key.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void playByKey(std::string_view key, int repeat = 1) = 0;
};

} // namespace tovik
