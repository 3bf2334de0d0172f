/*
 * Merges the server's cross-promotion configuration into slots held by item id, and writes it back
 * in the same form. getItem() searches the map whereas serialize() walks the children, so a slot
 * must be in both to be found and written.
 */
#include "model/promo/UserCrossPromoCollection.h"

#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

UserCrossPromoData* UserCrossPromoCollection::getItem(std::string_view itemId) const {
    const auto found = items_.find(itemId);
    return found != items_.end() ? found->second.get() : nullptr;
}

void UserCrossPromoCollection::deserialize(const Value& input) {
    const Value* config = field::find(input, "cross_promo_config");
    if (config == nullptr || config->isNull()) {
        return;
    }
    if (!config->isObject()) {
        log::warn("UserCrossPromoCollection: 'cross_promo_config' is no object; kept as it was");
        return;
    }
    // Read before the items are checked, so a configuration without a usable list still has its
    // "lastUpdate" read.
    field::readNumber(*config, "lastUpdate", lastUpdate_);
    const Value* slots = field::find(*config, "items");
    if (slots == nullptr || !slots->isArray()) {
        log::warn("UserCrossPromoCollection: a configuration without a list of items; the slots are kept");
        return;
    }
    for (const Value& entry : slots->items()) {
        const std::string itemId = field::textOf(entry["item_id"]);
        // A slot with a known id is updated in place, so pointers from getItem() stay valid across
        // configurations.
        std::shared_ptr<UserCrossPromoData>& slot = items_[itemId];
        if (!slot) {
            slot = make<UserCrossPromoData>();
        }
        slot->readExternal(entry);
        addChild(slot);
    }
}

// Writes only the children that are slots; with none of them, "items" is an empty list rather than
// missing.
void UserCrossPromoCollection::serialize(Value& output) const {
    Value slots = Value::array();
    for (const auto& child : children()) {
        if (const auto* slot = dynamic_cast<const UserCrossPromoData*>(child.get())) {
            Value entry = Value::object();
            slot->writeExternal(entry);
            slots.push(std::move(entry));
        }
    }
    output["cross_promo_config"] = Value::object({{"lastUpdate", lastUpdate_}, {"items", std::move(slots)}});
}

} // namespace tovik
