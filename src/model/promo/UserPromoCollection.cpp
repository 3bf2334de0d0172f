/*
 * Gathers the idents of offers already shown in two forms: a set that answers hasPromo(), and a
 * vector that keeps the order for saving.
 */
#include "model/promo/UserPromoCollection.h"

#include "model/tree/DataEvents.h"
#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

void UserPromoCollection::deserialize(const Value& input) {
    const Value* items = field::find(input, "promo_items");
    if (items == nullptr) {
        return;
    }
    if (items->isArray()) {
        for (const Value& item : items->items()) {
            std::string ident = field::textOf(item);
            // The set decides what is new: with "a" known, reading ["a", "b"] appends only "b".
            if (known_.insert(ident).second) {
                idents_.push_back(std::move(ident));
            }
        }
    } else if (!items->isNull()) {
        log::warn("UserPromoCollection: 'promo_items' is no list; kept as they were");
    }
    // Raised whenever the member is present, even if it was null or brought no new ident.
    DataBaseEvent changed(DataBaseEvent::CHANGE);
    dispatchEvent(changed);
}

void UserPromoCollection::serialize(Value& output) const {
    output["promo_items"] = field::idListValue(idents_);
}

} // namespace tovik
