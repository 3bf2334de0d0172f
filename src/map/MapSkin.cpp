/*
 * Looks skin values up on each call; numbers go through the text lookup, so a missing key throws
 * there too.
 */
#include "map/MapSkin.h"

#include "model/settings/ApplicationProperties.h"
#include "platform/core/Loose.h"

namespace tovik::map_skin {

const std::string& text(std::string_view key) {
    return ApplicationProperties::skinProperties().getValueOrDie(key);
}

double number(std::string_view key) {
    return loose::parseNumber(text(key));
}

} // namespace tovik::map_skin
