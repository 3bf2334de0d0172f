#pragma once

#include "platform/controls/Layout.h"

namespace tovik {

/// Places the items one after another: in a row from left to right, or in a column from top to bottom, a gap apart
/// (a negative gap overlaps them) within four paddings. Along the row the alignment places the whole row when the
/// container is longer than it; across it the alignment places each item, and justify stretches every item over the
/// container's depth. Shares in percent share out what the fixed items leave of the length, and size items across.
///
/// Used virtually (by a list) every item is as long as the typical item.
class BoxLayout final : public Layout {
public:
    enum class Direction : unsigned char { Horizontal, Vertical };

    explicit BoxLayout(Direction direction);

    [[nodiscard]] Direction direction() const { return direction_; }
    [[nodiscard]] float gap() const { return gap_; }
    void setGap(float gap);
    [[nodiscard]] float paddingTop() const { return padding_.top; }
    [[nodiscard]] float paddingRight() const { return padding_.right; }
    [[nodiscard]] float paddingBottom() const { return padding_.bottom; }
    [[nodiscard]] float paddingLeft() const { return padding_.left; }
    void setPaddingTop(float padding);
    void setPaddingRight(float padding);
    void setPaddingBottom(float padding);
    void setPaddingLeft(float padding);
    /// All four at once.
    void setPadding(float padding);
    [[nodiscard]] HorizontalLayoutAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalLayoutAlign align);
    [[nodiscard]] VerticalLayoutAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalLayoutAlign align);

    LayoutResult layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) override;
    [[nodiscard]] bool supportsVirtual() const override { return true; }
    [[nodiscard]] IndexRange visibleRange(int count, const LayoutBounds& bounds) const override;

private:
    struct Padding {
        float top = 0, right = 0, bottom = 0, left = 0;
    };
    [[nodiscard]] bool vertical() const { return direction_ == Direction::Vertical; }

    Direction direction_;
    float gap_ = 0;
    Padding padding_;
    HorizontalLayoutAlign horizontalAlign_;
    VerticalLayoutAlign verticalAlign_;
};

} // namespace tovik
