#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tovik {

/// A display object that owns an ordered list of children and draws them in order, the last on top. Adding a child
/// that has another parent moves it; "added" and "addedToStage" follow the move, "removed" and "removedFromStage"
/// come before a child leaves.
class DisplayObjectContainer : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    /// Index 0 is the bottom; `numChildren()` appends. Out of range throws a range error.
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Takes the child out and hands back the reference; with `dispose` also disposes of it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    /// Removes the children from `begin` to `end`, both included; -1 means the last.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] DisplayObject* childAt(int index) const;
    [[nodiscard]] DisplayObject* childByName(std::string_view name) const;
    /// -1 when it is not a child.
    [[nodiscard]] int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    /// Sorts the children by a strict weak order; equal ones keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    /// Whether the object is this container or lies anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    [[nodiscard]] const Children& children() const { return children_; }

    /// A container that is a touch group is hit as a whole: a hit on any child reports the container.
    [[nodiscard]] bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool touchGroup) { touchGroup_ = touchGroup; }

    /// Hands an event to every object of this subtree that listens for its type, each before its descendants. The
    /// receivers are fixed before the first one hears it.
    void broadcastEvent(Event& event);
    void broadcastEventWith(std::string type, Value data = {});

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;
    /// Disposes of every child, then of the container itself.
    void dispose() override;

protected:
    DisplayObjectContainer() = default;
    /// Draws one child with its transform, opacity, blend mode and filter applied.
    void renderChild(Painter& painter, DisplayObject& child);

private:
    void checkIndex(int index, int size) const;
    static void collectListeners(DisplayObject& object, std::string_view type,
                                 std::vector<std::shared_ptr<DisplayObject>>& out);
    static void notifyStage(DisplayObject& object, const char* type);
    Children children_;
    bool touchGroup_ = false;
};

} // namespace tovik
