/*
 * Reads JSON text into values and writes values back, both with explicit stacks instead of
 * recursion. For reading, the parser reports events to Builder, which keeps a frame for each open
 * container and moves a finished one into its parent; the root goes to result. For writing, Writer
 * keeps a pointer and a position for each open container, and hands everything else, object keys
 * included, to writeScalar.
 */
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
    // Integers of both signs become doubles, which are exact up to 2^53: 9007199254740993 is read
    // as 9007199254740992.
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return put(Value(n)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return put(Value(nullptr)); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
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

    // In [1,{"a":2}] the 1 is pushed onto the array's frame, the 2 is set under "a" in the
    // object's frame, and close() then puts the whole object into the array.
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
    bool open(Value container) {
        // Tested before the push, so MAX_DEPTH containers may be open at once and one more stops
        // the parse by returning false.
        if (stack_.size() >= MAX_DEPTH) {
            error = "it nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
            return false;
        }
        stack_.push_back(Frame{std::move(container), {}});
        return true;
    }
    bool close() {
        Value done = std::move(stack_.back().value);
        stack_.pop_back();
        return put(std::move(done));
    }
};

/// The JSON text of a value that holds no array or object, as the library writes it.
void writeScalar(std::string& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Boolean:
        out += value.boolOr(false) ? "true" : "false";
        return;
    case Value::Kind::Number: {
        const double d = value.numberOr(0);
        if (!std::isfinite(d)) {
            // Whole numbers go through an integer, so 3 is written as 3 and not 3.0; from 2^53 in
            // size upwards the double's own form is used.
            out += "null";
        } else if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) {
            out += Ordered(static_cast<std::int64_t>(d)).dump();
        } else {
            out += Ordered(d).dump();
        }
        return;
    }
    case Value::Kind::Text:
        // Bytes that are not valid UTF-8 are replaced instead of making dump throw; other
        // non-ASCII text stays unescaped.
        out += Ordered(value.textOr(std::string_view{})).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    default:
        out += "null";
        return;
    }
}

/// Writes a value in the library's own layout (`indent` spaces a level, or all on one line when negative) with a
/// stack of open arrays and objects instead of recursion. Undefined members are left out; undefined items are null.
class Writer {
public:
    Writer(std::string& out, int indent) : out_(out), indent_(indent) {}

    void write(const Value& root) {
        if (!enter(root)) {
            writeScalar(out_, root);
        }
        while (!open_.empty()) {
            Open& top = open_.back();
            const Value* next = nullptr;
            if (top.container->isArray()) {
                if (top.next < top.container->items().size()) {
                    // The position moves on before the item is entered, so the array resumes at
                    // the next item. top is not used after enter(), whose push_back may move the
                    // stack.
                    next = &top.container->items()[top.next++];
                    separate(top);
                }
            } else {
                const auto& members = top.container->members();
                while (top.next < members.size() && next == nullptr) {
                    const auto& [key, member] = *(members.begin() + static_cast<std::ptrdiff_t>(top.next++));
                    if (!member.isUndefined()) {
                        next = &member;
                        separate(top);
                        writeScalar(out_, Value(key));
                        out_ += indent_ >= 0 ? ": " : ":";
                    }
                }
            }
            if (next == nullptr) {
                leave();
            } else if (!enter(*next)) {
                writeScalar(out_, *next);
            }
        }
    }

private:
    struct Open {
        const Value* container;
        std::size_t next = 0;
        bool wroteAny = false;
    };

    bool enter(const Value& value) {
        if (!value.isArray() && !value.isObject()) {
            return false;
        }
        out_ += value.isArray() ? '[' : '{';
        open_.push_back(Open{&value});
        return true;
    }

    void separate(Open& top) {
        if (top.wroteAny) {
            out_ += ',';
        }
        top.wroteAny = true;
        // The container is already on the stack and counts: with indent 2, items of the root stand
        // 2 spaces in and items one level down 4.
        newLine(open_.size());
    }

    void leave() {
        // Copied, since the pop destroys the entry. The closing bracket then stands at the
        // parent's depth, and a container that wrote nothing stays on one line as [] or {}.
        const Open top = open_.back();
        open_.pop_back();
        if (top.wroteAny) {
            newLine(open_.size());
        }
        out_ += top.container->isArray() ? ']' : '}';
    }

    void newLine(std::size_t depth) {
        if (indent_ >= 0) {
            out_ += '\n';
            out_.append(depth * static_cast<std::size_t>(indent_), ' ');
        }
    }

    std::string& out_;
    int indent_;
    std::vector<Open> open_;
};

} // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
    Builder builder;
    // The last argument makes the parser strict: text after the value is an error.
    const bool ok =
        Ordered::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    if (!ok) {
        if (error) {
            *error = builder.error.empty() ? "not valid JSON" : builder.error;
        }
        return std::nullopt;
    }
    // The move is written out because a member of a local is not moved from by itself on return.
    return std::move(builder.result);
}

std::string stringify(const Value& value, int indent) {
    std::string out;
    Writer(out, indent).write(value);
    return out;
}

} // namespace tovik::json
