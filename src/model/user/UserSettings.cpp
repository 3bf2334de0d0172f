/*
 * Keeps two mute flags and converts them to and from the saved state. The setters store the flag
 * before they dispatch, so a listener that asks for it gets the new value. Loading writes the
 * fields directly, so no listener hears of it.
 */
#include "model/user/UserSettings.h"

#include <cmath>

#include "model/tree/DataEvents.h"
#include "model/utils/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

// NaN, which stands for no leading integer, counts as muted: "0" gives false, "1" and "abc" give
// true.
bool mutedBy(const Value& member) {
    const double number = loose::leadingIntegerOf(member);
    return std::isnan(number) || number != 0;
}

} // namespace

void UserSettings::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    DataBaseEvent changed(DataBaseEvent::CHANGE, true);
    dispatchEvent(changed);
}

void UserSettings::setSoundsMuted(bool muted) {
    soundsMuted_ = muted;
    DataBaseEvent changed(DataBaseEvent::CHANGE, true);
    dispatchEvent(changed);
}

void UserSettings::deserialize(const Value& input) {
    const Value* settings = field::find(input, "settings");
    // Absent or null settings leave both flags alone, without a warning.
    if (settings == nullptr || settings->isNull()) {
        return;
    }
    if (!settings->isObject()) {
        log::warn("UserSettings: 'settings' is no object; kept as they were");
        return;
    }
    musicMuted_ = mutedBy((*settings)["muteMusic"]);
    soundsMuted_ = mutedBy((*settings)["muteSounds"]);
}

void UserSettings::serialize(Value& output) const {
    output["settings"] = Value::object({{"muteMusic", musicMuted_ ? 1 : 0}, {"muteSounds", soundsMuted_ ? 1 : 0}});
}

} // namespace tovik
