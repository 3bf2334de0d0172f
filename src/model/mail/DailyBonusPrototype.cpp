/*
 * Reads one day's reward, which may carry money, a booster or both. Only the booster's ident and
 * amount are stored while reading, so that step needs no world; booster() looks the ident up in
 * the catalogue at each call and gives null until both a world and an ident are set.
 */
#include "model/mail/DailyBonusPrototype.h"

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/mail/UserGiftData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

BoosterPrototype* DailyBonusPrototype::booster() const {
    if (world_ == nullptr || !boosterIdent_) {
        return nullptr;
    }
    return world_->boosterPrototypes().getProtoByIdent(*boosterIdent_);
}

void DailyBonusPrototype::deserialize(const Value& input) {
    field::readText(input, "id", id_);
    const Value* reward = field::find(input, "reward");
    if (reward == nullptr || reward->isNull()) {
        return;
    }
    if (!reward->isObject()) {
        log::warn("DailyBonusPrototype {}: 'reward' is no object; skipped", id_);
        return;
    }
    // Kinds other than the two monies and "boosters" are passed over. {"boosters": "12|3"} stores
    // the ident "12" and hands 3 to the amount check.
    for (const auto& [kind, value] : reward->members()) {
        if (kind == MoneyData::TYPE_DIAMONDS || kind == MoneyData::TYPE_COIN) {
            money_ =
                make<MoneyData>(kind, loose::checkedAmount(value, "DailyBonusPrototype " + id_ + " '" + kind + "'"));
        } else if (kind == "boosters") {
            const BoosterReward booster = parseBoosterReward(value);
            boosterIdent_ = booster.ident;
            // The parsed count is wrapped in a Value again so that it goes through the same check
            // as the money amounts.
            boosterAmount_ = loose::checkedAmount(Value(booster.count), "DailyBonusPrototype " + id_ + " 'boosters'");
        }
    }
}

} // namespace tovik
