/*
 * Shows a collection through recycled renderers. The list holds the collection, layout, factory
 * and selection; its nested view reads them through a reference back to the list. A request for a
 * visible window reaches `setRequest`, which invalidates the view; `draw` then measures a typical
 * item, asks the layout for the range in view, retires and assigns renderers and takes over the
 * size the layout reports. Changes of data and selection are settled in the list first and then
 * passed to the view. `created` has to run before data, factory or selection are set, because
 * those calls use `view_` unchecked.
 */
#include "platform/controls/List.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/controls/BoxLayout.h"
#include "platform/controls/DefaultItemRenderer.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/core/Loose.h"
#include "platform/input/Touch.h"

namespace tovik {

/// The list's content: the renderers of the items in view, placed by the list's layout, and as large as all the
/// items would be.
class List::DataView final : public Control, public ScrollViewPort {
public:
    explicit DataView(List& list) : list_(list) {}

    void setRequest(const Request& request) override {
        if (!(request == request_)) {
            const bool resized = request.visibleWidth != request_.visibleWidth;
            request_ = request;
            // A renderer's height can depend on its width, so a size measured at the old width is
            // dropped. A request that only moves the scroll position keeps it and costs no new
            // measuring.
            if (resized) {
                typical_.reset();
            }
            invalidate(Invalidation::Layout);
        }
    }

    /// Every renderer is given its item again at the next validation.
    void refreshAll() {
        // Without this flag `draw` would leave a renderer alone as long as its index stays in
        // view, even though the item behind the index has changed.
        stale_ = true;
        typical_.reset();
        invalidate(Invalidation::Data);
    }

    /// A new factory: the renderers made so far go.
    void dropRenderers() {
        // Renderers kept aside are still children, only hidden, so both sets have to be removed.
        // The map and the pool are cleared after the loops that walk them.
        for (auto& [index, renderer] : active_) {
            removeChild(renderer.get(), true);
        }
        for (auto& renderer : pool_) {
            removeChild(renderer.get(), true);
        }
        active_.clear();
        pool_.clear();
        refreshAll();
    }

    void refreshSelection() {
        // Only the selected flag is touched; no data is handed out again. Renderers kept aside are
        // left out, since `assign` sets their flag when they come back.
        for (auto& [index, renderer] : active_) {
            dynamic_cast<ItemRenderer&>(*renderer).setSelected(index == list_.selected_);
        }
    }

    [[nodiscard]] DisplayObject* rendererFor(int index) const {
        const auto found = active_.find(index);
        return found != active_.end() ? found->second.get() : nullptr;
    }

    [[nodiscard]] int indexOf(const DisplayObject* object) const {
        // Climbs from the given object towards the view, because a touch may hit a part deep
        // inside a renderer. An object outside the renderers in use gives -1.
        for (; object != nullptr && object != this; object = object->parent()) {
            for (const auto& [index, renderer] : active_) {
                if (renderer.get() == object) {
                    return index;
                }
            }
        }
        return -1;
    }

    [[nodiscard]] std::size_t rendererCount() const { return active_.size() + pool_.size(); }

    void dispose() override {
        active_.clear();
        pool_.clear();
        Control::dispose();
    }

protected:
    void childLayoutChanged(Control&) override {
        if (!isValidating()) {
            invalidate(Invalidation::Layout);
        }
    }

    void draw() override {
        const int count = list_.data_ ? static_cast<int>(list_.data_->size()) : 0;
        Layout& layout = *list_.layout_;
        LayoutBounds bounds;
        if (request_.fixedWidth) {
            bounds.explicitWidth = request_.visibleWidth;
        }
        if (request_.fixedHeight) {
            bounds.explicitHeight = request_.visibleHeight;
        }
        bounds.minWidth = request_.visibleWidth.value_or(0);
        bounds.minHeight = request_.visibleHeight.value_or(0);
        bounds.scroll = request_.scroll;
        bounds.visibleWidth = request_.visibleWidth;
        bounds.visibleHeight = request_.visibleHeight;
        // A list without a visible height still needs a window to limit its renderers, so a finite
        // maximum stands in: with a maximum of 400 the layout is offered 400. An infinite one
        // leaves the height unset.
        if (!bounds.visibleHeight && std::isfinite(request_.maxVisibleHeight)) {
            bounds.visibleHeight = request_.maxVisibleHeight;
        }
        if (!bounds.visibleWidth && std::isfinite(request_.maxVisibleWidth)) {
            bounds.visibleWidth = request_.maxVisibleWidth;
        }

        // Measured once and kept until `refreshAll` or a new width drops it. An empty list has no
        // first item to measure.
        if (layout.supportsVirtual() && count > 0 && !typical_) {
            typical_ = measureTypical(bounds);
        }
        layout.setTypicalItemSize(count > 0 ? typical_ : std::nullopt);
        // A layout that is not virtual gets the full range, so 1000 items then mean 1000
        // renderers.
        const IndexRange range = layout.useVirtualLayout() ? layout.visibleRange(count, bounds) : IndexRange{0, count};

        // Renderers of items that left the view are kept aside for those that come in.
        for (auto it = active_.begin(); it != active_.end();) {
            if (it->first < range.begin || it->first >= range.end) {
                it->second->setVisible(false);
                pool_.push_back(std::move(it->second));
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
        // One entry for each item, so that a place in the vector is the item's index. Items out of
        // view stay null: with 1000 items and a range of 40 to 50, only entries 40 to 49 are
        // filled, and the layout has to cope with the rest.
        std::vector<DisplayObject*> items(static_cast<std::size_t>(count), nullptr);
        for (int i = range.begin; i < range.end; ++i) {
            auto found = active_.find(i);
            // A renderer already showing its item is not assigned again unless the data went
            // stale, which keeps scrolling cheap.
            if (found == active_.end() || stale_) {
                DisplayObject& renderer = found != active_.end() ? *found->second : takeRenderer(i);
                assign(renderer, i);
            }
            items[static_cast<std::size_t>(i)] = active_.at(i).get();
        }
        stale_ = false;
        const LayoutResult result = layout.layout(items, bounds);
        setMeasuredSize(result.viewPortWidth, result.viewPortHeight);
    }

private:
    // Reuses a renderer from the pool or makes a new one, and files it in `active_` under the
    // index. The index must not have a renderer yet: the old entry would be overwritten and its
    // renderer would stay a visible child.
    DisplayObject& takeRenderer(int index) {
        std::shared_ptr<DisplayObject> renderer;
        if (!pool_.empty()) {
            renderer = std::move(pool_.back());
            pool_.pop_back();
        } else {
            renderer = list_.factory_ ? list_.factory_() : make<DefaultItemRenderer>();
            // Checked once here, because `assign` and `refreshSelection` later cast by reference.
            // A factory that returns null ends here too.
            if (!renderer || dynamic_cast<ItemRenderer*>(renderer.get()) == nullptr) {
                throw std::logic_error("a list's item renderer factory must make item renderers");
            }
            // Only a new renderer is added; one from the pool never stopped being a child.
            addChild(renderer);
        }
        renderer->setVisible(true);
        return *(active_[index] = std::move(renderer));
    }

    void assign(DisplayObject& renderer, int index) {
        auto& item = dynamic_cast<ItemRenderer&>(renderer);
        item.setOwner(&list_);
        item.setIndex(index);
        item.setData(list_.data_->at(static_cast<std::size_t>(index)));
        item.setSelected(index == list_.selected_);
    }

    /// The size of the first item's renderer, as wide as the column when the layout stretches its items.
    std::optional<Point> measureTypical(const LayoutBounds& bounds) {
        // Needs at least one item. A renderer taken here is filed under index 0, and if item 0 is
        // out of view, `draw` moves it to the pool right afterwards, ready for an item in view.
        const bool hadFirst = active_.count(0) != 0;
        DisplayObject& renderer = hadFirst ? *active_.at(0) : takeRenderer(0);
        assign(renderer, 0);
        const auto* column = dynamic_cast<const BoxLayout*>(list_.layout_.get());
        if (column != nullptr && column->direction() == BoxLayout::Direction::Vertical &&
            column->horizontalAlign() == HorizontalLayoutAlign::Justify && bounds.explicitWidth) {
            // The width is set before measuring, as the height may follow from it: 320 with
            // paddings of 10 on both sides leaves 300.
            layout_item::setWidth(renderer, *bounds.explicitWidth - column->paddingLeft() - column->paddingRight());
        }
        layout_item::validate(renderer);
        const Rect r = layout_item::rectOf(renderer);
        return Point{r.width, r.height};
    }

    List& list_;
    Request request_;
    std::map<int, std::shared_ptr<DisplayObject>> active_;
    std::vector<std::shared_ptr<DisplayObject>> pool_;
    std::optional<Point> typical_;
    bool stale_ = true;
};

void List::created() {
    Scroller::created();
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    auto column = make<BoxLayout>(BoxLayout::Direction::Vertical);
    column->setHorizontalAlign(HorizontalLayoutAlign::Justify);
    // Set before the view exists, which is why `setLayout` checks `view_`; the view in turn needs
    // a layout as soon as it draws.
    setLayout(column);
    view_ = make<DataView>(*this);
    ScrollViewPort* port = view_.get();
    setViewPort(view_, port);
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data_ == data) {
        return;
    }
    if (data_) {
        data_->removeEventListener(control_events::CHANGE, this, &List::dataChanged);
    }
    data_ = std::move(data);
    if (data_) {
        data_->addEventListener(control_events::CHANGE, this, &List::dataChanged);
    }
    // The index belonged to the old collection and means nothing in the new one. Listeners to the
    // change already see the new data.
    if (selected_ >= 0) {
        selected_ = -1;
        dispatchEventWith(control_events::CHANGE);
    }
    view_->refreshAll();
}

void List::setItemRendererFactory(RendererFactory factory) {
    // An empty factory brings back the stock renderer. The present renderers are removed at once,
    // and new ones are made when the view next draws.
    factory_ = std::move(factory);
    view_->dropRenderers();
}

void List::setLayout(std::shared_ptr<Layout> layout) {
    // Null is ignored, so once set the layout is never empty; the view dereferences it without a
    // check.
    if (!layout || layout_ == layout) {
        return;
    }
    if (layout_) {
        layout_->removeEventListener(control_events::CHANGE, this, &List::layoutChanged);
    }
    layout_ = std::move(layout);
    layout_->addEventListener(control_events::CHANGE, this, &List::layoutChanged);
    if (view_) {
        view_->refreshAll();
    }
}

void List::layoutChanged() {
    view_->invalidate(Invalidation::Layout);
}

void List::dataChanged(Event& event) {
    const std::string kind = event.data()["kind"].textOr("");
    const int index = loose::int32Of(event.data()["index"]);
    const int before = selected_;
    // Keeps the selection on the same item. With 3 selected, an add at 1 or at 3 gives 4, a remove
    // at 1 gives 2, and a remove at 3 or a reset gives -1. With nothing selected, an add leaves -1
    // as it is. Only losing the selection raises the event; a shifted index does not.
    if (kind == "reset" || (kind == "remove" && selected_ == index)) {
        selected_ = -1;
    } else if (kind == "add" && selected_ >= index) {
        ++selected_;
    } else if (kind == "remove" && selected_ > index) {
        --selected_;
    }
    view_->refreshAll();
    if (before >= 0 && selected_ < 0) {
        dispatchEventWith(control_events::CHANGE);
    }
}

void List::setSelectable(bool selectable) {
    selectable_ = selectable;
    if (!selectable) {
        setSelectedIndex(-1);
    }
}

void List::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->size()) : 0;
    // Folded to -1 before the comparison, so an index beyond the items raises no event when
    // nothing was selected.
    if (index < 0 || index >= count) {
        index = -1;
    }
    if (index == selected_) {
        return;
    }
    // Stored first, because `refreshSelection` and the listeners read it.
    selected_ = index;
    view_->refreshSelection();
    dispatchEventWith(control_events::CHANGE);
}

const std::any* List::selectedItem() const {
    // The pointer leads into the collection's own storage, so it must not be kept across a change
    // of the items.
    return selected_ >= 0 && data_ && static_cast<std::size_t>(selected_) < data_->size()
               ? &data_->at(static_cast<std::size_t>(selected_))
               : nullptr;
}

DisplayObject* List::itemToRenderer(int index) const {
    return view_->rendererFor(index);
}

std::size_t List::rendererCount() const {
    return view_->rendererCount();
}

void List::tapped(const Touch& touch) {
    if (!selectable_ || !isEnabled()) {
        return;
    }
    if (const int index = view_->indexOf(touch.target().get()); index >= 0) {
        setSelectedIndex(index);
    }
}

void List::dispose() {
    // The collection and the layout are shared and may outlive the list, so neither may keep a
    // listener that points to it.
    if (data_) {
        data_->removeEventListener(control_events::CHANGE, this, &List::dataChanged);
    }
    if (layout_) {
        layout_->removeEventListener(control_events::CHANGE, this, &List::layoutChanged);
    }
    Scroller::dispose();
}

} // namespace tovik
