/*
 * Supplies the base data container's defaults: emptying from the front, and reading and writing
 * that do nothing until overridden.
 */
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

void DataValueObjectContainer::clear() {
    while (numChildren() > 0) {
        removeChildAt(0);
    }
}

void DataValueObjectContainer::deserialize(const Value&) {}
void DataValueObjectContainer::serialize(Value&) const {}

} // namespace tovik
