#include "platform/core/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Loose.h"

namespace tovik::json {
namespace {

using Ordered = nlohmann::ordered_json;

/// Builds values straight from the parser's events, so that no intermediate document is made.
class Builder : public nlohmann::json_sax<Ordered> {
public:
    Value result;

    bool null() override { return put(Value(nullptr)); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return put(Value(n)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return put(Value(nullptr)); }
    bool start_object(std::size_t) override {
        stack_.push_back(Frame{Value::object(), {}});
        return true;
    }
    bool key(string_t& k) override {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        stack_.push_back(Frame{Value::array(), {}});
        return true;
    }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = "at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }
    std::string error;

private:
    struct Frame {
        Value value;
        std::string key;
    };
    std::vector<Frame> stack_;

    bool put(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
        } else if (stack_.back().value.isArray()) {
            stack_.back().value.push(std::move(v));
        } else {
            stack_.back().value.members().set(stack_.back().key, std::move(v));
        }
        return true;
    }
    bool close() {
        Value done = std::move(stack_.back().value);
        stack_.pop_back();
        return put(std::move(done));
    }
};

Ordered toDocument(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Boolean:
        return value.boolOr(false);
    case Value::Kind::Number: {
        const double d = value.numberOr(0);
        if (!std::isfinite(d)) {
            return nullptr;
        }
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) {
            return static_cast<std::int64_t>(d);
        }
        return d;
    }
    case Value::Kind::Text:
        return value.textOr(std::string_view{});
    case Value::Kind::Array: {
        Ordered array = Ordered::array();
        for (const Value& item : value.items()) {
            array.push_back(toDocument(item));
        }
        return array;
    }
    case Value::Kind::Object: {
        Ordered object = Ordered::object();
        for (const auto& [key, member] : value.members()) {
            if (!member.isUndefined()) {
                object[key] = toDocument(member);
            }
        }
        return object;
    }
    }
    return nullptr;
}

} // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
    Builder builder;
    const bool ok =
        Ordered::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    if (!ok) {
        if (error) {
            *error = builder.error.empty() ? "not valid JSON" : builder.error;
        }
        return std::nullopt;
    }
    return std::move(builder.result);
}

std::string stringify(const Value& value, int indent) {
    return toDocument(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace tovik::json
