/*
 * Makes one offer for each entry of the section and puts it into both the data tree and the list,
 * in the order of the entries. A missing section is passed over silently, one of another type with
 * a warning.
 */
#include "model/promo/PromoPrototypesCollectionData.h"

#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

void PromoPrototypesCollectionData::deserialize(const Value& input) {
    const Value* section = field::find(input, "promo_prototypes");
    if (section == nullptr) {
        return;
    }
    if (!section->isArray()) {
        log::warn("PromoPrototypesCollectionData: 'promo_prototypes' is no list; no offers read");
        return;
    }
    for (const Value& entry : section->items()) {
        auto offer = make<PromoPrototypeData>();
        offer->readExternal(entry);
        addChild(offer);
        list_.push_back(offer);
    }
}

} // namespace tovik
