/*
 * Fills one comic record from its entry, with the picture addresses read as a list of texts.
 */
#include "model/catalogues/ComixPrototypeData.h"

#include "model/utils/Fields.h"

namespace tovik {

void ComixPrototypeData::deserialize(const Value& input) {
    field::readText(input, "ident", ident_);
    field::readTextList(input, "urls", urls_, "ComixPrototypeData");
    field::readText(input, "lockLevelIdent", lockLevelIdent_);
}

} // namespace tovik
