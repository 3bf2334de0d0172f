#pragma once

#include <optional>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace tovik {

/// Where a box or tiled layout puts its items across the width: at the left, centred, at the right, or stretched
/// over the whole room.
enum class HorizontalLayoutAlign : unsigned char { Left, Center, Right, Justify };
/// The same down the height.
enum class VerticalLayoutAlign : unsigned char { Top, Middle, Bottom, Justify };

/// What a container offers its layout: a size of its own or the room to measure one in, and for a virtual layout the
/// part of the content that is in view.
struct LayoutBounds {
    std::optional<float> explicitWidth;
    std::optional<float> explicitHeight;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = Control::unbounded;
    float maxHeight = Control::unbounded;
    /// The top left corner of the part in view, in the content's space.
    Point scroll;
    /// The size of the part in view; none: all of the content is.
    std::optional<float> visibleWidth;
    std::optional<float> visibleHeight;
};

/// What a layout found: the extent of the items with the paddings, and the size that the container should take.
struct LayoutResult {
    float contentWidth = 0;
    float contentHeight = 0;
    float viewPortWidth = 0;
    float viewPortHeight = 0;
};

/// The items `begin` to `end` (excluded) of a virtual layout.
struct IndexRange {
    int begin = 0;
    int end = 0;
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

/// A way of placing a container's children; containers exchange it at will. A layout places the items it is given,
/// in their order, and measures what they take. A change of a setting raises "change", on which the container lays
/// its children out again.
///
/// A virtual layout can place the items of a long list of which only some exist: the missing ones are null in the
/// list of items and count as the size of the typical item, so that a list creates only the items in view.
class Layout : public EventDispatcher {
public:
    /// Places the items (null ones count as the typical item in a virtual layout) and measures them. Controls among
    /// the items are validated before they are measured.
    virtual LayoutResult layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) = 0;

    /// Whether this kind of layout can place items that do not exist.
    [[nodiscard]] virtual bool supportsVirtual() const { return false; }
    /// Whether a list should use it virtually: create only the items in view.
    [[nodiscard]] bool useVirtualLayout() const { return useVirtual_ && supportsVirtual(); }
    void setUseVirtualLayout(bool useVirtual);
    /// The size of each item in a virtual layout.
    [[nodiscard]] const std::optional<Point>& typicalItemSize() const { return typicalItem_; }
    void setTypicalItemSize(std::optional<Point> size);
    /// The items of a list of `count` that lie in view.
    [[nodiscard]] virtual IndexRange visibleRange(int count, const LayoutBounds& bounds) const;

protected:
    Layout() = default;
    /// Tells the containers that use it that a setting changed.
    void changed();
    /// The items that take part, validated, in their order; a missing item keeps its place, as null, in a virtual
    /// layout that knows its typical item, and is dropped otherwise.
    [[nodiscard]] std::vector<DisplayObject*> partsOf(const std::vector<DisplayObject*>& items) const;

private:
    bool useVirtual_ = true;
    std::optional<Point> typicalItem_;
};

/// How layouts see an item: a control by its own rectangle (so that a skin or glow beyond it does not push it
/// aside), any other display object by its bounds; both in the parent's space.
namespace layout_item {

/// Whether the layout places and measures the item.
[[nodiscard]] bool takesPart(const DisplayObject& item);
[[nodiscard]] const LayoutData* dataOf(const DisplayObject& item);
/// Brings a control up to date before it is measured.
void validate(DisplayObject& item);
[[nodiscard]] Rect rectOf(const DisplayObject& item);
/// Moves the item so that its rectangle's top left corner comes to (x, y).
void moveTo(DisplayObject& item, float x, float y);
/// Sizes the item's rectangle as displayed: a control by its own size, anything else by its scale.
void setWidth(DisplayObject& item, float width);
void setHeight(DisplayObject& item, float height);

} // namespace layout_item

} // namespace tovik
