/*
 * Builds a description from a bare address and reads members as text, keeping a null or undefined
 * member apart from an empty one.
 */
#include "assets/loading/AssetInfo.h"

#include "platform/core/Loose.h"

namespace tovik {

AssetInfo AssetInfo::forAddress(std::string_view address) {
    return AssetInfo(Value::object({{"assetPath", Value(address)}, {"key", Value(address)}}));
}

std::optional<std::string> AssetInfo::text(std::string_view member) const {
    const Value& value = data_[member];
    if (value.isNullish()) {
        return std::nullopt;
    }
    return loose::toText(value);
}

} // namespace tovik
