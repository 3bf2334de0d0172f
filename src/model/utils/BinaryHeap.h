#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tovik {

/// A priority queue over a comparison: compare(a, b) > 0 means a belongs below b. Position 0 is the top, the parent
/// of position i is i / 2 and its children are 2i and 2i + 1, so equal elements come out in one fixed order that the
/// friends list by relevance relies on.
template <class T>
class BinaryHeap {
public:
    using Compare = std::function<double(const T& a, const T& b)>;

    explicit BinaryHeap(Compare compare) : compare_(std::move(compare)) {
        if (!compare_) {
            throw std::invalid_argument("Parameter compare must be non null");
        }
    }

    void addElement(T element) {
        elements_.push_back(std::move(element));
        std::size_t i = elements_.size() - 1;
        while (i > 0) {
            const std::size_t parent = i / 2;
            if (compare_(elements_[i], elements_[parent]) > 0) {
                break;
            }
            std::swap(elements_[i], elements_[parent]);
            i = parent;
        }
    }

    /// Removes and returns the top element; none when empty.
    std::optional<T> shift() {
        if (elements_.empty()) {
            return std::nullopt;
        }
        T top = std::move(elements_.front());
        if (elements_.size() == 1) {
            elements_.clear();
            return top;
        }
        elements_.front() = std::move(elements_.back());
        elements_.pop_back();
        std::size_t i = 0;
        while (true) {
            std::size_t best = i;
            const std::size_t left = 2 * i, right = 2 * i + 1;
            if (left < elements_.size() && compare_(elements_[best], elements_[left]) > 0) {
                best = left;
            }
            if (right < elements_.size() && compare_(elements_[best], elements_[right]) > 0) {
                best = right;
            }
            if (best == i) {
                break;
            }
            std::swap(elements_[i], elements_[best]);
            i = best;
        }
        return top;
    }

    [[nodiscard]] const T* peek() const { return elements_.empty() ? nullptr : &elements_.front(); }
    /// Searched from the end, as the elements were added.
    [[nodiscard]] bool hasElement(const T& element) const {
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            if (*it == element) {
                return true;
            }
        }
        return false;
    }
    void clear() { elements_.clear(); }
    [[nodiscard]] std::size_t length() const { return elements_.size(); }

private:
    Compare compare_;
    std::vector<T> elements_;
};

} // namespace tovik
