#pragma once

namespace tovik {

/// The type names of the asset index. The first four have a kind in the asset factory.
struct AssetType {
    static constexpr const char* JSON = "json";
    static constexpr const char* PNG_ATLAS = "png_atlas";
    static constexpr const char* ANIM = "anim";
    static constexpr const char* ANIM_BUNDLE = "anim_bundle";
    static constexpr const char* GZIP = "gz";
    static constexpr const char* UNKNOWN = "";
};

} // namespace tovik
