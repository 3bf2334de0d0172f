#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tovik {

/// The arguments a dialog is built with, in the order its class takes them. Each is a typed value; a missing or
/// empty one reads as the reader's fallback.
class DialogParams {
public:
    DialogParams() = default;
    DialogParams(std::initializer_list<std::any> values) : values_(values) {}
    explicit DialogParams(std::vector<std::any> values) : values_(std::move(values)) {}

    [[nodiscard]] std::size_t size() const { return values_.size(); }
    [[nodiscard]] bool empty() const { return values_.empty(); }
    /// Whether the argument at `index` was given and holds a value.
    [[nodiscard]] bool has(std::size_t index) const { return index < values_.size() && values_[index].has_value(); }
    void push(std::any value) { values_.push_back(std::move(value)); }

    /// The argument at `index` as a `T`, or `fallback` when it was not given; a value of another type is a
    /// programming error and throws.
    template <class T>
    [[nodiscard]] T get(std::size_t index, T fallback = T{}) const {
        if (!has(index)) {
            return fallback;
        }
        if (const T* value = std::any_cast<T>(&values_[index])) {
            return *value;
        }
        throw std::invalid_argument("Dialog argument " + std::to_string(index) + " is a " +
                                    values_[index].type().name() + ", not a " + typeid(T).name());
    }

    /// The argument at `index` when it is a `T`, else none.
    template <class T>
    [[nodiscard]] const T* find(std::size_t index) const {
        return has(index) ? std::any_cast<T>(&values_[index]) : nullptr;
    }

private:
    std::vector<std::any> values_;
};

} // namespace tovik
