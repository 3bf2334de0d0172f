/*
 * Reads the leading integer of a counter's text as an int.
 */
#include "field/bubbles/ObstacleData.h"

#include "platform/core/Loose.h"

namespace tovik {

int counterOf(const std::string& text) {
    return loose::toInt32(loose::leadingInteger(text));
}

} // namespace tovik
