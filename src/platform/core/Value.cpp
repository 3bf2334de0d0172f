/*
 * Holds loose data whose arrays and objects sit behind shared pointers and are copied only when
 * written. Const access reads the storage in place and answers a miss with a shared empty value;
 * non-const access goes through `ownArray` or `ownMembers`, which first make the storage this
 * value's alone. Objects keep their members in order and add a position index once they are large.
 * Release and comparison walk nested data with a list of pending work, so depth does not use up
 * the call stack.
 */
#include "platform/core/Value.h"

#include <algorithm>

namespace tovik {
namespace {
// Const lookups return references, so a miss needs something that outlives the call to refer to.
const Value undefinedValue;
const Value::Array emptyArray;
const Value::Members emptyMembers;
} // namespace

Value::Value(Array items) : data_(std::make_shared<Array>(std::move(items))) {}
Value::Value(Members members) : data_(std::make_shared<Members>(std::move(members))) {}

Value& Value::operator=(const Value& other) {
    // Copied before anything is released, because `other` may be an item inside this value's own
    // storage. The old content goes when `copy` does.
    Value copy(other);
    std::swap(data_, copy.data_);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    // On self-assignment the content would move into `old` and be destroyed with it.
    if (this != &other) {
        // `other` may live inside the value held now, which must outlast the move.
        Value old(std::move(*this));
        data_ = std::move(other.data_);
    }
    return *this;
}

Value::~Value() {
    if (isArray() || isObject()) {
        releaseNested();
    }
}

// Takes nested containers apart level by level, where plain destruction would recurse once per
// level. For [[[]]] the middle array moves to `pending` and the outer one is cleared, then the
// innermost follows in the same way.
void Value::releaseNested() noexcept {
    std::vector<Value> pending;
    const auto takeNested = [&pending](Value& value) {
        const auto nested = [](const Value& v) { return v.isArray() || v.isObject(); };
        // The pointer is tested too: a moved-from value still holds this alternative, but with a
        // null pointer.
        if (auto* array = std::get_if<std::shared_ptr<Array>>(&value.data_); array && *array) {
            // Storage with other owners must stay untouched; this value then just drops its share.
            if (array->use_count() == 1) {
                for (Value& item : **array) {
                    if (nested(item)) {
                        pending.push_back(std::move(item));
                    }
                }
                (*array)->clear();
            }
        } else if (auto* members = std::get_if<std::shared_ptr<Members>>(&value.data_); members && *members) {
            if (members->use_count() == 1) {
                for (auto& [key, member] : **members) {
                    if (nested(member)) {
                        pending.push_back(std::move(member));
                    }
                }
                **members = Members{};
            }
        }
    };
    takeNested(*this);
    while (!pending.empty()) {
        // Moved out before the pop, since `takeNested` appends to `pending` and may relocate its
        // elements.
        Value next = std::move(pending.back());
        pending.pop_back();
        // Emptied here, `next` then goes with no nesting left below it.
        takeNested(next);
    }
}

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
    // Three cases: a value of another kind loses its content and becomes an empty array, shared
    // storage is replaced by a copy of its own, and storage held alone is used as it is.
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
    // Works as `ownArray` does, so writing a member to the number 5 discards the 5 and leaves an
    // object.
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

// Even a mere read through a non-const value adds a missing key, and turns a value of another kind
// into an object. Use a const reference or `has` to look without changing.
Value& Value::operator[](std::string_view key) {
    return ownMembers()[key];
}

bool Value::has(std::string_view key) const {
    const auto* shared = std::get_if<std::shared_ptr<Members>>(&data_);
    // A member that is present but undefined counts here, which the const `operator[]` cannot tell
    // from a missing one.
    return shared && (*shared)->find(key) != nullptr;
}

bool Value::erase(std::string_view key) {
    // The kind is tested first because `ownMembers` would turn any other value into an object.
    // Shared storage is copied even when the key turns out to be missing.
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
    // Writing past the end fills the gap with default values: index 3 of an empty array makes it
    // four items long.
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

// Counts items or members; a text has size 0 here, whatever its length.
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
    std::vector<std::pair<const Value*, const Value*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // Equal kinds are what lets `std::get` below read `y` by the alternative found in `x`; it
        // would throw otherwise.
        if (x->kind() != y->kind()) {
            return false;
        }
        if (const auto* xs = std::get_if<std::shared_ptr<Value::Array>>(&x->data_)) {
            const auto& ys = std::get<std::shared_ptr<Value::Array>>(y->data_);
            // Shared storage is equal without a walk. This also holds when it contains NaN,
            // whereas two separately built arrays with NaN differ.
            if (*xs == ys) {
                continue;
            }
            if ((*xs)->size() != ys->size()) {
                return false;
            }
            for (std::size_t i = 0; i < ys->size(); ++i) {
                pending.emplace_back(&(**xs)[i], &(*ys)[i]);
            }
        } else if (const auto* xm = std::get_if<std::shared_ptr<Value::Members>>(&x->data_)) {
            const auto& ym = std::get<std::shared_ptr<Value::Members>>(y->data_);
            if (*xm == ym) {
                continue;
            }
            if ((*xm)->size() != ym->size()) {
                return false;
            }
            // Walks both in step, which the size check above allows. Order matters: the same
            // members in another order are not equal.
            for (auto i = (*xm)->begin(), j = ym->begin(); i != (*xm)->end(); ++i, ++j) {
                if (i->first != j->first) {
                    return false;
                }
                pending.emplace_back(&i->second, &j->second);
            }
        } else if (!(x->data_ == y->data_)) {
            return false;
        }
    }
    return true;
}

bool operator==(const Value::Members& a, const Value::Members& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || !(i->second == j->second)) {
            return false;
        }
    }
    return true;
}

const Value* Value::Members::find(std::string_view key) const {
    // The index is either empty or covers every entry, so a miss in it is final. While it is
    // empty, the entries are searched one by one.
    if (!positions_.empty()) {
        const auto at = positions_.find(key);
        return at == positions_.end() ? nullptr : &entries_[at->second].second;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

Value* Value::Members::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

Value& Value::Members::operator[](std::string_view key) {
    if (Value* found = find(key)) {
        return *found;
    }
    // Appended before the index is touched, as the new position is the size less one. A reference
    // returned earlier may not survive this growth.
    entries_.emplace_back(std::string(key), Value());
    if (!positions_.empty()) {
        positions_.emplace(entries_.back().first, entries_.size() - 1);
    } else if (entries_.size() >= INDEXED_FROM) {
        // Reached when the size first arrives at the threshold: the whole index is built at once,
        // and later keys are added singly above.
        reindex();
    }
    return entries_.back().second;
}

bool Value::Members::erase(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) {
        return false;
    }
    entries_.erase(it);
    if (!positions_.empty()) {
        // Each entry behind the erased one has moved down by one, so the stored positions are
        // stale: after erasing the second, the third is at 1 instead of 2.
        reindex();
    }
    return true;
}

void Value::Members::reindex() {
    positions_.clear();
    // Below the threshold the index stays empty, which sends `find` back to the plain search.
    if (entries_.size() < INDEXED_FROM) {
        return;
    }
    positions_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        positions_.emplace(entries_[i].first, i);
    }
}

} // namespace tovik
