/*
 * Keeps a user's booster records, made on demand, and reads and writes them as the "boosters"
 * list. `records_` owns them and sets their order, while `byIdent_` points into the same records
 * for lookup, so both must change together. Reading screens each entry against the catalogue
 * before `getBoosterByIdent` finds or makes its record.
 */
#include "model/boosters/UserBoosterCollection.h"

#include <algorithm>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/services/GameServices.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

// Asking for an unknown ident adds a record, which then also appears in `list` and in the saved
// data. The reference outlasts growth of `records_`, as the vector holds pointers to the records.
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

bool UserBoosterCollection::inCatalogue(std::string_view ident, const UserData* user) {
    const WorldData* world = GameServices::world();
    if (world == nullptr && user != nullptr) {
        world = user->worldData();
    }
    // With no world or an empty catalogue every ident passes, so a user read before the catalogue
    // loses no boosters.
    return world == nullptr || world->boosterPrototypes().empty() ||
           world->boosterPrototypes().getProtoByIdent(ident) != nullptr;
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
            // The cap counts entries as they come, including those skipped below.
            const std::size_t count = std::min(boosters->size(), MAX_ENTRIES);
            if (count < boosters->size()) {
                log::warn("UserBoosterCollection: 'boosters' holds {} entries; the {} after the first {} are dropped",
                          boosters->size(), boosters->size() - count, count);
            }
            for (std::size_t i = 0; i < count; ++i) {
                const Value& entry = boosters->items()[i];
                if (field::find(entry, "ident") == nullptr) {
                    log::warn("UserBoosterCollection: a booster without an ident skipped");
                    continue;
                }
                const std::string ident = field::textOf(entry["ident"]);
                // Checked before `getBoosterByIdent`, which would make the record. An ident that
                // already has a record passes even if the catalogue lacks it.
                if (!byIdent_.contains(ident) && !inCatalogue(ident, user_)) {
                    // A record that holds nothing loses nothing: only a stock is worth the warning.
                    if (!(loose::toNumber(entry["num"]) <= 0)) {
                        // The negated test also lets a "num" that reads as NaN through to this
                        // warning, where `> 0` would pass over it in silence; 0 or -2 gives none.
                        log::warn("UserBoosterCollection: booster '{}' is not in the catalogue; skipped",
                                  ident.substr(0, 40));
                    }
                    continue;
                }
                // A repeated ident reads into the same record again, and records that the list
                // does not name stay as they are.
                getBoosterByIdent(ident).readExternal(entry);
            }
        } else {
            log::warn("UserBoosterCollection: 'boosters' is no list; kept as they were");
        }
    }
    // Sent after every read, even one without a "boosters" list, and only once all entries are in.
    DataBaseEvent changed(DataBaseEvent::CHANGE);
    dispatchEvent(changed);
}

// Writes the records in the order they were made, so reading the list into an empty collection
// restores that order.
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
