/*
 * Keeps a user's level records and answers from caches which levels are open and how many stars
 * they hold. Records are made in `getLevelByIdent` alone, and the records' own `prev` and `next`
 * come back to it, so even a query can lengthen the record list. A change on a record drops both
 * caches, and the next query fills them again. Reading applies the entries first and then repairs
 * gaps before the furthest pass; writing saves the open levels.
 */
#include "model/levels/UserLevelCollection.h"

#include <algorithm>
#include <set>

#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/services/GameServices.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

LevelPrototypesCollectionData* UserLevelCollection::catalogue() const {
    // The running game's catalogue; a user outside a running game uses its own world's.
    WorldData* world = GameServices::world();
    if (world == nullptr && user_ != nullptr) {
        world = user_->worldData();
    }
    return world != nullptr ? &world->levelPrototypes() : nullptr;
}

UserLevelData* UserLevelCollection::getLevelByIdent(std::string_view ident) {
    // A record that already exists is found without the catalogue; only making one needs it.
    if (const auto found = byIdent_.find(ident); found != byIdent_.end()) {
        return found->second;
    }
    LevelPrototypesCollectionData* levels = catalogue();
    LevelPrototypeData* proto = levels != nullptr ? levels->getProtoByIdent(ident) : nullptr;
    if (proto == nullptr) {
        return nullptr;
    }
    auto record = make<UserLevelData>(std::static_pointer_cast<LevelPrototypeData>(proto->shared_from_this()));
    records_.push_back(record);
    // The map holds a bare pointer, which stays valid because `records_` owns the record and never
    // gives it up.
    byIdent_.emplace(std::string(ident), record.get());
    // Read before watching, so that making a record drops no cache.
    record->readExternal(Value::object({{"ident", Value(proto->ident())}}));
    record->addEventListener(DataBaseEvent::CHANGE, this, &UserLevelCollection::dropCaches);
    addChild(record);
    return record.get();
}

const std::vector<UserLevelData*>& UserLevelCollection::unlocked() {
    if (unlocked_) {
        return *unlocked_;
    }
    // Looking at a record may make the records of earlier levels; they hold no stars and change nothing here.
    const std::vector<std::shared_ptr<UserLevelData>> existing = records_;
    std::vector<UserLevelData*> open;
    // `isUnlocked` looks up the previous level and may append to `records_`, which would
    // invalidate a loop running over that vector itself; hence the copy.
    for (const auto& record : existing) {
        if (record->isUnlocked()) {
            open.push_back(record.get());
        }
    }
    // Records lie in the order they were made, so they are sorted by number to leave the furthest
    // open level at the back for the step below.
    std::stable_sort(open.begin(), open.end(), [](const UserLevelData* a, const UserLevelData* b) {
        return a->proto().number() < b->proto().number();
    });
    if (!open.empty()) {
        // With records of levels 1 and 2, both passed, the loop finds 1 and 2; this step makes the
        // record of 3, which is open because 2 is passed, and the result is 1, 2, 3. Without an
        // open record the list stays empty.
        UserLevelData* following = open.back()->next();
        if (following != nullptr && following->isUnlocked() &&
            std::find(open.begin(), open.end(), following) == open.end()) {
            open.push_back(following);
        }
    }
    unlocked_ = std::move(open);
    return *unlocked_;
}

UserLevelData* UserLevelCollection::last() {
    const auto& open = unlocked();
    return open.empty() ? nullptr : open.back();
}

std::int32_t UserLevelCollection::starsNum() {
    // -1 stands for not counted, so a sum of 0 stars is kept too.
    if (starsNum_ < 0) {
        std::int32_t stars = 0;
        for (const UserLevelData* record : unlocked()) {
            stars += record->starsNum();
        }
        starsNum_ = stars;
    }
    return starsNum_;
}

void UserLevelCollection::dropCaches() {
    unlocked_.reset();
    starsNum_ = -1;
}

void UserLevelCollection::deserialize(const Value& input) {
    const Value* levels = field::find(input, "levels");
    if (levels == nullptr) {
        return;
    }
    if (!levels->isArray()) {
        log::warn("UserLevelCollection: 'levels' is no list; kept as they were");
        return;
    }
    const std::size_t count = std::min(levels->size(), MAX_ENTRIES);
    if (count < levels->size()) {
        log::warn("UserLevelCollection: 'levels' holds {} entries; the {} after the first {} are dropped",
                  levels->size(), levels->size() - count, count);
    }
    // A level that one read names twice keeps its better entry: a later, poorer copy takes no pass away.
    std::set<const UserLevelData*> read;
    for (std::size_t i = 0; i < count; ++i) {
        const Value& entry = levels->items()[i];
        UserLevelData* record = getLevelByIdent(field::textOf(entry["ident"]));
        if (record == nullptr) {
            continue;
        }
        // `insert` reports false for a level already met in this read. Entries of one level with
        // 1, 3 and 2 stars leave 3: the first is applied, 3 beats 1, and 2 does not beat 3. The
        // negated comparison also skips a repeat whose stars come out as NaN.
        if (!read.insert(record).second && !(loose::toNumber(entry["starsNum"]) > record->starsNum())) {
            continue;
        }
        record->readExternal(entry);
    }
    // Runs after the whole list, because entries may come in any order and an earlier level may
    // follow a later one.
    passEarlierLevels();
    dropCaches();
}

void UserLevelCollection::passEarlierLevels() {
    const UserLevelData* furthest = nullptr;
    for (const auto& record : records_) {
        // A pass on a hidden level does not count here: outside developer mode stars on level 200
        // do not mark the levels before it as passed.
        if (record->isPassed() && !record->proto().isHidden() &&
            (furthest == nullptr || record->proto().number() > furthest->proto().number())) {
            furthest = record.get();
        }
    }
    // Each step goes to a lower number, so the walk ends at the first level.
    for (UserLevelData* earlier = furthest != nullptr ? furthest->prev() : nullptr; earlier != nullptr;
         earlier = earlier->prev()) {
        // With 5 the furthest pass and no stars on 3, the walk visits 4, 3, 2 and 1 and gives 3
        // one star; levels that hold stars are left alone. `prev` may make missing records, which
        // is harmless here as the loop over `records_` has ended.
        if (!earlier->isPassed()) {
            log::warn("UserLevelCollection: level {} holds no stars but a later level was passed; counted as passed",
                      earlier->proto().ident());
            earlier->readExternal(Value::object({{"starsNum", 1}}));
        }
    }
}

void UserLevelCollection::serialize(Value& output) const {
    // Writing may make the record of the next open level, as asking for the open levels does.
    const auto& open = const_cast<UserLevelCollection&>(*this).unlocked();
    Value list = Value::array();
    list.items().reserve(open.size());
    // `open` refers to the cache itself, so nothing in this loop may raise a change on a record:
    // `dropCaches` would destroy the vector being walked.
    for (const UserLevelData* record : open) {
        Value entry = Value::object();
        record->writeExternal(entry);
        list.push(std::move(entry));
    }
    output["levels"] = std::move(list);
}

} // namespace tovik
