/*
 * Lays out a row or a column with one piece of code, by turning widths and heights into sizes
 * along the main axis and across it. A layout pass first sizes the items across, then shares out
 * the length left over, then records where each item starts, and moves the items last, when the
 * content and view sizes are known. Each step reads sizes the earlier ones set, so their order
 * matters. Null entries stand for items that are not there: they take the typical item's room but
 * are never touched. For virtual use, the range of items in view is worked out from the typical
 * size alone.
 */
#include "platform/controls/BoxLayout.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

// Both alignment enums are mapped to this one, so that the layout code can treat either of them as
// the alignment along the main axis or across it.
enum class Align : unsigned char { Start, Center, End, Justify };

Align fromHorizontal(HorizontalLayoutAlign a) {
    switch (a) {
    case HorizontalLayoutAlign::Left:
        return Align::Start;
    case HorizontalLayoutAlign::Center:
        return Align::Center;
    case HorizontalLayoutAlign::Right:
        return Align::End;
    case HorizontalLayoutAlign::Justify:
        return Align::Justify;
    }
    return Align::Start;
}

Align fromVertical(VerticalLayoutAlign a) {
    switch (a) {
    case VerticalLayoutAlign::Top:
        return Align::Start;
    case VerticalLayoutAlign::Middle:
        return Align::Center;
    case VerticalLayoutAlign::Bottom:
        return Align::End;
    case VerticalLayoutAlign::Justify:
        return Align::Justify;
    }
    return Align::Start;
}

// A given size wins as it is, without being held to the limits. A measured one is cut to high
// first and raised to low after, so low wins if the two conflict: 120 within 0 to 100 gives 100,
// and 50 with low 80 and high 60 gives 80.
float clampRoom(std::optional<float> given, float measured, float low, float high) {
    return given.value_or(std::max(low, std::min(measured, high)));
}

} // namespace

BoxLayout::BoxLayout(Direction direction)
    : direction_(direction), horizontalAlign_(HorizontalLayoutAlign::Left), verticalAlign_(VerticalLayoutAlign::Top) {}

void BoxLayout::setGap(float gap) {
    // An unchanged value is dropped here, so changed() runs only when there is something new to
    // lay out.
    if (gap_ != gap) {
        gap_ = gap;
        changed();
    }
}

void BoxLayout::setPaddingTop(float padding) {
    if (padding_.top != padding) {
        padding_.top = padding;
        changed();
    }
}

void BoxLayout::setPaddingRight(float padding) {
    if (padding_.right != padding) {
        padding_.right = padding;
        changed();
    }
}

void BoxLayout::setPaddingBottom(float padding) {
    if (padding_.bottom != padding) {
        padding_.bottom = padding;
        changed();
    }
}

void BoxLayout::setPaddingLeft(float padding) {
    if (padding_.left != padding) {
        padding_.left = padding;
        changed();
    }
}

void BoxLayout::setPadding(float padding) {
    // Checks all four sides first, so that setting them together calls changed() once and not up
    // to four times.
    if (padding_.top != padding || padding_.right != padding || padding_.bottom != padding ||
        padding_.left != padding) {
        padding_ = {padding, padding, padding, padding};
        changed();
    }
}

void BoxLayout::setHorizontalAlign(HorizontalLayoutAlign align) {
    if (horizontalAlign_ != align) {
        horizontalAlign_ = align;
        changed();
    }
}

void BoxLayout::setVerticalAlign(VerticalLayoutAlign align) {
    if (verticalAlign_ != align) {
        verticalAlign_ = align;
        changed();
    }
}

LayoutResult BoxLayout::layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) {
    // Written once for the row: "main" runs along it, "cross" across it.
    const bool v = vertical();
    const auto mainOf = [v](const Rect& r) { return v ? r.height : r.width; };
    const auto crossOf = [v](const Rect& r) { return v ? r.width : r.height; };
    const auto setMain = [v](DisplayObject& item, float size) {
        v ? layout_item::setHeight(item, size) : layout_item::setWidth(item, size);
    };
    const auto setCross = [v](DisplayObject& item, float size) {
        v ? layout_item::setWidth(item, size) : layout_item::setHeight(item, size);
    };
    // An item without layout data, or without a percentage on this axis, has no share and counts
    // as fixed.
    const auto mainShare = [v](const LayoutData* d) {
        return d ? (v ? d->percentHeight : d->percentWidth) : std::nullopt;
    };
    const auto crossShare = [v](const LayoutData* d) {
        return d ? (v ? d->percentWidth : d->percentHeight) : std::nullopt;
    };

    const float mainStart = v ? padding_.top : padding_.left, mainEnd = v ? padding_.bottom : padding_.right;
    const float crossStart = v ? padding_.left : padding_.top, crossEnd = v ? padding_.right : padding_.bottom;
    const std::optional<float> explicitMain = v ? bounds.explicitHeight : bounds.explicitWidth;
    const std::optional<float> explicitCross = v ? bounds.explicitWidth : bounds.explicitHeight;
    const Align crossAlign = v ? fromHorizontal(horizontalAlign_) : fromVertical(verticalAlign_);
    const Align mainAlign = v ? fromVertical(verticalAlign_) : fromHorizontal(horizontalAlign_);
    // Stands in for the size of null items; without a typical size they count as 0 long and 0
    // deep, though the gap beside them stays.
    const std::optional<Point> typical = typicalItemSize();
    const float typicalMain = typical ? (v ? typical->y : typical->x) : 0;
    const float typicalCross = typical ? (v ? typical->x : typical->y) : 0;

    const std::vector<DisplayObject*> parts = partsOf(items);

    const std::optional<float> crossRoom =
        explicitCross ? std::optional<float>(*explicitCross - crossStart - crossEnd) : std::nullopt;
    // Shares of the cross size need a known room; read it once (g++ 12 misjudges a guarded optional here).
    const float knownRoom = crossRoom.value_or(0);
    for (DisplayObject* item : parts) {
        if (item == nullptr || !crossRoom) {
            continue;
        }
        if (const auto share = crossShare(layout_item::dataOf(*item))) {
            // Half of a room of 200 is 100. Paddings wider than the container make the room
            // negative, hence the floor at 0.
            setCross(*item, std::max(0.0f, knownRoom * *share / 100));
        }
    }
    // Runs after the percentages and so overrides them. Where the container's depth isn't given,
    // the deepest item sets it, with null items counted at the typical depth.
    if (crossAlign == Align::Justify) {
        float room = crossRoom.value_or(0);
        if (!crossRoom) {
            for (DisplayObject* item : parts) {
                room = std::max(room, item ? crossOf(layout_item::rectOf(*item)) : typicalCross);
            }
        }
        for (DisplayObject* item : parts) {
            if (item != nullptr && crossOf(layout_item::rectOf(*item)) != room) {
                setCross(*item, room);
            }
        }
    }
    // Shares of the length need a given length; without one, items with a percentage keep the size
    // they have.
    if (explicitMain) {
        float fixed = 0, totalShare = 0;
        for (DisplayObject* item : parts) {
            const auto share = item ? mainShare(layout_item::dataOf(*item)) : std::nullopt;
            if (share) {
                totalShare += *share;
            } else {
                fixed += item ? mainOf(layout_item::rectOf(*item)) : typicalMain;
            }
        }
        if (totalShare > 0) {
            const float gaps = parts.empty() ? 0 : gap_ * static_cast<float>(parts.size() - 1);
            // What remains for the shares once paddings, fixed items and the gaps between all
            // items are taken off; never below 0, so crowded items shrink to nothing instead of
            // going negative.
            const float left = std::max(0.0f, *explicitMain - mainStart - mainEnd - fixed - gaps);
            for (DisplayObject* item : parts) {
                if (const auto share = item ? mainShare(layout_item::dataOf(*item)) : std::nullopt) {
                    // Shares below 100 in sum leave the rest empty: 25 and 25 of 300 give 75 each.
                    // Above 100 they are scaled down to fit: 100 and 100 of 300 give 150 each.
                    setMain(*item, left * *share / std::max(100.0f, totalShare));
                }
            }
        }
    }

    // Read the sizes again, as the steps above may have changed them. With padding 10, gap 5 and
    // items 50 and 30 long, the starts are 10 and 65.
    std::vector<float> starts(parts.size());
    float position = mainStart, deepest = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        starts[i] = position;
        const Rect r = parts[i] ? layout_item::rectOf(*parts[i]) : Rect{};
        position += (parts[i] ? mainOf(r) : typicalMain) + gap_;
        deepest = std::max(deepest, parts[i] ? crossOf(r) : typicalCross);
    }
    // The loop adds a gap after the last item too, so one is taken off: in the example position
    // ends at 100, and the content is 95 plus the end padding.
    const float contentMain = (parts.empty() ? mainStart : position - gap_) + mainEnd;
    const float contentCross = crossStart + deepest + crossEnd;
    const float viewMain = clampRoom(explicitMain, contentMain, v ? bounds.minHeight : bounds.minWidth,
                                     v ? bounds.maxHeight : bounds.maxWidth);
    const float viewCross = clampRoom(explicitCross, contentCross, v ? bounds.minWidth : bounds.minHeight,
                                      v ? bounds.maxWidth : bounds.maxHeight);

    float offset = 0;
    // Content longer than the view stays at the start, so that its beginning isn't pushed out of
    // reach. Justify doesn't move the row either.
    if (viewMain > contentMain) {
        if (mainAlign == Align::Center) {
            offset = (viewMain - contentMain) / 2;
        } else if (mainAlign == Align::End) {
            offset = viewMain - contentMain;
        }
    }
    const float crossAvailable = viewCross - crossStart - crossEnd;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        DisplayObject* item = parts[i];
        if (item == nullptr) {
            continue;
        }
        const float depth = crossOf(layout_item::rectOf(*item));
        float across = crossStart;
        // Not limited to positive values: a centred item deeper than the room sticks out equally
        // on both sides.
        if (crossAlign == Align::Center) {
            across += (crossAvailable - depth) / 2;
        } else if (crossAlign == Align::End) {
            across += crossAvailable - depth;
        }
        const float along = starts[i] + offset;
        layout_item::moveTo(*item, v ? across : along, v ? along : across);
    }
    // Turns main and cross back into width before height, for the content first and then for the
    // view.
    return v ? LayoutResult{contentCross, contentMain, viewCross, viewMain}
             : LayoutResult{contentMain, contentCross, viewMain, viewCross};
}

// The result is half open: end is one past the last item in view. Without virtual use, a typical
// size or a known view length, every item counts as visible.
IndexRange BoxLayout::visibleRange(int count, const LayoutBounds& bounds) const {
    const std::optional<Point> typical = typicalItemSize();
    const std::optional<float> visible = vertical() ? bounds.visibleHeight : bounds.visibleWidth;
    if (!useVirtualLayout() || !typical || !visible) {
        return {0, count};
    }
    const float length = vertical() ? typical->y : typical->x;
    const float step = length + gap_;
    // A negative gap can cancel the item length, and the divisions below need a positive step.
    // Written as a negation, the test catches NaN as well.
    if (!(step > 0)) {
        return {0, count};
    }
    const float start = vertical() ? padding_.top : padding_.left;
    const float scroll = vertical() ? bounds.scroll.y : bounds.scroll.x;
    // Item i covers [start + i step, start + i step + length): in view when it ends after the scroll position and
    // begins before the far edge of the view.
    const double first = std::floor((scroll - start - length) / step) + 1;
    const double last = std::ceil((scroll + *visible - start) / step);
    // Clamped while still double, as converting a value beyond the range of int is undefined. With
    // length 50, gap 10, no padding, scroll 120 and 100 visible, first is 2 and last is 4, so
    // items 2 and 3 are shown. Since end is never below begin, scrolling past the last item gives
    // an empty range.
    const int begin = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(count)));
    const int end = static_cast<int>(std::clamp(last, static_cast<double>(begin), static_cast<double>(count)));
    return {begin, end};
}

} // namespace tovik
