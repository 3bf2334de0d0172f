#include "platform/controls/AnchorLayout.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

struct Anchors {
    std::optional<float> start, end, center, percent;
};

Anchors horizontal(const LayoutData* data) {
    return data ? Anchors{data->left, data->right, data->horizontalCenter, data->percentWidth} : Anchors{};
}

Anchors vertical(const LayoutData* data) {
    return data ? Anchors{data->top, data->bottom, data->verticalCenter, data->percentHeight} : Anchors{};
}

/// The room an item needs along one axis so that its anchors hold; `position` and `size` are its own now.
float neededRoom(const Anchors& a, float position, float size) {
    if (a.start && a.end) {
        return *a.start + size + *a.end;
    }
    if (a.start) {
        return *a.start + size;
    }
    if (a.end) {
        return *a.end + size;
    }
    if (a.center) {
        return size + 2 * std::abs(*a.center);
    }
    return position + size;
}

/// Where the item's rectangle starts on one axis, and its new size when its anchors set one.
struct Placement {
    std::optional<float> start;
    std::optional<float> size;
};

Placement place(const Anchors& a, float room, float size) {
    Placement p;
    if (a.percent) {
        p.size = room * *a.percent / 100;
    }
    if (a.start && a.end) {
        p.size = std::max(0.0f, room - *a.start - *a.end);
        p.start = *a.start;
        return p;
    }
    const float s = p.size.value_or(size);
    if (a.start) {
        p.start = *a.start;
    } else if (a.end) {
        p.start = room - *a.end - s;
    } else if (a.center) {
        p.start = (room - s) / 2 + *a.center;
    }
    return p;
}

float clampRoom(std::optional<float> given, float measured, float low, float high) {
    return given.value_or(std::max(low, std::min(measured, high)));
}

} // namespace

LayoutResult AnchorLayout::layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) {
    float contentWidth = 0, contentHeight = 0;
    for (DisplayObject* item : items) {
        if (item == nullptr || !layout_item::takesPart(*item)) {
            continue;
        }
        layout_item::validate(*item);
        const LayoutData* data = layout_item::dataOf(*item);
        const Rect r = layout_item::rectOf(*item);
        const Anchors h = horizontal(data), v = vertical(data);
        // A share of the room measures as the item's own size: the room is what is being found.
        contentWidth = std::max(contentWidth, neededRoom(h, r.x, r.width));
        contentHeight = std::max(contentHeight, neededRoom(v, r.y, r.height));
    }
    const float width = clampRoom(bounds.explicitWidth, contentWidth, bounds.minWidth, bounds.maxWidth);
    const float height = clampRoom(bounds.explicitHeight, contentHeight, bounds.minHeight, bounds.maxHeight);

    for (DisplayObject* item : items) {
        if (item == nullptr || !layout_item::takesPart(*item)) {
            continue;
        }
        const LayoutData* data = layout_item::dataOf(*item);
        if (data == nullptr) {
            continue;
        }
        Rect r = layout_item::rectOf(*item);
        const Placement ph = place(horizontal(data), width, r.width);
        if (ph.size && *ph.size != r.width) {
            layout_item::setWidth(*item, *ph.size);
        }
        const Placement pv = place(vertical(data), height, layout_item::rectOf(*item).height);
        if (pv.size && *pv.size != r.height) {
            layout_item::setHeight(*item, *pv.size);
        }
        // A size set above may have moved the centre or the far edge: place again with the new size.
        r = layout_item::rectOf(*item);
        const Placement fh = place(horizontal(data), width, r.width);
        const Placement fv = place(vertical(data), height, r.height);
        layout_item::moveTo(*item, fh.start.value_or(r.x), fv.start.value_or(r.y));
    }
    return {contentWidth, contentHeight, width, height};
}

} // namespace tovik
