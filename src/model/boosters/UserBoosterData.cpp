/*
 * Keeps one booster's stock within its limit and tells whether the booster is open to the user.
 * Setting the number goes through the same read as loading does. The limit and the lock both come
 * from the prototype that the ident names, so the ident has to be read before the stock.
 */
#include "model/boosters/UserBoosterData.h"

#include <algorithm>
#include <cstdint>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/levels/UserLevelCollection.h"
#include "model/services/GameServices.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Loose.h"

namespace tovik {

void UserBoosterData::setNum(std::int32_t num) {
    readExternal(Value::object({{"num", num}}));
}

// The running game's world goes first and the owner's world stands in when there is none; with
// neither, the answer is none.
BoosterPrototype* UserBoosterData::proto() const {
    WorldData* world = GameServices::world();
    if (world == nullptr && user_ != nullptr) {
        world = user_->worldData();
    }
    return world != nullptr ? world->boosterPrototypes().getProtoByIdent(ident_) : nullptr;
}

bool UserBoosterData::isLocked() const {
    const BoosterPrototype* booster = proto();
    if (ident_ == ALWAYS_OPEN || booster == nullptr) {
        return false;
    }
    const std::int32_t lockLevel = field::leadingIntOf(Value(booster->lockLevelIdent()));
    // A user without an open level counts as standing before level 1.
    const UserLevelData* last = user_ != nullptr ? user_->levels().last() : nullptr;
    // With a lock level of 5, a last open level of 4 locks the booster and 5 opens it.
    return lockLevel > (last != nullptr ? last->proto().number() : 0);
}

void UserBoosterData::deserialize(const Value& input) {
    field::readText(input, "ident", ident_);
    std::int32_t ceiling = loose::MAX_AMOUNT;
    if (const BoosterPrototype* booster = user_ != nullptr ? proto() : nullptr;
        booster != nullptr && booster->maxCount() < ceiling) {
        // A limit of 0 or less leaves no stock: a maxCount of -1 gives a ceiling of 0, while 5
        // cuts a held stock of 8 to 5.
        ceiling = booster->maxCount() > 0 ? loose::toInt32(booster->maxCount()) : 0;
    }
    if (!field::readAmount(input, "num", num_, "UserBoosterData " + ident_, ceiling)) {
        // A stock read before the limit applied (made outside the user) is cut when the limit comes.
        num_ = std::min(num_, ceiling);
    }
    field::readAmount(input, "level", level_, "UserBoosterData " + ident_);
    DataBaseEvent changed(DataBaseEvent::CHANGE, true);
    dispatchEvent(changed);
}

void UserBoosterData::serialize(Value& output) const {
    output["ident"] = ident_;
    output["num"] = num_;
    output["level"] = level_;
}

} // namespace tovik
