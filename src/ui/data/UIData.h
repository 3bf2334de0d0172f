#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/utils/SafeReadData.h"
#include "platform/core/Value.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/text/BitmapFilter.h"
#include "ui/data/UIAlignData.h"
#include "ui/data/UISizeData.h"

namespace tovik {

class DisplayObject;

/// The base of the layout records: a reader over one element description (or a part of one), which the record
/// reads once, when it is built. Flags are true only for true or "true"; numbers may be texts, also "0x" hexadecimal.
class UIData : public SafeReadData {
public:
    static constexpr const char* KEYNAME_IDENT = "ident";
    static constexpr const char* KEYNAME_TARGET_IDENT = "target_ident";
    static constexpr const char* KEYNAME_CONTENT = "content";
    static constexpr const char* KEYNAME_PROPERTIES = "properties";
    static constexpr const char* KEYNAME_TEXTURE_FACTORY_SCALE = "textureScale";
    static constexpr const char* KEYNAME_SCALED_WIDTH = "scaledWidth";
    static constexpr const char* KEYNAME_SCALED_HEIGHT = "scaledHeight";

    UIData() = default;
    explicit UIData(Value input) : SafeReadData(std::move(input)) {}
};

/// The ways a layout element arranges its children.
namespace UILayourArrangeValue {
inline constexpr const char* NONE = "none";
inline constexpr const char* VERTICAL = "vertical";
inline constexpr const char* HORIZONTAL = "horizontal";
inline constexpr const char* ROWS = "rows";
inline constexpr const char* COLUMNS = "columns";
inline constexpr const char* ANCHOR = "anchor";
} // namespace UILayourArrangeValue

/// What every view reads of its description: the properties, size, align, spacing and opacity.
class UIViewData : public UIData {
public:
    explicit UIViewData(const Value& description);
    ~UIViewData() override;

    /// Reads the element's "properties"; every read of an absent key gives its default.
    UIData properties;
    UIData content;
    std::optional<UISizeData> heightSize;
    std::optional<UISizeData> widthSize;
    std::optional<UIAlignData> align;
    double padding = 0;
    double gap = 0;
    double alpha = 1;

    /// The width against the parent's own (unscaled) width, or against the screen's without a parent: NaN without a
    /// width, 0 for "auto".
    [[nodiscard]] double getWidth(const DisplayObject* parent) const;
    [[nodiscard]] double getHeight(const DisplayObject* parent) const;
    /// The bitmap filters that "nativeFilters" names, each built anew.
    [[nodiscard]] std::vector<BitmapFilter> getNativeFilters() const;
    /// The GPU filter that "fragmentFilter" names, built anew, or none.
    [[nodiscard]] std::shared_ptr<ColorMatrixFilter> getFragmentFilter() const;
};

/// What every composed view reads besides: clipping, arrangement, rotation and the content items.
class UIComponentData : public UIViewData {
public:
    explicit UIComponentData(const Value& description);

    bool clipContent = false;
    std::optional<std::string> arrange;
    double rotation = 0;
    /// The items of "content", in order.
    std::vector<Value> children;
};

} // namespace tovik
