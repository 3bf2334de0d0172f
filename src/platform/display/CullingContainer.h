#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/Sprite.h"

namespace tovik {

/// A container for a large area of which only a screen's worth is seen: its children are indexed by their bounds in a
/// quadtree over the area, and only those meeting the viewport are drawn and can be hit. A child that changes size
/// raises "change", and is placed anew; one that is added or removed is indexed or forgotten at once.
class CullingContainer : public Sprite {
public:
    /// `area` in the container's own units; the quadtree stops splitting below cells of `minCellSize`.
    CullingContainer(Rect area, float minCellSize = 100);

    /// What is seen, in the container's own units; none shows everything.
    void setViewport(std::optional<Rect> viewport);
    [[nodiscard]] const std::optional<Rect>& viewport() const { return viewport_; }
    /// Places a child anew after it moved without changing size.
    void reindex(DisplayObject& child);
    /// The children that meet the viewport, in drawing order.
    [[nodiscard]] const std::vector<DisplayObject*>& visibleChildren();

    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    void created() override;

private:
    struct Node {
        Rect area;
        int depth = 0;
        std::vector<DisplayObject*> items;
        std::unique_ptr<Node> children[4];
    };

    void onAdded(Event& event);
    void onRemoved(Event& event);
    void onChildChange(Event& event);
    void insert(DisplayObject& child);
    void forget(DisplayObject& child);
    void collect(const Node& node, const Rect& view, std::vector<DisplayObject*>& out) const;
    [[nodiscard]] Node& nodeFor(const Rect& bounds);

    Node root_;
    float minCellSize_;
    int maxDepth_ = 0;
    std::optional<Rect> viewport_;
    /// Where each indexed child stands in the tree.
    std::unordered_map<DisplayObject*, Node*> placed_;
    std::vector<DisplayObject*> visible_;
    /// Kept between frames so that drawing allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> drawing_;
    bool visibleStale_ = true;
};

} // namespace tovik
