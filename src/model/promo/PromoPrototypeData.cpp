/*
 * Reads one promotion offer from its entry. Flags go through readFlag(), and the price and the
 * timer are touched only when their members are present.
 */
#include "model/promo/PromoPrototypeData.h"

#include "model/utils/Fields.h"

namespace tovik {
namespace {

// A missing key leaves the flag as it was, while a present one sets it either way: "true" gives
// true, and "1", "TRUE" or a value that is not text gives false. The result tells whether the key
// was there.
bool readFlag(const Value& input, std::string_view key, bool& flag) {
    const Value* member = field::find(input, key);
    if (member != nullptr) {
        flag = member->isText() && *member->text() == "true";
    }
    return member != nullptr;
}

} // namespace

void PromoPrototypeData::deserialize(const Value& input) {
    field::readText(input, "ident", ident_);
    readFlag(input, "openOnStart", openOnStart_);
    field::readText(input, "openOnStartLevelIdent", openOnStartLevelIdent_);
    field::readText(input, "openOnEndLevelIdent", openOnEndLevelIdent_);
    readFlag(input, "isDisposable", isDisposable_);
    field::readText(input, "icon", icon_);
    field::readText(input, "boosterID", boosterID_);
    field::readInt(input, "num", num_);
    field::readInt(input, "discount", discount_);
    // A null price counts as a missing one and keeps the price already held.
    if (const Value* price = field::find(input, "price"); price && !price->isNull()) {
        price_ = MoneyData::readPrice(*price, "PromoPrototypeData " + ident_);
    }
    if (const Value* timer = field::find(input, "timer")) {
        timer_ = field::leadingIntOf(*timer);
    }
}

} // namespace tovik
