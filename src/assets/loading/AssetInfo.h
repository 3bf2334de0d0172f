#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// The description of one asset: a thin reader over a plain object, as the asset index lists them. Every getter reads
/// the object at the time of the call; a missing member reads as nothing.
class AssetInfo {
public:
    AssetInfo() = default;
    explicit AssetInfo(Value data) : data_(std::move(data)) {}
    /// A description made on the spot for one address, which is also its key.
    [[nodiscard]] static AssetInfo forAddress(std::string_view address);

    [[nodiscard]] std::optional<std::string> key() const { return text("key"); }
    [[nodiscard]] std::optional<std::string> type() const { return text("type"); }
    /// Size as text; nothing uses it.
    [[nodiscard]] std::optional<std::string> size() const { return text("size"); }
    [[nodiscard]] std::optional<std::string> assetPath() const { return text("assetPath"); }
    /// The name of an atlas map, or the map itself once the index has resolved it.
    [[nodiscard]] const Value& atlasMap() const { return data_["atlas_map"]; }
    void setAtlasMap(Value map) { data_["atlas_map"] = std::move(map); }
    [[nodiscard]] std::string hash() const { return {}; }

    [[nodiscard]] const Value& data() const { return data_; }

private:
    [[nodiscard]] std::optional<std::string> text(std::string_view member) const;
    Value data_;
};

} // namespace tovik
