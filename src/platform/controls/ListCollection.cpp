/*
 * Changes the items first and then reports through `changed`, so a listener reading the collection
 * already sees the new state. An index out of range throws before anything is altered or reported.
 */
#include "platform/controls/ListCollection.h"

#include <stdexcept>

#include "platform/controls/Control.h"

namespace tovik {

void ListCollection::push(std::any item) {
    items_.push_back(std::move(item));
    changed("add", static_cast<long>(items_.size()) - 1);
}

void ListCollection::insertAt(std::size_t index, std::any item) {
    // The size itself is a valid place: with three items, 3 appends and 4 throws.
    if (index > items_.size()) {
        throw std::out_of_range("no place at that index in the collection");
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    changed("add", static_cast<long>(index));
}

void ListCollection::removeAt(std::size_t index) {
    if (index >= items_.size()) {
        throw std::out_of_range("no item at that index in the collection");
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    // The index is the one the item had; whatever now stands there is its successor.
    changed("remove", static_cast<long>(index));
}

void ListCollection::replaceAt(std::size_t index, std::any item) {
    items_.at(index) = std::move(item);
    changed("replace", static_cast<long>(index));
}

void ListCollection::setItems(std::vector<std::any> items) {
    items_ = std::move(items);
    // One event covers the whole exchange, even when the new set is empty.
    changed("reset", -1);
}

void ListCollection::updatedAt(std::size_t index) {
    if (index >= items_.size()) {
        throw std::out_of_range("no item at that index in the collection");
    }
    // The collection cannot notice a change inside an object its items point to, so whoever makes
    // it has to report it here.
    changed("update", static_cast<long>(index));
}

void ListCollection::changed(const char* kind, long index) {
    dispatchEventWith(control_events::CHANGE, false, Value::object({{"kind", kind}, {"index", index}}));
}

} // namespace tovik
