/*
 * Keeps a child list and the children's parent links in step, and carries events, bounds, hit
 * tests and drawing down the tree. Adding and removing go through addChildAt and removeChildAt,
 * which raise their events from inside the change, so listeners may alter the tree midway. For
 * that reason positions and parents are looked up again after a dispatch. Stage events go through
 * notifyStage, which uses broadcastEvent for a container and a plain dispatch for a single object.
 * Drawing walks the list from front to back of the vector, hit testing the other way.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/display/DisplayEvents.h"
#include "platform/render/Painter.h"

namespace tovik {

// An index equal to the size passes, because it names the gap after the last child where an
// insertion may go. Lookups and removals need an existing child and make their own, stricter test.
void DisplayObjectContainer::checkIndex(int index, int size) const {
    if (index < 0 || index > size) {
        throw RangeError(2006);
    }
}

DisplayObject& DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // The count is taken before the child leaves any former place. For a child already in this
    // container it is one too high, and addChildAt brings it down to the last position.
    return addChildAt(std::move(child), numChildren());
}

// The child is taken by value, so that it stays alive while the listeners of "added" run.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
DisplayObject& DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) {
        throw TypeError(2007, "Parameter child must be non-null.");
    }
    // The tests come before any change, so a rejected call leaves both the old and the new parent
    // as they were.
    checkIndex(index, numChildren());
    if (child.get() == this) {
        throw ArgumentError(2024);
    }
    // A container that holds this one would become its own descendant, and walks along the parents
    // or down the children would never end.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this)) {
        throw ArgumentError(2150);
    }
    DisplayObject& added = *child;
    // A child already here only changes its place, without "added" or "removed" events. An index
    // of 3 among 3 children is valid for insertion but not for a move, so it becomes 2.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return added;
    }
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
        // Listeners of "removed" may have shortened this list since the index was checked, and
        // inserting past the end would be undefined.
        index = std::min(index, numChildren());
    }
    children_.insert(children_.begin() + index, child);
    // The parent is set before the dispatch so that the bubbling event can climb through this
    // container.
    child->parent_ = this;
    child->setRequiresRedraw();
    child->dispatchEventWith(display_events::ADDED, true);
    // A listener of "added" may have taken the child out again or moved it, and then it must not
    // be told that it reached this stage.
    if (stage() != nullptr && child->parent_ == this) {
        notifyStage(*child, display_events::ADDED_TO_STAGE);
    }
    return added;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = childIndex(child);
    // An object that is not a child, null included, gives null here, whereas a bad index in
    // removeChildAt throws.
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        throw RangeError(2006);
    }
    // This copy keeps the child alive through the listeners and the erasure, and is what the
    // caller receives.
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // Both events go out while the child is still linked to its parent, so that "removed" can
    // bubble and listeners still find the old place.
    child->dispatchEventWith(display_events::REMOVED, true);
    if (stage() != nullptr) {
        notifyStage(*child, display_events::REMOVED_FROM_STAGE);
    }
    // Listeners may have moved things about: find the child again.
    const int now = childIndex(child.get());
    // If a listener has already taken the child out, its parent may by now be another container
    // and must not be cleared.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        setRequiresRedraw();
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) {
        end = numChildren() - 1;
    }
    // Later children slide down after each removal, so the same index is removed again: 1 to 2 of
    // four children removes index 1 twice. The second condition stops the loop when listeners have
    // removed children too.
    for (int i = begin; i <= end && begin < numChildren(); ++i) {
        removeChildAt(begin, dispose);
    }
}

DisplayObject* DisplayObjectContainer::childAt(int index) const {
    // Negative indices count from the top: with three children -1 becomes 2, while -4 becomes -1
    // and throws.
    if (index < 0) {
        index += numChildren();
    }
    if (index < 0 || index >= numChildren()) {
        throw RangeError(2006);
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Looks at direct children only; of several with the same name the lowest one wins.
DisplayObject* DisplayObjectContainer::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int old = childIndex(child);
    if (old < 0) {
        throw ArgumentError(2025);
    }
    if (index < 0 || index >= numChildren()) {
        throw RangeError(2006);
    }
    if (old == index) {
        return;
    }
    // Holds the child across the erasure, which could otherwise drop the last reference. The index
    // is the final position: moving A to 2 in A, B, C leaves B, C and then appends A.
    std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, std::move(keep));
    setRequiresRedraw();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) {
        throw ArgumentError(2025);
    }
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        throw RangeError(2006);
    }
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    setRequiresRedraw();
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(children_.begin(), children_.end(), [&](const auto& x, const auto& y) { return less(*x, *y); });
    setRequiresRedraw();
}

// Climbs from the object towards the root, so the cost follows the depth and not the number of
// children. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

// Only gathers and runs no listener, so the child lists cannot change under the recursion.
void DisplayObjectContainer::collectListeners(DisplayObject& object, std::string_view type,
                                              std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (object.hasEventListener(type)) {
        out.push_back(std::static_pointer_cast<DisplayObject>(object.shared_from_this()));
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children_) {
            collectListeners(*child, type, out);
        }
    }
}

void DisplayObjectContainer::notifyStage(DisplayObject& object, const char* type) {
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        Event event(type);
        container->broadcastEvent(event);
    } else if (object.hasEventListener(type)) {
        Event event(type);
        object.dispatchEvent(event);
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // The listening objects of the subtree are reached directly, so bubbling would bring the event
    // to ancestors again.
    if (event.bubbles()) {
        throw std::invalid_argument("a broadcast event must not bubble");
    }
    // A walk of the whole tree is wasted on a type that nothing listens to, as most frames' "enterFrame".
    if (!anyListens(event.type())) {
        return;
    }
    // Shared references keep a receiver alive, and still due its event, when an earlier listener
    // removes it from the tree.
    std::vector<std::shared_ptr<DisplayObject>> receivers;
    collectListeners(*this, event.type(), receivers);
    for (const auto& receiver : receivers) {
        // One event object serves all receivers, so target and phase are set anew before each
        // delivery.
        setTarget(event, receiver.get());
        setPhase(event, EventPhase::AtTarget);
        receiver->deliver(event);
    }
}

void DisplayObjectContainer::broadcastEventWith(std::string type, Value data) {
    Event event(std::move(type), false, false, std::move(data));
    broadcastEvent(event);
}

Rect DisplayObjectContainer::bounds(const DisplayObject* targetSpace) const {
    // Stays unset only when there are no children. Invisible children count as well, and empty
    // rectangles do not stretch the union.
    std::optional<Rect> united;
    for (const auto& child : children_) {
        const Rect r = child->bounds(targetSpace);
        united = united ? united->united(r) : r;
    }
    if (united) {
        return *united;
    }
    // Without children the result is a rectangle of no size at this container's origin, seen from
    // the target space.
    const Point origin = transformationMatrixTo(targetSpace).apply({0, 0});
    return {origin.x, origin.y, 0, 0};
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // Goes from the topmost child down, so the first hit is the one seen in front.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        // Undoes the child's own transform: for a child moved to x = 100, a point at 130 here is
        // 30 there.
        const Point inChild = child.transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = child.hitTest(inChild)) {
            return touchGroup_ ? this : hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::renderChild(Painter& painter, DisplayObject& child) {
    // A child skipped here has not been drawn, so its redraw mark stays set.
    if (!child.visible() || child.alpha() <= 0 || child.scaleX() == 0 || child.scaleY() == 0) {
        return;
    }
    // The transform, opacity and blend mode set below last until popState, which keeps them from
    // the next sibling.
    painter.pushState();
    painter.transform(child.transformationMatrix());
    painter.multiplyAlpha(child.alpha());
    painter.setBlendMode(child.blendMode());
    if (child.filter()) {
        painter.drawFiltered(child, *child.filter());
    } else {
        child.render(painter);
    }
    child.clearRequiresRedraw();
    painter.popState();
}

// Goes by index and reads the size again each time, because a change to the list would invalidate
// iterators.
void DisplayObjectContainer::render(Painter& painter) {
    // Each child is held while it is drawn, since drawing may take it out of the list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<DisplayObject> child = children_[i];
        renderChild(painter, *child);
    }
}

void DisplayObjectContainer::dispose() {
    // Walks a copy of the list, so a child that leaves the container while being disposed of does
    // not upset the loop.
    for (const auto& child : Children(children_)) {
        child->dispose();
    }
    DisplayObject::dispose();
}

} // namespace tovik
