/*
 * Reads and writes one cross-promotion slot and builds its banner address. The address is put
 * together at each call, so it follows the current locale.
 */
#include "model/promo/UserCrossPromoData.h"

#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/utils/Fields.h"

namespace tovik {

std::string UserCrossPromoData::url() const {
    return ApplicationProperties::BASE_SERVER_URL + "/server/promobanner/" + GameServices::localeIdent() + "/" + id_;
}

void UserCrossPromoData::deserialize(const Value& input) {
    field::readText(input, "item_id", id_);
    field::readNumber(input, "chance", chance_);
    field::readInt(input, "minLevel", minLevel_);
    // Read into a local first, so a missing bound or one of 0 or below cannot replace the stored
    // one: after 50, a 0 leaves 50, and a new slot stays at INT32_MAX.
    std::int32_t maxLevel = 0;
    if (field::readInt(input, "maxLevel", maxLevel) && maxLevel > 0) {
        maxLevel_ = maxLevel;
    }
}

void UserCrossPromoData::serialize(Value& output) const {
    output["item_id"] = id_;
    output["chance"] = chance_;
    output["minLevel"] = minLevel_;
    output["maxLevel"] = maxLevel_;
}

} // namespace tovik
