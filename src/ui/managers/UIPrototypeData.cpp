/*
 * Flattens one layout document into a lookup table: the constructor stores the prototype, then a
 * merged copy for each overrider, and lookups only read that table. Each overrider is merged onto
 * the prototype, not onto the one before it, so where two share an ident the later one wins.
 * Lookups return pointers into the table, which must not outlive this object.
 */
#include "ui/managers/UIPrototypeData.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "ui/managers/UIManager.h"

namespace tovik {
namespace {

/// What a nested merge enumerates of its over side: an object's members, an array's indexes, nothing else.
Value mergeInto(Value result, const Value& over) {
    // An `over` that is neither object nor array changes nothing. Merging {"a": {"x": 1}} into
    // {"a": {"x": 0, "y": 2}} descends into "a" and gives {"a": {"x": 1, "y": 2}}.
    if (over.isObject()) {
        for (const auto& [key, value] : over.members()) {
            const Value& current = result[std::string_view(key)];
            if (!current.isNullish() && UIPrototypeData::isObject(current)) {
                result[std::string_view(key)] = mergeInto(current, value);
            } else {
                result[std::string_view(key)] = value;
            }
        }
    } else if (over.isArray()) {
        // Indexes become text keys of the result: [7, 8] over {"0": 5} gives {"0": 7, "1": 8}.
        const auto& items = over.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            result[std::to_string(i)] = items[i];
        }
    }
    return result;
}

} // namespace

Value UIPrototypeData::mergeTwoObjects(const Value& base, const Value& over) {
    // Values share their members until one copy is written, so the base stays as it was.
    return mergeInto(base.isObject() ? base : Value::object(), over);
}

UIPrototypeData::UIPrototypeData(const Value& document) {
    if (!document.has("PROTOTYPE")) {
        throw std::runtime_error("UIPrototype: 'PROTOTYPE' tag not found");
    }
    const Value& prototype = document["PROTOTYPE"];
    ident_ = prototype.has("ident") && !prototype["ident"].isNullish() ? loose::toText(prototype["ident"]) : "ERROR!";
    table_[ident_] = prototype;
    if (!document.has("OVERRIDERS")) {
        log::debug("Overriders not found!");
        return;
    }
    for (const Value& overrider : document["OVERRIDERS"].items()) {
        // One overrider without an ident is skipped; the rest are still merged.
        if (!overrider.has("ident")) {
            log::debug("CHILD ERROR: no ident!");
            continue;
        }
        const std::string ident = loose::toText(overrider["ident"]);
        Value merged = mergeTwoObjects(prototype, overrider);
        // With document ident "A" and overrider ident "B", the same merged value is found under
        // "A^B" and "B".
        table_[ident_ + UIManager::CLASSNAME_KEYBREAKER + ident] = merged;
        table_[ident] = std::move(merged);
    }
}

const Value* UIPrototypeData::getDataByKey(std::string_view key) const {
    if (auto found = table_.find(key); found != table_.end()) {
        return &found->second;
    }
    const std::string qualified = ident_ + UIManager::CLASSNAME_KEYBREAKER + std::string(key);
    if (auto found = table_.find(qualified); found != table_.end()) {
        return &found->second;
    }
    return nullptr;
}

} // namespace tovik
