/*
 * Refuses construction without a description; the rest is the base's behaviour.
 */
#include "assets/kinds/PNGAtlasAsset.h"

#include "platform/core/Errors.h"

namespace tovik {

PNGAtlasAsset::PNGAtlasAsset(std::optional<AssetInfo> info) : Asset(std::move(info)) {
    // The parameter hides the method of the same name, hence `this->`.
    if (!this->info()) {
        throw ArgumentError(2007, "PNGAtlasAsset needs a description");
    }
}

} // namespace tovik
