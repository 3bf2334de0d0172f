/*
 * Arranges items on a grid of equal tiles, filling rows or columns. A layout pass finds the tile
 * size, then how many tiles fit across and how many lines that makes, then the container's size,
 * and last moves each item into its tile. The visible range goes through the same tile and grid
 * steps, so a virtual list picks its items by the lines that layout would give them. Setters
 * report a change only when the value differs.
 */
#include "platform/controls/TiledLayout.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

// An explicit size wins outright, even outside the limits. Otherwise the measured size is capped
// by the maximum and then raised to the minimum, so the minimum wins if the two conflict.
float clampRoom(std::optional<float> given, float measured, float low, float high) {
    return given.value_or(std::max(low, std::min(measured, high)));
}

/// Where a length of `size` starts in `room` under an alignment (0 for start and justify).
float alignedStart(float room, float size, int align) {
    if (align == 1) {
        return (room - size) / 2;
    }
    if (align == 2) {
        return room - size;
    }
    return 0;
}

// alignedStart goes by number, 1 for centred and 2 for the far edge, so the order of the
// enumerators matters.
int indexOf(HorizontalLayoutAlign a) {
    return static_cast<int>(a);
}
int indexOf(VerticalLayoutAlign a) {
    return static_cast<int>(a);
}

} // namespace

TiledLayout::TiledLayout(Direction direction) : direction_(direction) {}

template <class T>
void TiledLayout::set(T& field, T value) {
    if (field != value) {
        field = value;
        changed();
    }
}

void TiledLayout::setHorizontalGap(float gap) {
    set(horizontalGap_, gap);
}
void TiledLayout::setVerticalGap(float gap) {
    set(verticalGap_, gap);
}
void TiledLayout::setGap(float gap) {
    set(horizontalGap_, gap);
    set(verticalGap_, gap);
}
void TiledLayout::setPaddingTop(float padding) {
    set(padding_.top, padding);
}
void TiledLayout::setPaddingRight(float padding) {
    set(padding_.right, padding);
}
void TiledLayout::setPaddingBottom(float padding) {
    set(padding_.bottom, padding);
}
void TiledLayout::setPaddingLeft(float padding) {
    set(padding_.left, padding);
}
void TiledLayout::setPadding(float padding) {
    setPaddingTop(padding);
    setPaddingRight(padding);
    setPaddingBottom(padding);
    setPaddingLeft(padding);
}
void TiledLayout::setUseSquareTiles(bool square) {
    set(squareTiles_, square);
}
void TiledLayout::setRequestedLines(std::optional<int> lines) {
    // Counts below 1 mean no limit; a stored 0 would make grid() divide by zero.
    if (lines && *lines < 1) {
        lines.reset();
    }
    set(requestedLines_, lines);
}
void TiledLayout::setHorizontalAlign(HorizontalLayoutAlign align) {
    set(horizontalAlign_, align);
}
void TiledLayout::setVerticalAlign(VerticalLayoutAlign align) {
    set(verticalAlign_, align);
}
void TiledLayout::setTileHorizontalAlign(HorizontalLayoutAlign align) {
    set(tileHorizontalAlign_, align);
}
void TiledLayout::setTileVerticalAlign(VerticalLayoutAlign align) {
    set(tileVerticalAlign_, align);
}

// With a typical item in virtual use the parts aren't read at all, which lets visibleRange pass an
// empty list. Otherwise the widest width and tallest height are taken separately, perhaps from
// different items; with no items the tile is zero.
Point TiledLayout::tileSize(const std::vector<DisplayObject*>& parts) const {
    Point tile;
    if (useVirtualLayout() && typicalItemSize()) {
        tile = *typicalItemSize();
    } else {
        for (const DisplayObject* item : parts) {
            if (item != nullptr) {
                const Rect r = layout_item::rectOf(*item);
                tile = {std::max(tile.x, r.width), std::max(tile.y, r.height)};
            }
        }
    }
    if (squareTiles_) {
        const float side = std::max(tile.x, tile.y);
        tile = {side, side};
    }
    return tile;
}

TiledLayout::Grid TiledLayout::grid(int count, Point tile, const LayoutBounds& bounds) const {
    const bool rows = direction_ == Direction::Rows;
    const std::optional<float> given = rows ? bounds.explicitWidth : bounds.explicitHeight;
    const float most = rows ? bounds.maxWidth : bounds.maxHeight;
    // The room is the explicit size, else a finite maximum; with neither, all tiles go on one line
    // unless a count is requested.
    const std::optional<float> room = given ? given : (std::isfinite(most) ? std::optional<float>(most) : std::nullopt);
    const float pads = rows ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    const float gap = rows ? horizontalGap_ : verticalGap_;
    const float length = rows ? tile.x : tile.y;

    int across = std::max(1, count);
    if (room && length + gap > 0) {
        // Each tile but the last brings a gap, so one gap is added to the room before dividing.
        // With room 320, paddings 20, gap 10 and tiles of 100, 310 / 110 gives 2 tiles.
        const double fit = std::floor((*room - pads + gap) / (length + gap));
        // Clamped while still a double, so a huge quotient can't overflow the cast; one tile is
        // placed even when none fits.
        across = static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(across)));
    }
    if (requestedLines_) {
        across = std::min(across, *requestedLines_);
    }
    // Rounds up, so a partly filled line counts: 7 items at 3 across make 3 lines.
    return {across, count == 0 ? 0 : (count + across - 1) / across};
}

LayoutResult TiledLayout::layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) {
    const std::vector<DisplayObject*> parts = partsOf(items);
    const Point tile = tileSize(parts);
    const Grid g = grid(static_cast<int>(parts.size()), tile, bounds);
    const bool rows = direction_ == Direction::Rows;
    const int columns = rows ? g.across : g.lines, rowCount = rows ? g.lines : g.across;

    const auto extent = [](int n, float size, float gap) { return n > 0 ? n * size + (n - 1) * gap : 0.0f; };
    const float contentWidth = padding_.left + extent(columns, tile.x, horizontalGap_) + padding_.right;
    const float contentHeight = padding_.top + extent(rowCount, tile.y, verticalGap_) + padding_.bottom;
    const float width = clampRoom(bounds.explicitWidth, contentWidth, bounds.minWidth, bounds.maxWidth);
    const float height = clampRoom(bounds.explicitHeight, contentHeight, bounds.minHeight, bounds.maxHeight);
    // Alignment only shares out spare room; content larger than the container starts at the
    // padding.
    const float offsetX = width > contentWidth ? alignedStart(width - contentWidth, 0, indexOf(horizontalAlign_)) : 0;
    const float offsetY = height > contentHeight ? alignedStart(height - contentHeight, 0, indexOf(verticalAlign_)) : 0;

    for (std::size_t i = 0; i < parts.size(); ++i) {
        DisplayObject* item = parts[i];
        // A null entry keeps its place in the grid, since tiles follow the index.
        if (item == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        // With 3 across, item 7 falls in column 1 of row 2 when filling rows, and in column 2 at
        // row 1 when filling columns.
        const int column = rows ? index % g.across : index / g.across;
        const int row = rows ? index / g.across : index % g.across;
        const float tileX = padding_.left + offsetX + static_cast<float>(column) * (tile.x + horizontalGap_);
        const float tileY = padding_.top + offsetY + static_cast<float>(row) * (tile.y + verticalGap_);
        // Justifying comes before the item is measured, so that the position below is worked out
        // from the stretched size.
        if (tileHorizontalAlign_ == HorizontalLayoutAlign::Justify) {
            layout_item::setWidth(*item, tile.x);
        }
        if (tileVerticalAlign_ == VerticalLayoutAlign::Justify) {
            layout_item::setHeight(*item, tile.y);
        }
        const Rect r = layout_item::rectOf(*item);
        layout_item::moveTo(*item, tileX + alignedStart(tile.x, r.width, indexOf(tileHorizontalAlign_)),
                            tileY + alignedStart(tile.y, r.height, indexOf(tileVerticalAlign_)));
    }
    return {contentWidth, contentHeight, width, height};
}

IndexRange TiledLayout::visibleRange(int count, const LayoutBounds& bounds) const {
    const bool rows = direction_ == Direction::Rows;
    const std::optional<float> visible = rows ? bounds.visibleHeight : bounds.visibleWidth;
    // Without a typical item or a visible size the lines can't be told apart, so the whole range
    // is returned.
    if (!useVirtualLayout() || !typicalItemSize() || !visible) {
        return {0, count};
    }
    const Point tile = tileSize({});
    const Grid g = grid(count, tile, bounds);
    const float length = rows ? tile.y : tile.x;
    const float step = length + (rows ? verticalGap_ : horizontalGap_);
    if (!(step > 0)) {
        return {0, count};
    }
    const float start = rows ? padding_.top : padding_.left;
    const float scroll = rows ? bounds.scroll.y : bounds.scroll.x;
    const double first = std::floor((scroll - start - length) / step) + 1;
    const double last = std::ceil((scroll + *visible - start) / step);
    const double lines = static_cast<double>(g.lines);
    const int firstLine = static_cast<int>(std::clamp(first, 0.0, lines));
    // Bounded below by the first line, so scrolling past either end gives an empty range, not a
    // reversed one.
    const int endLine = static_cast<int>(std::clamp(last, static_cast<double>(firstLine), lines));
    return {std::min(count, firstLine * g.across), std::min(count, endLine * g.across)};
}

} // namespace tovik
