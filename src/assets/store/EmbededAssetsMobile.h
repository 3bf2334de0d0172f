#pragma once

#include <memory>
#include <string_view>

namespace tovik {

class Texture;

/// The three pictures of the start-up screen, embedded so that they show before anything has loaded.
class EmbededAssetsMobile final {
public:
    EmbededAssetsMobile() = delete;

    static constexpr std::string_view STARTUP_BG_VERTICAL = "startupBgVertical";
    static constexpr std::string_view STARTUP_BG_HORIZONTAL = "startupBgHorizontal";
    static constexpr std::string_view STARTUP_LOGO = "startupLogo";

    /// Portrait and landscape backdrops and the logo; none, logged, when a file is missing or damaged.
    [[nodiscard]] static std::shared_ptr<Texture> startupBgVertical();
    [[nodiscard]] static std::shared_ptr<Texture> startupBgHorizontal();
    [[nodiscard]] static std::shared_ptr<Texture> startupLogo();
};

} // namespace tovik
