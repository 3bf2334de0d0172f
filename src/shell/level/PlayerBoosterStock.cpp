/*
 * Maps a field bubble type to the player's booster record, to read its count or take one from it.
 */
#include "shell/level/PlayerBoosterStock.h"

#include "field/BubbleFactory.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/user/UserData.h"

namespace tovik {

// A type without a booster ident counts as none held.
int PlayerBoosterStock::amount(const std::string& type) const {
    const std::string ident = BubbleFactory::getIdentByType(type);
    return ident.empty() ? 0 : god_->boosters().getBoosterByIdent(ident).num();
}

void PlayerBoosterStock::spend(const std::string& type) {
    const std::string ident = BubbleFactory::getIdentByType(type);
    if (ident.empty()) {
        return;
    }
    auto& record = god_->boosters().getBoosterByIdent(ident);
    // An empty record is left as it is, so the count never drops below zero and nothing is saved
    // needlessly.
    if (record.num() <= 0) {
        return;
    }
    record.setNum(record.num() - 1);
    if (save_) {
        save_();
    }
}

} // namespace tovik
