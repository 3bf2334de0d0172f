#pragma once

#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"

namespace tovik {

/// A control that places its children with an exchangeable layout. Without a size of its own it is as large as its
/// layout measures the children (without a layout: as far as they reach from its origin), within its minimum and
/// maximum. It lays the children out again when one joins or leaves, when a child control changes size or layout
/// data, when the layout's settings change, and when asked to (`readjustLayout`).
///
/// An optional background skin lies under the children and takes the group's size; alone it gives the group its size.
class LayoutGroup : public Control {
public:
    [[nodiscard]] const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);
    /// Lays the children out again at the next validation.
    void readjustLayout() { invalidate(Invalidation::Layout); }
    [[nodiscard]] const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    [[nodiscard]] std::string_view styleKind() const override { return "LayoutGroup"; }
    void dispose() override;

protected:
    void created() override;
    void draw() override;
    void childLayoutChanged(Control& child) override;
    /// The children that the layout places, in order: all but the background skin.
    [[nodiscard]] std::vector<DisplayObject*> layoutItems() const;
    /// What the layout is offered; a scrolling container adds the part in view.
    [[nodiscard]] virtual LayoutBounds layoutBounds() const;

private:
    void childAdded(Event& event);
    void childRemoved(Event& event);
    void layoutChanged();

    std::shared_ptr<Layout> layout_;
    std::shared_ptr<DisplayObject> background_;
    Point backgroundNatural_;
};

} // namespace tovik
