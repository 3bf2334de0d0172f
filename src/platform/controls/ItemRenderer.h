#pragma once

#include <any>

namespace tovik {

class List;

/// What a list asks of the display objects that show its items. A list reuses its renderers as it scrolls: each in
/// turn is given another item and index, so a renderer shows whatever it was last given. The setters are virtual so
/// that a renderer can refresh only what changed; each stores its value first.
class ItemRenderer {
public:
    virtual ~ItemRenderer() = default;

    [[nodiscard]] const std::any& data() const { return data_; }
    virtual void setData(const std::any& data) { data_ = data; }
    [[nodiscard]] int index() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    /// The list that shows the renderer; not owned.
    [[nodiscard]] List* owner() const { return owner_; }
    virtual void setOwner(List* owner) { owner_ = owner; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

protected:
    ItemRenderer() = default;
    ItemRenderer(const ItemRenderer&) = default;
    ItemRenderer& operator=(const ItemRenderer&) = default;

private:
    std::any data_;
    int index_ = -1;
    List* owner_ = nullptr;
    bool selected_ = false;
};

} // namespace tovik
