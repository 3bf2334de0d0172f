#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace tovik {

/// The items that a list shows, of any type (a list and its item renderers agree on it). Every change raises
/// "change" with the data {"kind": "add", "remove", "replace", "update" or "reset", "index": the item's index, -1 for
/// a reset}; "update" tells that an item changed in place.
class ListCollection : public EventDispatcher {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : items_(std::move(items)) {}

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    /// Throws `std::out_of_range` for an index beyond the items.
    [[nodiscard]] const std::any& at(std::size_t index) const { return items_.at(index); }
    [[nodiscard]] const std::vector<std::any>& items() const { return items_; }

    void push(std::any item);
    void insertAt(std::size_t index, std::any item);
    void removeAt(std::size_t index);
    void replaceAt(std::size_t index, std::any item);
    void setItems(std::vector<std::any> items);
    void clear() { setItems({}); }
    /// The item at the index changed in place.
    void updatedAt(std::size_t index);

private:
    void changed(const char* kind, long index);
    std::vector<std::any> items_;
};

} // namespace tovik
