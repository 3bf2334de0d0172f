/*
 * Holds the settings and item helpers that concrete layouts share. A layout filters its items
 * through partsOf, which also validates them, then measures with rectOf and places with moveTo,
 * setWidth and setHeight. Each helper tells controls from other display objects by a dynamic cast.
 */
#include "platform/controls/Layout.h"

#include <cmath>

namespace tovik {

void Layout::setUseVirtualLayout(bool useVirtual) {
    if (useVirtual_ != useVirtual) {
        useVirtual_ = useVirtual;
        changed();
    }
}

void Layout::setTypicalItemSize(std::optional<Point> size) {
    if (typicalItem_ != size) {
        typicalItem_ = size;
        changed();
    }
}

IndexRange Layout::visibleRange(int count, const LayoutBounds&) const {
    // By default the whole list counts as in view.
    return {0, count};
}

void Layout::changed() {
    dispatchEventWith(control_events::CHANGE);
}

std::vector<DisplayObject*> Layout::partsOf(const std::vector<DisplayObject*>& items) const {
    // Both are needed: without a typical size a null item has no extent to keep a place for.
    const bool virtualItems = useVirtualLayout() && typicalItemSize().has_value();
    std::vector<DisplayObject*> parts;
    parts.reserve(items.size());
    for (DisplayObject* item : items) {
        if (item == nullptr) {
            if (virtualItems) {
                parts.push_back(nullptr);
            }
        } else if (layout_item::takesPart(*item)) {
            // Has to happen here, since rectOf reads a control's actual size, which does not
            // validate.
            layout_item::validate(*item);
            parts.push_back(item);
        }
    }
    return parts;
}

namespace layout_item {

bool takesPart(const DisplayObject& item) {
    const auto* control = dynamic_cast<const Control*>(&item);
    return control == nullptr || control->includeInLayout();
}

const LayoutData* dataOf(const DisplayObject& item) {
    const auto* control = dynamic_cast<const Control*>(&item);
    // Points into the control's own data, so it must not be kept past a change of that data.
    return control != nullptr && control->layoutData() ? &*control->layoutData() : nullptr;
}

void validate(DisplayObject& item) {
    if (auto* control = dynamic_cast<Control*>(&item)) {
        control->validate();
    }
}

Rect rectOf(const DisplayObject& item) {
    if (const auto* control = dynamic_cast<const Control*>(&item)) {
        return control->transformationMatrix().applyToRect({0, 0, control->actualWidth(), control->actualHeight()});
    }
    return item.boundsInParent();
}

void moveTo(DisplayObject& item, float x, float y) {
    const Rect now = rectOf(item);
    // Shifts by the difference, because x and y need not be the rectangle's corner: an item at x
    // 30 whose rectangle starts at 10, moved to 0, gets x 20.
    item.setPosition(item.x() + (x - now.x), item.y() + (y - now.y));
}

void setWidth(DisplayObject& item, float width) {
    if (auto* control = dynamic_cast<Control*>(&item)) {
        const float scale = std::abs(control->scaleX());
        // The own width is multiplied by the scale for display, so 100 at scale 0.5 asks for 200.
        // A zero scale takes the width as it is, to avoid dividing by zero.
        control->setWidth(scale != 0 ? width / scale : width);
        // Lets the new width settle first, as it may change the height that is read next.
        control->validate();
    } else {
        item.setWidth(width);
    }
}

void setHeight(DisplayObject& item, float height) {
    if (auto* control = dynamic_cast<Control*>(&item)) {
        const float scale = std::abs(control->scaleY());
        control->setHeight(scale != 0 ? height / scale : height);
        control->validate();
    } else {
        item.setHeight(height);
    }
}

} // namespace layout_item

} // namespace tovik
