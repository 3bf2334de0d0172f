/*
 * Keeps an ordered list of shared children in step with the children's parent links. Adding and
 * removing follow one order: checks, change of the list, hook, then the parent link with its
 * event, so listeners find the list already updated. Reordering within one container, by index,
 * swap or sort, touches just the list and raises no event. The sorts with options share one
 * comparison of values, and all sorts end in one stable sort.
 */
#include "model/tree/DataContainer.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Errors.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {
void requireNode(const Data* node, const char* argument) {
    if (node == nullptr) {
        throw TypeError(2007, std::string("Parameter ") + argument + " must be non-null.");
    }
}
} // namespace

// Valid for existing children only, so an empty container refuses every index; insertion has its
// own check, which also allows the position after the last child.
void DataContainer::checkIndex(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw RangeError(2006);
    }
}

DataContainer::Child DataContainer::addChild(Child child) {
    requireNode(child.get(), "child");
    return addChildAt(std::move(child), numChildren());
}

DataContainer::Child DataContainer::addChildAt(Child child, int index) {
    requireNode(child.get(), "child");
    if (index < 0 || index > numChildren()) {
        throw RangeError(2006);
    }
    if (child.get() == this) {
        throw ArgumentError(2024);
    }
    // A child already here is moved without events. The erase shortens the list, hence the clamp:
    // with three children, moving the first to index 3 inserts it at 2, the new end.
    if (child->parent_ == this) {
        const int from = indexOf(child.get());
        children_.erase(children_.begin() + from);
        children_.insert(children_.begin() + std::min(index, numChildren()), child);
        return child;
    }
    // Adding an ancestor would close a loop and make upward walks endless.
    if (auto* container = dynamic_cast<DataContainer*>(child.get()); container && container->contains(this)) {
        throw ArgumentError(2150);
    }
    // Runs before the child leaves its old container, so a refusal leaves both trees as they were.
    if (auto* container = dynamic_cast<const DataContainer*>(child.get())) {
        container->checkCanBeAdded();
    }
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
    }
    // Listeners of "removed" may have shortened this list meanwhile, so the index checked above is
    // clamped.
    insert(child, std::min(index, numChildren()));
    return child;
}

void DataContainer::insert(const Child& child, int index) {
    children_.insert(children_.begin() + index, child);
    addChild_before(*child);
    child->setParent(this);
}

DataContainer::Child DataContainer::removeChild(Data* child) {
    requireNode(child, "child");
    const int index = indexOf(child);
    if (index < 0) {
        throw ArgumentError(2025);
    }
    return removeChildAt(index);
}

DataContainer::Child DataContainer::removeChildAt(int index) {
    checkIndex(index);
    // This copy keeps the child alive once the list has let go of it.
    Child child = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    removeChild_before(*child);
    child->setParent(nullptr);
    return child;
}

void DataContainer::removeChildren(int beginIndex) {
    if (beginIndex < 0 || beginIndex > numChildren()) {
        throw RangeError(2006);
    }
    if (beginIndex < numChildren()) {
        removeChildren(beginIndex, numChildren() - 1);
    }
}

void DataContainer::removeChildren(int beginIndex, int endIndex) {
    // An end one below the start is an empty range: with three children, 3 to 2 does nothing and 3
    // to 1 throws.
    if (beginIndex < 0 || endIndex >= numChildren() || endIndex < beginIndex - 1) {
        throw RangeError(2006);
    }
    if (endIndex < beginIndex) {
        return;
    }
    // All leave the list at once; then each raises its "removed" in its former order.
    std::vector<Child> removed(children_.begin() + beginIndex, children_.begin() + endIndex + 1);
    children_.erase(children_.begin() + beginIndex, children_.begin() + endIndex + 1);
    for (const Child& child : removed) {
        removeChild_before(*child);
        child->setParent(nullptr);
    }
}

bool DataContainer::contains(const Data* child) const {
    requireNode(child, "child");
    // Climbs from the node towards the root, so the cost depends on depth and not on the size of
    // the subtree.
    for (const Data* node = child; node != nullptr; node = node->parent()) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

DataContainer::Child DataContainer::getChildAt(int index) const {
    checkIndex(index);
    return children_[static_cast<std::size_t>(index)];
}

DataContainer::Child DataContainer::getChildByName(std::string_view name) const {
    // Looks at direct children only; the first match in list order wins.
    for (const Child& child : children_) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int DataContainer::getChildIndex(const Data* child) const {
    requireNode(child, "child");
    const int index = indexOf(child);
    if (index < 0) {
        throw ArgumentError(2025);
    }
    return index;
}

int DataContainer::indexOf(const Data* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DataContainer::setChildIndex(Data* child, int index) {
    requireNode(child, "child");
    checkIndex(index);
    const int from = indexOf(child);
    if (from < 0) {
        throw ArgumentError(2025);
    }
    Child keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index counts in the list without the child: in a, b, c, moving a to 2 gives b, c and
    // then a.
    children_.insert(children_.begin() + index, std::move(keep));
}

void DataContainer::swapChildren(Data* child1, Data* child2) {
    requireNode(child1, "child1");
    requireNode(child2, "child2");
    const int a = indexOf(child1), b = indexOf(child2);
    if (a < 0 || b < 0) {
        throw ArgumentError(2025);
    }
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

void DataContainer::swapChildrenAt(int index1, int index2) {
    checkIndex(index1);
    checkIndex(index2);
    std::swap(children_[static_cast<std::size_t>(index1)], children_[static_cast<std::size_t>(index2)]);
}

void DataContainer::sortBy(const std::function<bool(const Child&, const Child&)>& less) {
    std::stable_sort(children_.begin(), children_.end(), less);
}

void DataContainer::sort(const Comparison& compare) {
    sortBy([&](const Child& a, const Child& b) { return compare(*a, *b) < 0; });
}

namespace {
/// Orders two values as a list's sort does: as texts, or as numbers with NUMERIC.
double compareValues(const Value& a, const Value& b, unsigned options) {
    double result = 0;
    if ((options & DataContainer::NUMERIC) != 0) {
        const double x = loose::toNumber(a), y = loose::toNumber(b);
        result = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        // Texts compare by bytes, so "10" sorts before "9"; NUMERIC puts 9 first.
        std::string x = loose::toText(a), y = loose::toText(b);
        if ((options & DataContainer::CASEINSENSITIVE) != 0) {
            auto lower = [](std::string& s) {
                // tolower needs a value in the unsigned char range; a negative char would be
                // undefined behaviour.
                std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            };
            lower(x);
            lower(y);
        }
        result = x.compare(y);
    }
    // Zero stays zero when negated, so equal children keep their order in descending sorts too.
    return (options & DataContainer::DESCENDING) != 0 ? -result : result;
}
} // namespace

void DataContainer::sort(unsigned options) {
    if ((options & RETURNINDEXEDARRAY) != 0) {
        return;
    }
    // The key holds the parent's text too, but siblings share that prefix, so class and name
    // decide.
    auto key = [](const Child& c) { return Value(c->toString()); };
    if ((options & UNIQUESORT) != 0) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            for (std::size_t j = i + 1; j < children_.size(); ++j) {
                if (compareValues(key(children_[i]), key(children_[j]), options) == 0) {
                    return;
                }
            }
        }
    }
    sortBy([&](const Child& a, const Child& b) { return compareValues(key(a), key(b), options) < 0; });
}

void DataContainer::sortOn(std::string_view fieldName, unsigned options) {
    if ((options & RETURNINDEXEDARRAY) != 0) {
        return;
    }
    // Compares each pair with the same options as the sort; one equal pair leaves the list as it
    // is. With CASEINSENSITIVE, "A" and "a" are such a pair.
    if ((options & UNIQUESORT) != 0) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            for (std::size_t j = i + 1; j < children_.size(); ++j) {
                if (compareValues(children_[i]->property(fieldName), children_[j]->property(fieldName), options) == 0) {
                    return;
                }
            }
        }
    }
    sortBy([&](const Child& a, const Child& b) {
        return compareValues(a->property(fieldName), b->property(fieldName), options) < 0;
    });
}

void DataContainer::addChild_before(Data&) {}
void DataContainer::removeChild_before(Data&) {}

void DataBase::setName(std::string) {
    throw IllegalOperationError(3008);
}

// addChildAt calls this before it changes anything, so the root stays without a parent and upward
// walks end there.
void DataBase::checkCanBeAdded() const {
    throw IllegalOperationError(2037);
}

} // namespace tovik
