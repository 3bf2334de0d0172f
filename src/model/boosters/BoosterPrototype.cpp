/*
 * Maps booster idents to their analytics names and reads a catalogue entry into a prototype. A
 * prototype may be read more than once: all its fields follow the latest entry except the maximum,
 * which stays once it is a number.
 */
#include "model/boosters/BoosterPrototype.h"

#include <cmath>

#include "model/utils/Fields.h"
#include "platform/core/Loose.h"

namespace tovik {

std::string BoosterPrototypeBase::statisticName() const {
    if (ident_ == BOOSTER11) {
        return "Penguin";
    }
    if (ident_ == BOOSTER12) {
        return "Toad";
    }
    if (ident_ == BOOSTER13) {
        return "Crab";
    }
    if (ident_ == BOOSTER14) {
        return "Turns";
    }
    return "Unknown";
}

void BoosterPrototype::deserialize(const Value& input) {
    // Reset first, so that a field missing from this entry does not keep the value of an earlier
    // one.
    ident_.clear();
    lockLevelIdent_.clear();
    packSize_ = 0;
    field::readText(input, "ident", ident_);
    field::readText(input, "lockLevelIdent", lockLevelIdent_);
    field::readAmount(input, "packSize", packSize_, "BoosterPrototype");
    // NaN marks a maximum not yet fixed. After a first entry with 5, a later 9 is ignored; a first
    // entry without the field fixes infinity just as firmly.
    if (std::isnan(maxCount_)) {
        const Value* maxCount = field::find(input, "maxCount");
        maxCount_ = maxCount != nullptr ? loose::toNumber(*maxCount) : std::numeric_limits<double>::infinity();
    }
    // Built after the ident is read, since it carries it, as in "BoosterPrototype 11".
    const std::string owner = "BoosterPrototype " + ident_;
    price_ = MoneyData::readPrice(input["price"], owner);
    pricePackPlusOne_ = MoneyData::readPrice(input["pricePackPlusOne"], owner);
    pricePackPlusLife_ = MoneyData::readPrice(input["pricePackPlusLife"], owner);
    pricePackPlusBubbles_ = MoneyData::readPrice(input["pricePackPlusBubbles"], owner);
}

} // namespace tovik
