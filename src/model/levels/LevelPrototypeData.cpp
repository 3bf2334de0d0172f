/*
 * Derives a level's number and file name from its ident and finds its neighbours by number in the
 * world's catalogue. Before an ident is read the number is 0 and the url is empty; without a world
 * there are no neighbours.
 */
#include "model/levels/LevelPrototypeData.h"

#include <fmt/format.h>

#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"

namespace tovik {

bool LevelPrototypeData::isHidden() const {
    return !ApplicationProperties::IS_DEVELOPER && number_ > LAST_VISIBLE_LEVEL;
}

LevelPrototypeData* LevelPrototypeData::next() const {
    // INT32_MAX is ruled out because adding 1 to it would overflow a signed integer.
    if (world_ == nullptr || number_ == INT32_MAX) {
        return nullptr;
    }
    LevelPrototypeData* next = world_->levelPrototypes().getProtoByNumber(number_ + 1);
    // Outside developer mode level 180 has no next level even if 181 exists, while `prev` of 181
    // still gives 180.
    return next != nullptr && !next->isHidden() ? next : nullptr;
}

LevelPrototypeData* LevelPrototypeData::prev() const {
    if (world_ == nullptr || number_ == INT32_MIN) {
        return nullptr;
    }
    return world_->levelPrototypes().getProtoByNumber(number_ - 1);
}

void LevelPrototypeData::setStartReward(const std::shared_ptr<BoosterPrototype>& booster, std::int32_t count) {
    startRewardBooster_ = booster;
    startRewardBoosterCount_ = count;
}

void LevelPrototypeData::deserialize(const Value& input) {
    if (!field::readText(input, "ident", ident_)) {
        return;
    }
    number_ = field::leadingIntOf(Value(ident_));
    // The width pads but never cuts: 7 gives "007.xml" and 1234 gives "1234.xml".
    url_ = fmt::format("{:03}.xml", number_);
}

Value LevelPrototypeData::property(std::string_view name) const {
    if (name == "ident") {
        return Value(ident_);
    }
    if (name == "number") {
        return Value(number_);
    }
    return DataValueObjectContainer::property(name);
}

} // namespace tovik
