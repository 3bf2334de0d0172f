#pragma once

#include <any>
#include <functional>
#include <memory>

#include "platform/controls/Layout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/Scroller.h"

namespace tovik {

/// A vertically scrolling list of items. Each item in view is shown by an item renderer that the factory makes (a
/// display object that is also an `ItemRenderer`; the stock one unless another factory is given). With a virtual
/// layout (the stock one is a justified column) only the renderers of the items in view exist: as the list scrolls,
/// those that leave the view are kept aside and given the items that come into it, so a list of a thousand items
/// makes only as many renderers as it shows at once.
///
/// A tap on an item (a touch that did not drag) selects it when the list is selectable, and every change of the
/// selection raises "change". The items come from a collection, whose changes the list follows.
class List : public Scroller {
public:
    using RendererFactory = std::function<std::shared_ptr<DisplayObject>()>;

    [[nodiscard]] const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    /// Renderers made before keep showing their items until the factory's come.
    void setItemRendererFactory(RendererFactory factory);
    [[nodiscard]] const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);

    [[nodiscard]] bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable);
    /// -1 when nothing is selected.
    [[nodiscard]] int selectedIndex() const { return selected_; }
    /// An index beyond the items selects nothing.
    void setSelectedIndex(int index);
    [[nodiscard]] const std::any* selectedItem() const;

    /// The renderer that shows an item now, or none while the item is out of view.
    [[nodiscard]] DisplayObject* itemToRenderer(int index) const;
    /// How many renderers the list holds, in view and kept aside.
    [[nodiscard]] std::size_t rendererCount() const;

    [[nodiscard]] std::string_view styleKind() const override { return "List"; }
    void dispose() override;

protected:
    void created() override;
    void tapped(const Touch& touch) override;

private:
    class DataView;
    void dataChanged(Event& event);
    void layoutChanged();

    std::shared_ptr<DataView> view_;
    std::shared_ptr<ListCollection> data_;
    std::shared_ptr<Layout> layout_;
    RendererFactory factory_;
    bool selectable_ = true;
    int selected_ = -1;
};

} // namespace tovik
