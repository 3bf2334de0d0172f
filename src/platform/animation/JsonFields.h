#pragma once

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// Strict reading of the objects of a JSON description: every member known, every value of its kind, and a fault
/// that says where it was found.
namespace tovik::json_fields {

/// A fault in a description, with the place where it was found.
struct Fault {
    std::string message;
};

/// Reads the members of one object of a description and says where it is when something is wrong.
/// Whether a number is finite and within a float's range, so that it can become a float.
[[nodiscard]] inline bool fitsFloat(double d) {
    return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

class Fields {
public:
    Fields(const Value& object, std::string where, std::initializer_list<std::string_view> known)
        : object_(object), where_(std::move(where)) {
        if (!object.isObject()) {
            fail("must be an object");
        }
        for (const auto& [key, value] : object.members()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                fail(fmt::format("unknown field \"{}\"", key));
            }
        }
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw Fault{where_.empty() ? problem : where_ + ": " + problem};
    }
    [[noreturn]] void fail(std::string_view key, const std::string& problem) const {
        fail(fmt::format("\"{}\" {}", key, problem));
    }
    [[nodiscard]] const std::string& where() const { return where_; }
    [[nodiscard]] bool has(std::string_view key) const { return !object_[key].isUndefined(); }
    [[nodiscard]] const Value& raw(std::string_view key) const { return object_[key]; }

    [[nodiscard]] float number(std::string_view key, float fallback) const {
        const Value& v = object_[key];
        if (v.isUndefined()) {
            return fallback;
        }
        // Within a float's range too, which it becomes.
        if (!v.isNumber() || !fitsFloat(v.numberOr(0))) {
            fail(key, "must be a number");
        }
        return static_cast<float>(v.numberOr(0));
    }
    [[nodiscard]] int integer(std::string_view key, int fallback, int low, int high) const {
        const Value& v = object_[key];
        if (v.isUndefined()) {
            return fallback;
        }
        const double d = v.numberOr(std::nan(""));
        if (!v.isNumber() || std::floor(d) != d) {
            fail(key, "must be a whole number");
        }
        if (d < low || d > high) {
            fail(key, fmt::format("must be from {} to {}", low, high));
        }
        return static_cast<int>(d);
    }
    [[nodiscard]] bool flag(std::string_view key, bool fallback) const {
        const Value& v = object_[key];
        if (v.isUndefined()) {
            return fallback;
        }
        if (!v.isBool()) {
            fail(key, "must be true or false");
        }
        return v.boolOr(fallback);
    }
    [[nodiscard]] std::string text(std::string_view key) const {
        const Value& v = object_[key];
        if (!v.isText() || v.textOr(std::string_view{}).empty()) {
            fail(key, "must be a text that is not empty");
        }
        return v.textOr(std::string_view{});
    }
    [[nodiscard]] const Value::Array& array(std::string_view key) const {
        const Value& v = object_[key];
        if (!v.isArray()) {
            fail(key, "must be an array");
        }
        return v.items();
    }

private:
    const Value& object_;
    std::string where_;
};

} // namespace tovik::json_fields
