#include "platform/core/Value.h"

#include <algorithm>

namespace tovik {
namespace {
const Value undefinedValue;
const Value::Array emptyArray;
const Value::Members emptyMembers;
} // namespace

Value::Value(Array items) : data_(std::make_shared<Array>(std::move(items))) {}
Value::Value(Members members) : data_(std::make_shared<Members>(std::move(members))) {}

Value Value::array() {
    return Value(Array{});
}
Value Value::object() {
    return Value(Members{});
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> members) {
    Members result;
    for (const auto& [key, value] : members) {
        result.set(key, value);
    }
    return Value(std::move(result));
}

bool Value::boolOr(bool fallback) const {
    const auto* b = std::get_if<bool>(&data_);
    return b ? *b : fallback;
}

double Value::numberOr(double fallback) const {
    const auto* d = std::get_if<double>(&data_);
    return d ? *d : fallback;
}

std::string Value::textOr(std::string_view fallback) const {
    const auto* s = std::get_if<std::string>(&data_);
    return s ? *s : std::string(fallback);
}

Value::Array& Value::ownArray() {
    auto* shared = std::get_if<std::shared_ptr<Array>>(&data_);
    if (!shared) {
        data_ = std::make_shared<Array>();
        shared = std::get_if<std::shared_ptr<Array>>(&data_);
    } else if (shared->use_count() > 1) {
        *shared = std::make_shared<Array>(**shared);
    }
    return **shared;
}

Value::Members& Value::ownMembers() {
    auto* shared = std::get_if<std::shared_ptr<Members>>(&data_);
    if (!shared) {
        data_ = std::make_shared<Members>();
        shared = std::get_if<std::shared_ptr<Members>>(&data_);
    } else if (shared->use_count() > 1) {
        *shared = std::make_shared<Members>(**shared);
    }
    return **shared;
}

const Value& Value::operator[](std::string_view key) const {
    const auto* shared = std::get_if<std::shared_ptr<Members>>(&data_);
    if (!shared) {
        return undefinedValue;
    }
    const Value* found = (*shared)->find(key);
    return found ? *found : undefinedValue;
}

Value& Value::operator[](std::string_view key) {
    return ownMembers()[key];
}

bool Value::has(std::string_view key) const {
    const auto* shared = std::get_if<std::shared_ptr<Members>>(&data_);
    return shared && (*shared)->find(key) != nullptr;
}

bool Value::erase(std::string_view key) {
    return isObject() && ownMembers().erase(key);
}

const Value::Members& Value::members() const {
    const auto* shared = std::get_if<std::shared_ptr<Members>>(&data_);
    return shared ? **shared : emptyMembers;
}

Value::Members& Value::members() {
    return ownMembers();
}

const Value& Value::operator[](std::size_t index) const {
    const auto* shared = std::get_if<std::shared_ptr<Array>>(&data_);
    if (!shared || index >= (*shared)->size()) {
        return undefinedValue;
    }
    return (**shared)[index];
}

Value& Value::operator[](std::size_t index) {
    Array& array = ownArray();
    if (index >= array.size()) {
        array.resize(index + 1);
    }
    return array[index];
}

void Value::push(Value item) {
    ownArray().push_back(std::move(item));
}

const Value::Array& Value::items() const {
    const auto* shared = std::get_if<std::shared_ptr<Array>>(&data_);
    return shared ? **shared : emptyArray;
}

Value::Array& Value::items() {
    return ownArray();
}

std::size_t Value::size() const {
    if (const auto* a = std::get_if<std::shared_ptr<Array>>(&data_)) {
        return (*a)->size();
    }
    if (const auto* m = std::get_if<std::shared_ptr<Members>>(&data_)) {
        return (*m)->size();
    }
    return 0;
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) {
        return false;
    }
    if (const auto* x = std::get_if<std::shared_ptr<Value::Array>>(&a.data_)) {
        return *x == std::get<std::shared_ptr<Value::Array>>(b.data_) ||
               **x == *std::get<std::shared_ptr<Value::Array>>(b.data_);
    }
    if (const auto* x = std::get_if<std::shared_ptr<Value::Members>>(&a.data_)) {
        return *x == std::get<std::shared_ptr<Value::Members>>(b.data_) ||
               **x == *std::get<std::shared_ptr<Value::Members>>(b.data_);
    }
    return a.data_ == b.data_;
}

const Value* Value::Members::find(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

Value* Value::Members::find(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

Value& Value::Members::operator[](std::string_view key) {
    if (Value* found = find(key)) {
        return *found;
    }
    entries_.emplace_back(std::string(key), Value());
    return entries_.back().second;
}

bool Value::Members::erase(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) {
        return false;
    }
    entries_.erase(it);
    return true;
}

} // namespace tovik
