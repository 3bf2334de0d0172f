/*
 * Walks a nested value along a "/" path and converts what it finds. The typed readers share
 * `find`, which returns a pointer into the stored input or null, and they use the default for null
 * alone. A value that is present but of the wrong kind therefore goes through the reader's
 * conversion and does not bring the default back.
 */
#include "model/utils/SafeReadData.h"

#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

/// The position that a step names in a list: its own properties are "0", "1" and so on, so "01", "1.0" and " 1"
/// name none.
std::optional<std::size_t> indexOf(std::string_view step) {
    // At most nine digits are accepted, so the index stays below 1,000,000,000 and cannot overflow
    // even a 32-bit size.
    if (step.empty() || step.size() > 9 || (step.size() > 1 && step.front() == '0')) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const char c : step) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    return index;
}

} // namespace

// For {"size": [4, 7]}, the path "size/1" first finds the list and then its item 7. The pointer is
// good until `setInput` replaces the input.
const Value* SafeReadData::find(std::string_view path, bool loud) const {
    if (!hasInput_) {
        if (loud) {
            throw std::runtime_error("UIData: input object does not set");
        }
        return nullptr;
    }
    const Value* current = &input_;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find(SEPARATOR, start);
        const std::string_view step = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        const Value* next = nullptr;
        // Any other kind, null included, has nothing to step into, so a path that goes on past it
        // counts as missing.
        if (current->isObject()) {
            next = current->members().find(step);
        } else if (current->isArray()) {
            if (const std::optional<std::size_t> index = indexOf(step); index && *index < current->size()) {
                next = &(*current)[*index];
            }
        }
        // An undefined value ends the search as an absent one does; null at the last step is
        // returned as found.
        if (next == nullptr || next->isUndefined()) {
            if (loud) {
                // The whole input is turned into text for this message, so a loud miss on a large
                // input is costly.
                log::debug("UIData: can't find property '{}' in input object {}", path, json::stringify(input_));
            }
            return nullptr;
        }
        current = next;
        if (end == std::string_view::npos) {
            return current;
        }
        start = end + SEPARATOR.size();
    }
}

Value SafeReadData::safeRead(std::string_view path, const Value& defaultValue, bool loud) const {
    const Value* found = find(path, loud);
    return found ? *found : defaultValue;
}

double SafeReadData::readNumber(std::string_view path, double defaultValue, bool loud) const {
    const Value* found = find(path, loud);
    // A present text that is no number gives NaN, not the default.
    return found ? loose::toNumber(*found) : defaultValue;
}

bool SafeReadData::readBoolean(std::string_view path, bool defaultValue, bool loud) const {
    const Value* found = find(path, loud);
    if (!found) {
        return defaultValue;
    }
    // With a default of true, a present "yes" or 1 still gives false, since the default covers
    // missing values alone.
    return found->boolOr(false) || (found->isText() && found->textOr(std::string_view{}) == VALUE_TRUE);
}

std::optional<Value> SafeReadData::readArray(std::string_view path, bool loud) const {
    const Value* found = find(path, loud);
    if (!found) {
        return Value::array();
    }
    if (found->isArray()) {
        return *found;
    }
    // Callers must tell this from the empty list above: a present null or any other non-list lands
    // here.
    return std::nullopt;
}

std::string SafeReadData::readString(std::string_view path, std::string_view defaultValue, bool loud) const {
    const Value* found = find(path, loud);
    return found ? loose::toText(*found) : std::string(defaultValue);
}

bool SafeReadData::hasProperty(std::string_view path) const {
    // The quiet search also makes this usable before any input is set: it returns false and does
    // not throw.
    const Value* found = find(path, false);
    return found != nullptr && !found->isNull();
}

} // namespace tovik
