/*
 * Maps a gift's type code to the localized id of its story object; a code other than the two known
 * ones throws rather than giving an empty id.
 */
#include "model/mail/Gift.h"

#include "model/services/GameServices.h"
#include "platform/core/Errors.h"

namespace tovik {

std::string Gift::getOpenGraphObjectId(std::string_view type) {
    if (type == LIVE) {
        return GameServices::translate("opengraph_objects", "og_life_object");
    }
    if (type == TOAD) {
        return GameServices::translate("opengraph_objects", "og_toad_object");
    }
    throw ArgumentError(0, "OpenGraph for type " + std::string(type) + " is not defined");
}

} // namespace tovik
