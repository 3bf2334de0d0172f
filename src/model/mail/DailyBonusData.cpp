/*
 * Reads the daily bonus rewards and the mail's message id from a reply. The rewards are held
 * twice, as children in the data tree and in a list for callers, and both are emptied and filled
 * together so that they hold the same objects.
 */
#include "model/mail/DailyBonusData.h"

#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

void DailyBonusData::clear() {
    DataValueObjectContainer::clear();
    bonusID_.reset();
    list_.clear();
}

void DailyBonusData::deserialize(const Value& input) {
    if (const Value* rewards = field::find(input, "dailyPrototypes")) {
        if (rewards->isArray()) {
            // The old rewards leave the tree with the old list.
            DataValueObjectContainer::clear();
            list_.clear();
            for (const Value& entry : rewards->items()) {
                auto reward = make<DailyBonusPrototype>();
                reward->readExternal(entry);
                addChild(reward);
                list_.push_back(reward);
            }
        } else {
            log::warn("DailyBonusData: 'dailyPrototypes' is no list; kept as they were");
        }
    }
    // Read apart from the rewards, so a reply whose list is missing or malformed still has its
    // message id read.
    field::readOptionalText(input, "messid", bonusID_);
}

} // namespace tovik
