/*
 * Reads members of a loosely typed object into typed fields. Each reader goes through `find` and
 * leaves the field untouched when the member is absent, so defaults survive a partial input. The
 * returned flag reports presence, not success: a list reader returns true even when it refuses a
 * value of the wrong kind. Conversions are left to the loose module, and the list readers add
 * checks and warnings of their own.
 */
#include "model/utils/Fields.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik::field {

// The result points into `input`, so it must not outlive it. A member that is present but
// undefined counts as absent, while null is returned for the caller to interpret.
const Value* find(const Value& input, std::string_view key) {
    if (!input.isObject()) {
        return nullptr;
    }
    const Value* member = input.members().find(key);
    return member != nullptr && !member->isUndefined() ? member : nullptr;
}

bool readInt(const Value& input, std::string_view key, std::int32_t& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        field = loose::int32Of(*member);
    }
    return member != nullptr;
}

bool readAmount(const Value& input, std::string_view key, std::int32_t& field, std::string_view owner,
                std::int32_t ceiling) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        field = loose::checkedAmount(*member, fmt::format("{} '{}'", owner, key), ceiling);
    }
    return member != nullptr;
}

bool readUint(const Value& input, std::string_view key, std::uint32_t& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        // Wrapping means that -1 is stored as 4294967295.
        field = loose::toUint32(loose::toNumber(*member));
    }
    return member != nullptr;
}

bool readNumber(const Value& input, std::string_view key, double& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        field = loose::toNumber(*member);
    }
    return member != nullptr;
}

bool readBool(const Value& input, std::string_view key, bool& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        // The text "false" is not empty and so reads as true, unlike in
        // `SafeReadData::readBoolean`.
        field = loose::truthy(*member);
    }
    return member != nullptr;
}

bool readText(const Value& input, std::string_view key, std::string& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        field = textOf(*member);
    }
    return member != nullptr;
}

bool readOptionalText(const Value& input, std::string_view key, std::optional<std::string>& field) {
    const Value* member = find(input, key);
    if (member != nullptr) {
        // Null and the empty text stay distinct here, whereas `readText` turns both into the empty
        // text.
        field = member->isNull() ? std::nullopt : std::optional<std::string>(textOf(*member));
    }
    return member != nullptr;
}

bool readIdList(const Value& input, std::string_view key, std::optional<std::vector<std::string>>& field,
                std::string_view owner) {
    const Value* member = find(input, key);
    if (member == nullptr) {
        return false;
    }
    if (member->isNull()) {
        field.reset();
    } else if (member->isArray()) {
        // The ids are gathered aside and moved in at the end, so the field keeps its old list
        // until the new one is complete.
        std::vector<std::string> ids;
        // A list of 10,050 ids keeps the first 10,000, and the warning reports 50 dropped. The cap
        // also bounds the memory reserved below.
        const std::size_t kept = std::min(member->size(), MAX_IDS);
        if (kept < member->size()) {
            log::warn("{}: '{}' holds {} ids; the {} after the first {} are dropped", owner, key, member->size(),
                      member->size() - kept, kept);
        }
        ids.reserve(kept);
        for (std::size_t i = 0; i < kept; ++i) {
            ids.push_back(textOf(member->items()[i]));
        }
        field = std::move(ids);
    } else {
        log::warn("{}: '{}' is no list; kept as it was", owner, key);
    }
    return true;
}

// Builds on `readIdList`, so the `MAX_IDS` cap and its warning apply to texts as well.
bool readTextList(const Value& input, std::string_view key, std::vector<std::string>& field, std::string_view owner) {
    std::optional<std::vector<std::string>> texts;
    if (!readIdList(input, key, texts, owner)) {
        return false;
    }
    // `texts` is empty both after null and after a value that is no list. Looking again tells them
    // apart: null clears the field, the other leaves it. The pointer cannot be null here, since
    // `readIdList` has just found the member.
    if (texts || find(input, key)->isNull()) {
        field = texts.value_or(std::vector<std::string>{});
    }
    return true;
}

bool readList(const Value& input, std::string_view key, Value& field, std::string_view owner) {
    const Value* member = find(input, key);
    if (member == nullptr) {
        return false;
    }
    if (member->isArray()) {
        // The list is copied whole, with neither the `MAX_IDS` cap nor a conversion of its items.
        field = *member;
    } else {
        log::warn("{}: '{}' is no list; kept as it was", owner, key);
    }
    return true;
}

std::string textOf(const Value& value) {
    return value.isNullish() ? std::string() : loose::toText(value);
}

std::int32_t leadingIntOf(const Value& value) {
    // A text such as "12abc" gives 12. One without a leading number gives NaN, which is made 0
    // before the conversion to an integer.
    return loose::toInt32(loose::nanToZero(loose::leadingIntegerOf(value)));
}

Value idListValue(const std::vector<std::string>& ids) {
    Value list = Value::array();
    list.items().reserve(ids.size());
    for (const std::string& id : ids) {
        list.push(Value(id));
    }
    return list;
}

} // namespace tovik::field
