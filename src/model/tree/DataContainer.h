#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/tree/Data.h"

namespace tovik {

/// A data node with an ordered list of children and the child interface of a display list. A node is in at most one
/// container; a container is never its own descendant. Every check of an operation runs before anything changes.
class DataContainer : public Data {
public:
    /// Options for `sort` and `sortOn`, as bit flags.
    enum SortOptions : unsigned {
        CASEINSENSITIVE = 1,
        DESCENDING = 2,
        UNIQUESORT = 4,
        RETURNINDEXEDARRAY = 8,
        NUMERIC = 16,
    };
    using Child = std::shared_ptr<Data>;
    /// Negative when a sorts before b, positive after, 0 for equal.
    using Comparison = std::function<double(const Data& a, const Data& b)>;

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    Child addChild(Child child);
    Child addChildAt(Child child, int index);
    Child removeChild(Data* child);
    Child removeChildAt(int index);
    /// From `beginIndex` to the end of the list.
    void removeChildren(int beginIndex = 0);
    /// From `beginIndex` to `endIndex`, both included.
    void removeChildren(int beginIndex, int endIndex);
    /// Whether the node is this container or lies anywhere below it.
    [[nodiscard]] bool contains(const Data* child) const;
    [[nodiscard]] Child getChildAt(int index) const;
    [[nodiscard]] Child getChildByName(std::string_view name) const;
    [[nodiscard]] int getChildIndex(const Data* child) const;
    void setChildIndex(Data* child, int index);
    void swapChildren(Data* child1, Data* child2);
    void swapChildrenAt(int index1, int index2);
    /// By a comparison function; equal children keep their order.
    void sort(const Comparison& compare);
    /// By the children's texts (their `toString`), as a list's default sort does, with the options.
    void sort(unsigned options = 0);
    /// By a named field of the children (`property`), with the options.
    void sortOn(std::string_view fieldName, unsigned options = 0);

    [[nodiscard]] const std::vector<Child>& children() const { return children_; }
    [[nodiscard]] std::string className() const override { return "DataContainer"; }

protected:
    /// Runs after the child is in the list and before its parent is set and "added" is raised.
    virtual void addChild_before(Data& child);
    /// Runs after the child is out of the list and before "removed" is raised.
    virtual void removeChild_before(Data& child);
    /// Whether this container may be given a parent; the data root refuses.
    virtual void checkCanBeAdded() const {}

private:
    void insert(const Child& child, int index);
    void checkIndex(int index) const;
    /// -1 when the node is not a child.
    [[nodiscard]] int indexOf(const Data* child) const;
    void sortBy(const std::function<bool(const Child&, const Child&)>& less);
    std::vector<Child> children_;
};

/// The root of the data tree. It never has a parent and its name cannot be set.
class DataBase final : public DataContainer {
public:
    void setName(std::string name) override;
    [[nodiscard]] std::string className() const override { return "DataBase"; }

protected:
    void checkCanBeAdded() const override;
};

} // namespace tovik
