#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace tovik {

/// A loose value as data files, layouts, servers and events carry them: undefined (absent), null, a boolean, a number,
/// a text, an array or an object whose members keep their order of insertion.
///
/// Values copy cheaply: arrays and objects are shared until one copy is changed. Reading a member that is absent, or
/// reading a member of something that is no object, gives undefined; the loose conversions live in `Loose.h`.
///
/// Nothing here recurses over the nesting: a value of any depth that can be built is compared and destroyed with a
/// stack on the heap, not on the call stack.
class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, Text, Array, Object };
    using Array = std::vector<Value>;
    class Members;

    Value() = default;
    Value(std::nullptr_t) : data_(nullptr) {}
    Value(bool b) : data_(b) {}
    Value(double d) : data_(d) {}
    Value(float f) : data_(static_cast<double>(f)) {}
    Value(int i) : data_(static_cast<double>(i)) {}
    Value(unsigned i) : data_(static_cast<double>(i)) {}
    Value(long i) : data_(static_cast<double>(i)) {}
    Value(unsigned long i) : data_(static_cast<double>(i)) {}
    Value(long long i) : data_(static_cast<double>(i)) {}
    Value(unsigned long long i) : data_(static_cast<double>(i)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array items);
    Value(Members members);
    Value(const Value&) = default;
    Value(Value&& other) noexcept = default;
    /// The value held before is released as the destructor releases it.
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// An empty array or object.
    [[nodiscard]] static Value array();
    [[nodiscard]] static Value object();
    /// An object from name and value pairs, in that order.
    [[nodiscard]] static Value object(std::initializer_list<std::pair<std::string, Value>> members);

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(data_.index()); }
    [[nodiscard]] bool isUndefined() const { return kind() == Kind::Undefined; }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    /// Undefined or null: "not given".
    [[nodiscard]] bool isNullish() const { return isUndefined() || isNull(); }
    [[nodiscard]] bool isBool() const { return kind() == Kind::Boolean; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
    [[nodiscard]] bool isText() const { return kind() == Kind::Text; }
    [[nodiscard]] bool isArray() const { return kind() == Kind::Array; }
    [[nodiscard]] bool isObject() const { return kind() == Kind::Object; }

    /// The stored value itself, or the fallback when the kind differs (no conversion).
    [[nodiscard]] bool boolOr(bool fallback) const;
    [[nodiscard]] double numberOr(double fallback) const;
    [[nodiscard]] std::string textOr(std::string_view fallback) const;
    /// The stored text itself, or none when the value is no text.
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&data_); }

    /// Members of an object. Reading gives undefined where there is no such member.
    [[nodiscard]] const Value& operator[](std::string_view key) const;
    /// Writable member; undefined and null turn into an empty object first, other kinds are replaced by one.
    Value& operator[](std::string_view key);
    [[nodiscard]] bool has(std::string_view key) const;
    bool erase(std::string_view key);
    [[nodiscard]] const Members& members() const;
    Members& members();

    /// Items of an array. Reading out of range gives undefined.
    [[nodiscard]] const Value& operator[](std::size_t index) const;
    Value& operator[](std::size_t index);
    const Value& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
    Value& operator[](int index) { return (*this)[static_cast<std::size_t>(index)]; }
    void push(Value item);
    [[nodiscard]] const Array& items() const;
    Array& items();

    /// Items of an array or members of an object; 0 for anything else.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }

    friend bool operator==(const Value& a, const Value& b);

private:
    struct Undefined {
        friend bool operator==(Undefined, Undefined) { return true; }
    };
    using Storage = std::variant<Undefined, std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                                 std::shared_ptr<Members>>;
    Storage data_;

    Array& ownArray();
    Members& ownMembers();
    /// Moves the items and members of every array and object that this value alone holds into a list and empties
    /// it, a level at a time, so that the teardown of a deep value never nests.
    void releaseNested() noexcept;
};

/// The members of an object value, in their order of insertion.
class Value::Members {
public:
    using Entry = std::pair<std::string, Value>;

    [[nodiscard]] const Value* find(std::string_view key) const;
    [[nodiscard]] Value* find(std::string_view key);
    /// The member of that name, appended as undefined when missing.
    Value& operator[](std::string_view key);
    void set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
    bool erase(std::string_view key);

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }
    [[nodiscard]] auto begin() { return entries_.begin(); }
    [[nodiscard]] auto end() { return entries_.end(); }

    friend bool operator==(const Members& a, const Members& b);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    /// From this many members on, an object finds them through an index: a search along the list would make reading
    /// an object of many members (a store, a reply) quadratic.
    static constexpr std::size_t INDEXED_FROM = 16;
    void reindex();

    std::vector<Entry> entries_;
    /// Where each member stands in `entries_`, the first of a name where a name stands twice; empty below
    /// `INDEXED_FROM` members.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> positions_;
};

} // namespace tovik
