#pragma once

#include "assets/loading/Asset.h"

namespace tovik {

/// One animation archive listed by the asset index; its content is the archive's (gunzipped) bytes, to be decoded
/// by whoever shows it.
class AnimAsset final : public Asset {
public:
    using Asset::Asset;

    [[nodiscard]] const Bytes& content() const { return rawBytes(); }
};

} // namespace tovik
