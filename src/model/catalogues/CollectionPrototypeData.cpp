/*
 * Fills one collection record from its entry; the catalogue indexes the record by ident right
 * after this read.
 */
#include "model/catalogues/CollectionPrototypeData.h"

#include "model/utils/Fields.h"

namespace tovik {

void CollectionPrototypeData::deserialize(const Value& input) {
    field::readText(input, "ident", ident_);
    field::readText(input, "exchangeIdent", exchangeIdent_);
    field::readInt(input, "exchangeNum", exchangeNum_);
    field::readTextList(input, "itemIdents", itemIdents_, "CollectionPrototypeData");
}

} // namespace tovik
