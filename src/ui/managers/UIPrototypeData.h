#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// One layout document: its PROTOTYPE under the document's ident, and each of its OVERRIDERS merged over the
/// PROTOTYPE, under its own ident and under the document's ident, "^" and its ident.
///
/// A document is { "PROTOTYPE": { "ident": ..., ... }, "OVERRIDERS": [ { "ident": ..., ...only what differs }, ... ] }.
class UIPrototypeData {
public:
    /// Throws `std::runtime_error` for a document without "PROTOTYPE".
    explicit UIPrototypeData(const Value& document);

    [[nodiscard]] const std::string& ident() const { return ident_; }
    /// The stored description under the key, else under the qualified key, else none.
    [[nodiscard]] const Value* getDataByKey(std::string_view key) const;
    [[nodiscard]] bool hasChild(std::string_view key) const { return getDataByKey(key) != nullptr; }

    /// Whether the merge descends into a value: plain objects only.
    [[nodiscard]] static bool isObject(const Value& value) { return value.isObject(); }
    /// A new object with the base's members, where each member of `over` either merges into a base object of that
    /// key or replaces it. Arrays are replaced, never merged; a nested value that is no object leaves a base object.
    [[nodiscard]] static Value mergeTwoObjects(const Value& base, const Value& over);

private:
    std::string ident_;
    std::map<std::string, Value, std::less<>> table_;
};

} // namespace tovik
