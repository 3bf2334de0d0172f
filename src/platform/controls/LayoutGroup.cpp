/*
 * Turns changes of children, layout and background into invalidations and does the placing in
 * `draw`. There `layoutItems` and `layoutBounds` supply what the layout works on, its result
 * becomes the group's measured size, and the background is stretched last, to the size that came
 * out. The layout calls back into this group, so a listener added to it has to come off when the
 * layout is exchanged or the group is disposed.
 */
#include "platform/controls/LayoutGroup.h"

#include <algorithm>

#include "platform/display/DisplayEvents.h"

namespace tovik {

void LayoutGroup::created() {
    Control::created();
    addEventListener(display_events::ADDED, this, &LayoutGroup::childAdded);
    addEventListener(display_events::REMOVED, this, &LayoutGroup::childRemoved);
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout) {
    if (layout_ == layout) {
        return;
    }
    if (layout_) {
        // The old layout is shared and may live on elsewhere; still hooked up, its changes would
        // go on invalidating this group.
        layout_->removeEventListener(control_events::CHANGE, this, &LayoutGroup::layoutChanged);
    }
    layout_ = std::move(layout);
    if (layout_) {
        layout_->addEventListener(control_events::CHANGE, this, &LayoutGroup::layoutChanged);
    }
    invalidate(Invalidation::Layout);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_ == skin) {
        return;
    }
    // A skin that has meanwhile moved to another parent is left there.
    if (background_ && background_->parent() == this) {
        removeChild(background_.get());
    }
    background_ = std::move(skin);
    if (background_) {
        // Taken before `draw` stretches the skin: later its width and height follow the group, and
        // a minimum built on them could keep the group from shrinking.
        backgroundNatural_ = {background_->width(), background_->height()};
        addChildAt(background_, 0);
    }
    invalidate(Invalidation::Skin);
}

void LayoutGroup::layoutChanged() {
    invalidate(Invalidation::Layout);
}

void LayoutGroup::childAdded(Event& event) {
    const auto* child = dynamic_cast<const DisplayObject*>(event.target());
    // Lets through only a direct child: the group's own event and those of deeper descendants
    // change nothing that this layout places.
    if (child != nullptr && child != this && child->parent() == this) {
        invalidate(Invalidation::Layout);
    }
}

void LayoutGroup::childRemoved(Event& event) {
    const auto* child = dynamic_cast<const DisplayObject*>(event.target());
    if (child != nullptr && child != this && child->parent() == this) {
        invalidate(Invalidation::Layout);
    }
}

void LayoutGroup::childLayoutChanged(Control&) {
    // Children that the layout itself resizes need no second layout.
    if (!isValidating()) {
        invalidate(Invalidation::Layout);
    }
}

std::vector<DisplayObject*> LayoutGroup::layoutItems() const {
    std::vector<DisplayObject*> items;
    items.reserve(children().size());
    for (const auto& child : children()) {
        if (child != background_) {
            items.push_back(child.get());
        }
    }
    return items;
}

LayoutBounds LayoutGroup::layoutBounds() const {
    LayoutBounds bounds;
    bounds.explicitWidth = explicitWidth();
    bounds.explicitHeight = explicitHeight();
    // The skin's natural size acts as a second minimum: a minimum of 50 and a skin 80 wide offer
    // the layout 80.
    bounds.minWidth = std::max(minWidth(), background_ ? backgroundNatural_.x : 0.0f);
    bounds.minHeight = std::max(minHeight(), background_ ? backgroundNatural_.y : 0.0f);
    bounds.maxWidth = maxWidth();
    bounds.maxHeight = maxHeight();
    return bounds;
}

void LayoutGroup::draw() {
    const LayoutBounds bounds = layoutBounds();
    const std::vector<DisplayObject*> items = layoutItems();
    LayoutResult result;
    if (layout_) {
        result = layout_->layout(items, bounds);
    } else {
        // Without a layout the children stay where they are; the group reaches as far as they do.
        for (DisplayObject* item : items) {
            if (!layout_item::takesPart(*item)) {
                continue;
            }
            // Validated first, so that the rectangle read next is up to date.
            layout_item::validate(*item);
            const Rect r = layout_item::rectOf(*item);
            result.contentWidth = std::max(result.contentWidth, r.right());
            result.contentHeight = std::max(result.contentHeight, r.bottom());
        }
        // The minimum wins over the maximum: content of 300 with a maximum of 200 and a minimum of
        // 250 gives 250.
        result.viewPortWidth = std::max(bounds.minWidth, std::min(result.contentWidth, bounds.maxWidth));
        result.viewPortHeight = std::max(bounds.minHeight, std::min(result.contentHeight, bounds.maxHeight));
    }
    setMeasuredSize(result.viewPortWidth, result.viewPortHeight);
    if (background_) {
        background_->setPosition(0, 0);
        // Read after `setMeasuredSize`, so the skin takes the size the group has now.
        layout_item::setWidth(*background_, actualWidth());
        layout_item::setHeight(*background_, actualHeight());
    }
}

void LayoutGroup::dispose() {
    if (layout_) {
        layout_->removeEventListener(control_events::CHANGE, this, &LayoutGroup::layoutChanged);
    }
    Control::dispose();
}

} // namespace tovik
