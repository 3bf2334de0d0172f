#pragma once

#include "platform/controls/Layout.h"

namespace tovik {

/// Places the items on a grid of equal tiles, each tile as large as the largest item (square tiles: as large as its
/// longer side both ways). In rows, the tiles fill a row from left to right, as many as the container's width holds,
/// then the next row; in columns, they fill a column from top to bottom as the height holds, then the next column.
/// Without a width (or height) to fill, all tiles stand in one row (column) unless a count of columns (rows) is asked
/// for. Each item stands in its tile by the tile alignments; the grid stands in the container by the alignments.
///
/// Used virtually (by a list) every tile is the typical item's size.
class TiledLayout final : public Layout {
public:
    enum class Direction : unsigned char { Rows, Columns };

    explicit TiledLayout(Direction direction);

    [[nodiscard]] Direction direction() const { return direction_; }
    [[nodiscard]] float horizontalGap() const { return horizontalGap_; }
    [[nodiscard]] float verticalGap() const { return verticalGap_; }
    void setHorizontalGap(float gap);
    void setVerticalGap(float gap);
    /// Both gaps at once.
    void setGap(float gap);
    [[nodiscard]] float paddingTop() const { return padding_.top; }
    [[nodiscard]] float paddingRight() const { return padding_.right; }
    [[nodiscard]] float paddingBottom() const { return padding_.bottom; }
    [[nodiscard]] float paddingLeft() const { return padding_.left; }
    void setPaddingTop(float padding);
    void setPaddingRight(float padding);
    void setPaddingBottom(float padding);
    void setPaddingLeft(float padding);
    void setPadding(float padding);
    [[nodiscard]] bool useSquareTiles() const { return squareTiles_; }
    void setUseSquareTiles(bool square);
    /// The count of columns (rows, for columns) to use at most; none: as many as fit.
    [[nodiscard]] std::optional<int> requestedLines() const { return requestedLines_; }
    void setRequestedLines(std::optional<int> lines);
    /// Where the grid stands in the container.
    [[nodiscard]] HorizontalLayoutAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalLayoutAlign align);
    [[nodiscard]] VerticalLayoutAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalLayoutAlign align);
    /// Where each item stands in its tile; justify stretches it over the tile.
    [[nodiscard]] HorizontalLayoutAlign tileHorizontalAlign() const { return tileHorizontalAlign_; }
    void setTileHorizontalAlign(HorizontalLayoutAlign align);
    [[nodiscard]] VerticalLayoutAlign tileVerticalAlign() const { return tileVerticalAlign_; }
    void setTileVerticalAlign(VerticalLayoutAlign align);

    LayoutResult layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) override;
    [[nodiscard]] bool supportsVirtual() const override { return true; }
    [[nodiscard]] IndexRange visibleRange(int count, const LayoutBounds& bounds) const override;

private:
    struct Padding {
        float top = 0, right = 0, bottom = 0, left = 0;
    };
    /// Tiles to a row (to a column, for columns) and rows (columns) in all.
    struct Grid {
        int across = 1;
        int lines = 0;
    };
    [[nodiscard]] Point tileSize(const std::vector<DisplayObject*>& parts) const;
    [[nodiscard]] Grid grid(int count, Point tile, const LayoutBounds& bounds) const;
    template <class T>
    void set(T& field, T value);

    Direction direction_;
    float horizontalGap_ = 0;
    float verticalGap_ = 0;
    Padding padding_;
    bool squareTiles_ = true;
    std::optional<int> requestedLines_;
    HorizontalLayoutAlign horizontalAlign_ = HorizontalLayoutAlign::Center;
    VerticalLayoutAlign verticalAlign_ = VerticalLayoutAlign::Top;
    HorizontalLayoutAlign tileHorizontalAlign_ = HorizontalLayoutAlign::Center;
    VerticalLayoutAlign tileVerticalAlign_ = VerticalLayoutAlign::Middle;
};

} // namespace tovik
