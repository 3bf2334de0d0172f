#pragma once

#include "assets/loading/Asset.h"

namespace tovik {

/// An atlas picture listed by the asset index. It holds only the raw bytes; its content stays empty. It must be made
/// with a description.
class PNGAtlasAsset final : public Asset {
public:
    /// Throws an argument error without a description.
    explicit PNGAtlasAsset(std::optional<AssetInfo> info);
};

} // namespace tovik
