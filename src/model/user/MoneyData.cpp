/*
 * Creates, reads and changes amounts of the two money types. A price from JSON has its type
 * checked before a record is made, because the constructor throws on an unknown one. Later
 * changes, those read from JSON included, go through `setValue`, which limits them and raises the
 * event.
 */
#include "model/user/MoneyData.h"

#include <algorithm>

#include "model/tree/DataEvents.h"
#include "model/utils/Fields.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

MoneyData::MoneyData(std::string type, std::int32_t value) : type_(std::move(type)), value_(value) {
    if (!isKnownType(type_)) {
        throw ArgumentError(0, "Money type is unknown!");
    }
}

bool MoneyData::isKnownType(std::string_view type) {
    return type == TYPE_DIAMONDS || type == TYPE_COIN;
}

std::shared_ptr<MoneyData> MoneyData::readPrice(const Value& price, std::string_view owner) {
    if (price.isNullish()) {
        return nullptr;
    }
    const Value& type = price["type"];
    if (!price.isObject() || !type.isText() || !isKnownType(*type.text())) {
        log::warn("{}: Money type is unknown! Price {} skipped", owner, json::stringify(price));
        return nullptr;
    }
    std::int32_t value = 0;
    field::readAmount(price, "value", value, owner);
    return make<MoneyData>(*type.text(), value);
}

void MoneyData::setValue(std::int32_t value) {
    // Limited before the comparison, so setting -5 on a record that holds 0 gives 0 again and
    // raises nothing.
    value = std::clamp(value, 0, loose::MAX_AMOUNT);
    if (value == value_) {
        return;
    }
    // Stored before the event goes out, so that listeners who ask for `value` get the new amount.
    value_ = value;
    MoneyDataEvent changed(MoneyDataEvent::MONEY_VALUE_CHANGE, true);
    dispatchEvent(changed);
}

std::shared_ptr<MoneyData> MoneyData::clone() const {
    return make<MoneyData>(type_, value_);
}

void MoneyData::deserialize(const Value& input) {
    std::int32_t value = value_;
    if (field::readAmount(input, "value", value, "MoneyData")) {
        setValue(value);
    }
}

} // namespace tovik
