#pragma once

#include <string>

#include "platform/display/Geometry.h"
#include "ui/data/UIData.h"

namespace tovik {

/// An image element's record: the texture key besides the general keys.
class UIImageData : public UIComponentData {
public:
    explicit UIImageData(const Value& description)
        : UIComponentData(description), assetKey(properties.readString("asset_key", "")) {}
    std::string assetKey;
};

/// The centre cell of a nine-slice texture, from the first four numbers of "scale_grid" [x, y, width, height].
struct UIImage9ScaleGridData {
    /// Throws when the value is no array of at least four entries.
    [[nodiscard]] static Rect parse(const Value& written);
};

/// A nine-slice image element's record: the texture key and its grid.
class UI9ScaleData : public UIImageData {
public:
    explicit UI9ScaleData(const Value& description)
        : UIImageData(description), grid(UIImage9ScaleGridData::parse(properties.safeRead("scale_grid", Value()))) {}
    Rect grid;
};

} // namespace tovik
