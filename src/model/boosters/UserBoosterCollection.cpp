#include "model/boosters/UserBoosterCollection.h"

#include "model/tree/DataEvents.h"
#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

UserBoosterData& UserBoosterCollection::getBoosterByIdent(std::string_view ident) {
    if (const auto found = byIdent_.find(ident); found != byIdent_.end()) {
        return *found->second;
    }
    auto record = make<UserBoosterData>();
    // Outside the user still, so no limit applies and the "change" reaches nobody.
    record->readExternal(Value::object({{"ident", Value(ident)}}));
    records_.push_back(record);
    byIdent_.emplace(std::string(ident), record.get());
    addChild(record);
    return *record;
}

std::vector<UserBoosterData*> UserBoosterCollection::list() const {
    std::vector<UserBoosterData*> all;
    all.reserve(records_.size());
    for (const auto& record : records_) {
        all.push_back(record.get());
    }
    return all;
}

void UserBoosterCollection::deserialize(const Value& input) {
    if (const Value* boosters = field::find(input, "boosters")) {
        if (boosters->isArray()) {
            for (const Value& entry : boosters->items()) {
                if (field::find(entry, "ident") == nullptr) {
                    log::warn("UserBoosterCollection: a booster without an ident skipped");
                    continue;
                }
                getBoosterByIdent(field::textOf(entry["ident"])).readExternal(entry);
            }
        } else {
            log::warn("UserBoosterCollection: 'boosters' is no list; kept as they were");
        }
    }
    DataBaseEvent changed(DataBaseEvent::CHANGE);
    dispatchEvent(changed);
}

void UserBoosterCollection::serialize(Value& output) const {
    Value list = Value::array();
    list.items().reserve(records_.size());
    for (const auto& record : records_) {
        Value entry = Value::object();
        record->writeExternal(entry);
        list.push(std::move(entry));
    }
    output["boosters"] = std::move(list);
}

} // namespace tovik
