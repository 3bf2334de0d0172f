/*
 * Applies the settings sections of the main configuration to the process-wide `ConfigBubbles`
 * table. Elements are matched to tunables by their "ident", and unknown ones are skipped, so the
 * configuration cannot add tunables. Bubble and fly numbers are read strictly and lucky ones
 * leniently, while the timer from "game_settings" stays in this object. The other three sections
 * write to the same entries, so for a repeated ident the last one read wins.
 */
#include "model/settings/GameSettings.h"

#include <cmath>

#include "model/settings/ConfigBubbles.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

/// A JSON number unchanged; a text holding one number as a whole; "", null and false 0; true 1; missing NaN.
double strictNumber(const Value& value) {
    // The callers store this NaN over the tunable's default.
    if (value.isUndefined()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return loose::toNumber(value);
}

/// The longest number at the start of the value's text.
double lenientNumber(const Value& value) {
    if (value.isNumber()) {
        return value.numberOr(0);
    }
    // A text such as "12.5px" gives 12.5.
    return loose::leadingNumber(loose::toText(value));
}

// A missing ident, one that is not text and an empty one all come back as "", so callers need a
// single check.
std::string identOf(const Value& element) {
    return element["ident"].isText() ? element["ident"].textOr("") : "";
}

} // namespace

void GameSettings::deserialize(const Value& input) {
    readGameSettings(input["game_settings"]);
    readBubbleSettings(input["bubble_settings"]);
    readFlySettings(input["fly_settings"]);
    readLuckySettings(input["lucky_random_settings"]);
}

void GameSettings::readGameSettings(const Value& section) {
    // There is no early exit: of several matching elements the last wins, and with none the timer
    // keeps its value, 0 at first.
    for (const Value& element : section.items()) {
        if (element["ident"].textOr("") != "noBubblesLeftTimer") {
            continue;
        }
        const double number = loose::leadingIntegerOrHex(loose::toText(element["value"]));
        // A value that yields no number becomes 0.
        noBubblesLeftTimer_ = loose::toInt32(loose::nanToZero(number));
    }
}

void GameSettings::readBubbleSettings(const Value& section) {
    for (const Value& element : section.items()) {
        const std::string ident = identOf(element);
        if (ident.empty()) {
            log::debug("GameSettings WARNING! Config entry has no ident: '{}'", json::stringify(element));
            continue;
        }
        ConfigNumberEntry* entry = ConfigBubbles::entry(ident);
        if (entry == nullptr) {
            log::debug("GameSettings WARNING! Unknown config external entry: '{}'", ident);
            continue;
        }
        entry->setValue(strictNumber(element["value"]));
    }
}

void GameSettings::readFlySettings(const Value& section) {
    for (const Value& element : section.items()) {
        const Value& identValue = element["ident"];
        const std::string ident = identOf(element);
        if (ident.empty()) {
            log::debug("GameSettings WARNING! Unknown config external entry: '{}'",
                       identValue.isUndefined() ? "undefined" : loose::toText(identValue));
            continue;
        }
        // The two position lists are not table entries, so they are caught before the lookup by
        // key, which would report them as unknown.
        if (ident == "fly_positionsLeft") {
            ConfigBubbles::setLeftFlyPointsHASH(element["value"]);
        } else if (ident == "fly_positionsRight") {
            ConfigBubbles::setRightFlyPointsHASH(element["value"]);
        } else if (ConfigNumberEntry* entry = ConfigBubbles::entry(ident)) {
            entry->setValue(strictNumber(element["value"]));
        } else {
            log::debug("GameSettings WARNING! Unknown config external entry: '{}'", ident);
        }
    }
}

void GameSettings::readLuckySettings(const Value& section) {
    // Unlike in the bubble and fly sections, unknown or missing idents are passed over without a
    // log line.
    auto apply = [](const Value& element) {
        if (!element["ident"].isText()) {
            return;
        }
        if (ConfigNumberEntry* entry = ConfigBubbles::entry(element["ident"].textOr(""))) {
            entry->setValue(lenientNumber(element["value"]));
        }
    };
    // The section may be a list or an object; an object's own keys are ignored, since the "ident"
    // inside each element decides. Another kind of value changes nothing.
    if (section.isArray()) {
        for (const Value& element : section.items()) {
            apply(element);
        }
    } else if (section.isObject()) {
        for (const auto& [key, element] : section.members()) {
            apply(element);
        }
    }
}

} // namespace tovik
