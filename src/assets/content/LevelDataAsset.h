#pragma once

#include <string_view>

#include "assets/kinds/XMLAsset.h"

namespace tovik {

/// One level file, an XML document loaded from the levels folder behind the remote asset folder, with the cache
/// breaker. A file name that is not a plain file name is refused: the asset fails without a request.
class LevelDataAsset final : public XMLAsset {
public:
    explicit LevelDataAsset(std::optional<AssetInfo> info = std::nullopt);

    /// Loads the remote asset folder, the levels path and the file name ("001.xml") joined as text.
    LevelDataAsset& load(std::string_view fileName);
};

} // namespace tovik
