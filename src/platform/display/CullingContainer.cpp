/*
 * Keeps direct children in a quadtree so that drawing and hit testing deal only with those that
 * meet the viewport. Added, removed and change events keep the tree current, while a child that
 * merely moves has to be passed to reindex. Changes to the tree or the viewport mark the cached
 * list stale, and visibleChildren rebuilds it when render or hitTest next asks. Placement and
 * queries both use bounds in the container's own space.
 */
#include "platform/display/CullingContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.h"
#include "platform/render/Painter.h"

namespace tovik {
namespace {
constexpr const char* CHANGE = "change";

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Like `Rect::intersects`, but a child of no size on the viewport's edge or inside it still counts.
bool meets(const Rect& a, const Rect& b) {
    return a.x <= b.right() && a.right() >= b.x && a.y <= b.bottom() && a.bottom() >= b.y;
}
} // namespace

CullingContainer::CullingContainer(Rect area, float minCellSize) : minCellSize_(std::max(minCellSize, 1.0f)) {
    root_.area = area;
    const float larger = std::max(area.width, area.height);
    // Counts the halvings from the larger side down to the smallest cell: 800 over 100 is 8, which
    // gives depth 3. A side no larger than the minimum gives depth 0, so everything stays in the
    // root. The cap below limits the descent for huge areas.
    maxDepth_ = larger > minCellSize_ ? static_cast<int>(std::ceil(std::log2(larger / minCellSize_))) : 0;
    maxDepth_ = std::min(maxDepth_, 16);
}

void CullingContainer::created() {
    // Only direct children are indexed; the events of deeper objects bubble past.
    addEventListener(display_events::ADDED, this, &CullingContainer::onAdded);
    addEventListener(display_events::REMOVED, this, &CullingContainer::onRemoved);
}

void CullingContainer::onAdded(Event& event) {
    auto* child = dynamic_cast<DisplayObject*>(event.target());
    if (child != nullptr && child->parent() == this) {
        insert(*child);
    }
}

void CullingContainer::onRemoved(Event& event) {
    auto* child = dynamic_cast<DisplayObject*>(event.target());
    // Relies on the event being raised before the parent link is cut; afterwards this test would
    // fail and the tree would keep a pointer to the departed child.
    if (child != nullptr && child->parent() == this) {
        forget(*child);
    }
}

void CullingContainer::onChildChange(Event& event) {
    auto* child = dynamic_cast<DisplayObject*>(event.target());
    if (child != nullptr && child->parent() == this) {
        reindex(*child);
    }
}

// Descends to the smallest cell that holds the bounds whole. In an 800 by 800 area with a minimum
// of 100, a box of size 50 at (10, 10) sinks through cells of 400 and 200 into one of 100, while a
// box of size 20 at (390, 10) straddles x = 400 and stays at the root.
CullingContainer::Node& CullingContainer::nodeFor(const Rect& bounds) {
    Node* node = &root_;
    while (node->depth < maxDepth_) {
        const float halfW = node->area.width / 2, halfH = node->area.height / 2;
        Node* next = nullptr;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Rect cell{node->area.x + (quarter % 2) * halfW,
                            node->area.y + static_cast<float>(quarter / 2) * halfH, halfW, halfH};
            if (holds(cell, bounds)) {
                if (!node->children[quarter]) {
                    // Cells are made on demand and kept even when emptied, so the node addresses
                    // stored in placed_ stay valid.
                    node->children[quarter] = std::make_unique<Node>();
                    node->children[quarter]->area = cell;
                    node->children[quarter]->depth = node->depth + 1;
                }
                next = node->children[quarter].get();
                break;
            }
        }
        if (next == nullptr) {
            break;
        }
        node = next;
    }
    return *node;
}

void CullingContainer::insert(DisplayObject& child) {
    // Dropping the earlier placement first keeps a child from standing in two nodes or being
    // listened to twice.
    forget(child);
    Node& node = nodeFor(child.bounds(this));
    node.items.push_back(&child);
    child.addEventListener(CHANGE, this, &CullingContainer::onChildChange);
    placed_[&child] = &node;
    visibleStale_ = true;
}

void CullingContainer::forget(DisplayObject& child) {
    auto it = placed_.find(&child);
    if (it == placed_.end()) {
        return;
    }
    std::erase(it->second->items, &child);
    child.removeEventListener(CHANGE, this, &CullingContainer::onChildChange);
    placed_.erase(it);
    visibleStale_ = true;
}

void CullingContainer::reindex(DisplayObject& child) {
    if (child.parent() == this) {
        insert(child);
        setRequiresRedraw();
    }
}

void CullingContainer::setViewport(std::optional<Rect> viewport) {
    viewport_ = viewport;
    visibleStale_ = true;
    setRequiresRedraw();
}

void CullingContainer::collect(const Node& node, const Rect& view, std::vector<DisplayObject*>& out) const {
    // Items held at a node may stick out of its cell (the root holds those outside the area): test each.
    for (DisplayObject* item : node.items) {
        if (meets(item->bounds(this), view)) {
            out.push_back(item);
        }
    }
    // A whole branch can be skipped by its cell, because items below the root lay fully inside
    // their cells when placed.
    for (const auto& child : node.children) {
        if (child && meets(child->area, view)) {
            collect(*child, view, out);
        }
    }
}

const std::vector<DisplayObject*>& CullingContainer::visibleChildren() {
    if (!visibleStale_) {
        return visible_;
    }
    visible_.clear();
    if (!viewport_) {
        for (const auto& child : children()) {
            visible_.push_back(child.get());
        }
    } else {
        collect(root_, *viewport_, visible_);
        std::unordered_map<const DisplayObject*, int> order;
        for (int i = 0; i < numChildren(); ++i) {
            order[children()[static_cast<std::size_t>(i)].get()] = i;
        }
        // The tree yields children cell by cell, so they are sorted back into child order, on
        // which drawing and hit testing depend.
        std::sort(visible_.begin(), visible_.end(),
                  [&](const DisplayObject* a, const DisplayObject* b) { return order[a] < order[b]; });
    }
    visibleStale_ = false;
    return visible_;
}

DisplayObject* CullingContainer::hitTest(Point local) {
    if (!visible() || !touchable() || (clipRect() && !clipRect()->contains(local))) {
        return nullptr;
    }
    // Works on a copy, so the loop stays valid if the cached list is rebuilt meanwhile. Going
    // backwards asks the child drawn last, and so on top, first.
    const std::vector<DisplayObject*> shown = visibleChildren();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        DisplayObject& child = **it;
        if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().apply(local))) {
            return touchGroup() ? this : hit;
        }
    }
    return nullptr;
}

void CullingContainer::render(Painter& painter) {
    if (clipRect()) {
        painter.pushState();
        painter.clip(*clipRect());
    }
    if (!painter.clippedAway()) {
        // Each child is held while the list is drawn, since drawing may take children out of it.
        drawing_.clear();
        for (DisplayObject* child : visibleChildren()) {
            drawing_.push_back(std::static_pointer_cast<DisplayObject>(child->shared_from_this()));
        }
        for (const auto& child : drawing_) {
            renderChild(painter, *child);
        }
        drawing_.clear();
    }
    // Stands outside the clippedAway test so that the state pushed above is popped even when
    // nothing was drawn.
    if (clipRect()) {
        painter.popState();
    }
}

} // namespace tovik
