#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace tovik {

class Texture;

/// Texture lookups in the start-up store, named after the domain of their callers. None builds or changes the name
/// it is given, none loads anything, and a name that the store lacks gives none.
class ResourceManager final {
public:
    ResourceManager() = delete;

    /// Play-field textures ("bubbles/snowflake").
    [[nodiscard]] static std::shared_ptr<Texture> getPrototypeTexture(std::string_view name);
    /// Interface textures ("gui/thumb").
    [[nodiscard]] static std::shared_ptr<Texture> getUiTexture(std::string_view name);
    [[nodiscard]] static std::shared_ptr<Texture> getInterfaceTexture(std::string_view name);
    /// The frames of a frame animation ("explosions/puff"), in name order; empty when none has the prefix.
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> getProrotypeAnimationTextures(std::string_view prefix);
    /// "bubble_1" or "bubble_2".
    [[nodiscard]] static std::shared_ptr<Texture> getParticleTexture(std::string_view key);
};

} // namespace tovik
