/*
 * Holds one user's result on one level, changes it and compares it with the results of app
 * friends. Passes and losses go through `readExternal` like a loaded state, so they end in the
 * same change event, on which the collection drops its caches. Neighbouring levels and friends'
 * results are reached through a user's collection, which makes missing records on the way.
 */
#include "model/levels/UserLevelData.h"

#include <algorithm>

#include "model/levels/UserLevelCollection.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Errors.h"

namespace tovik {

std::int32_t pointsOn(UserData& user, const LevelPrototypeData& level) {
    const UserLevelData* record = user.levels().getLevelByIdent(level.ident());
    return record != nullptr ? record->points() : 0;
}

void UserLevelData::writePass(std::int32_t points, std::int32_t stars) {
    // Raised before the read, so listeners to the change already see the new count.
    ++inSessionPlayCount_;
    // Points and stars are compared separately: a best of 500 points and 2 stars followed by a
    // pass with 400 points and 3 stars becomes 500 and 3.
    readExternal(Value::object(
        {{"points", std::max(points, points_)}, {"starsNum", std::max(stars, starsNum_)}, {"attempts", 0}}));
}

void UserLevelData::writeLose() {
    ++inSessionPlayCount_;
    // Added as a double, since INT32_MAX plus 1 would overflow in the field's own type.
    readExternal(Value::object({{"attempts", static_cast<double>(attempts_) + 1}}));
}

UserLevelData* UserLevelData::prev() const {
    const LevelPrototypeData* level = proto_->prev();
    if (level == nullptr || user_ == nullptr) {
        return nullptr;
    }
    return user_->levels().getLevelByIdent(level->ident());
}

UserLevelData* UserLevelData::next() const {
    const LevelPrototypeData* level = proto_->next();
    if (level == nullptr || user_ == nullptr) {
        return nullptr;
    }
    return user_->levels().getLevelByIdent(level->ident());
}

bool UserLevelData::isUnlocked() const {
    if (proto_->isHidden()) {
        return false;
    }
    const UserLevelData* previous = prev();
    // No previous record means open: this holds for the first level, for a level after a gap in
    // the numbers and for a record without a user. Only one step back is checked, so level 5
    // depends on 4 alone.
    return previous == nullptr || previous->isPassed();
}

std::vector<std::pair<UserData*, UserLevelData*>> UserLevelData::friendRecords() const {
    std::vector<std::pair<UserData*, UserLevelData*>> records;
    if (user_ == nullptr || !user_->appFriendsIDs() || user_->worldData() == nullptr) {
        return records;
    }
    for (const std::string& id : *user_->appFriendsIDs()) {
        UserData* friendUser = user_->worldData()->getUserById(id);
        if (friendUser == nullptr) {
            continue; // a friend the world does not know yet
        }
        // The lookup makes a blank record for a friend who has none, so every friend known to the
        // world appears here if the level is in the catalogue.
        if (UserLevelData* record = friendUser->levels().getLevelByIdent(proto_->ident())) {
            records.emplace_back(friendUser, record);
        }
    }
    return records;
}

namespace {

// The sort is stable: friends with equal points keep the order of the app-friend list.
void byPointsDescending(std::vector<std::pair<UserData*, UserLevelData*>>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.second->points() > b.second->points(); });
}

} // namespace

std::vector<UserData*> UserLevelData::getFriendsPassThisLevel() const {
    auto records = friendRecords();
    std::erase_if(records, [](const auto& entry) { return !entry.second->isPassed(); });
    byPointsDescending(records);
    std::vector<UserData*> friends;
    friends.reserve(records.size());
    for (const auto& [friendUser, record] : records) {
        friends.push_back(friendUser);
    }
    return friends;
}

std::vector<UserData*> UserLevelData::getFriendsStuckOnThisLevel() const {
    std::vector<UserData*> friends;
    for (const auto& [friendUser, record] : friendRecords()) {
        // A friend need not have tried the level: one who passed 4 and never played 5 counts as
        // stuck on 5.
        if (record->isUnlocked() && !record->isPassed()) {
            friends.push_back(friendUser);
        }
    }
    return friends;
}

bool UserLevelData::isCrowned() const {
    if (!isPassed()) {
        return false;
    }
    // On equal points the user keeps the crown.
    for (const auto& [friendUser, record] : friendRecords()) {
        // Points alone do not contest the crown; the friend's record needs stars as well.
        if (record->isPassed() && record->points() > points_) {
            return false;
        }
    }
    return true;
}

void UserLevelData::deserialize(const Value& input) {
    // Checked before any field is touched, so a refused input leaves the record as it was and
    // raises no change. An input without an ident is accepted, which `writePass` and `writeLose`
    // rely on.
    if (const Value* ident = field::find(input, "ident"); ident && field::textOf(*ident) != proto_->ident()) {
        throw ArgumentError(0, "Can't update level: idents are different");
    }
    field::readAmount(input, "points", points_, "UserLevelData");
    field::readAmount(input, "starsNum", starsNum_, "UserLevelData", MAX_STARS);
    field::readAmount(input, "attempts", attempts_, "UserLevelData");
    // Raised once all three fields are read, so a listener never sees a half-applied state; it is
    // raised even if no value differs.
    DataBaseEvent changed(DataBaseEvent::CHANGE);
    dispatchEvent(changed);
}

// Writes the keys that `deserialize` reads; the session play count is left out and starts from 0
// in each new record.
void UserLevelData::serialize(Value& output) const {
    output["ident"] = proto_->ident();
    output["points"] = points_;
    output["starsNum"] = starsNum_;
    output["attempts"] = attempts_;
}

} // namespace tovik
