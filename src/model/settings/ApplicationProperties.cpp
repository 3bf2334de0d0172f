/*
 * Serves geometry numbers copied once from `ConfigBubbles`, a field size read from it at each
 * call, and skin properties parsed on demand by `Properties`. The copies and the skin state are
 * function-local statics, shared by the whole process. The first geometry getter or skin lookup
 * fixes the copies, so tunables changed before that moment are included and later changes are not.
 * Skin overrides are kept apart from the parsed set and so outlast a reset.
 */
#include "model/settings/ApplicationProperties.h"

#include "model/settings/ConfigBubbles.h"
#include "platform/core/Loose.h"
#include "platform/io/Address.h"

namespace tovik {
namespace {

/// The field geometry as the tunables held it when the properties were first used.
struct Geometry {
    int reminderPerLevels = loose::toInt32(ConfigBubbles::fbConnect_reminderLevelDelay().value());
    int ballsHorizontal = loose::toInt32(ConfigBubbles::ballLine_oddNumber().value());
    int mathRadius = loose::toInt32(ConfigBubbles::ballSize_mathRadius().value());
    int graphicsRadius = loose::toInt32(ConfigBubbles::ballSize_radius().value());
    int graphicsDiameter = ConfigBubbles::ballSize_diameter();
    // The sign is turned: a gap of -6 gives 6.
    int magicInt = loose::toInt32(-ConfigBubbles::ballLineGap_TMP().value());
    int ballSpeed = loose::toInt32(ConfigBubbles::ballSpeed().value());
};

const Geometry& geometry() {
    static const Geometry copies;
    return copies;
}

struct Skin {
    std::function<std::string()> source;
    // Empty means that the next lookup must read the source.
    std::optional<Properties> parsed;
    std::map<std::string, std::string, std::less<>> overrides;
};

Skin& skin() {
    static Skin state;
    return state;
}

} // namespace

int ApplicationProperties::FB_CONNECTION_REMINDER_PER_LEVELS() {
    return geometry().reminderPerLevels;
}
int ApplicationProperties::BALLS_HORIZONT_COUNT() {
    return geometry().ballsHorizontal;
}
int ApplicationProperties::MATH_RADIUS() {
    return geometry().mathRadius;
}
int ApplicationProperties::GRAPHICS_RADIUS() {
    return geometry().graphicsRadius;
}
int ApplicationProperties::GRAPHICS_DIAM() {
    return geometry().graphicsDiameter;
}
int ApplicationProperties::MAGIC_INT() {
    return geometry().magicInt;
}
int ApplicationProperties::BALL_SPEED() {
    return geometry().ballSpeed;
}
int ApplicationProperties::GAME_FIELD_WIDTH() {
    return loose::toInt32(ConfigBubbles::fieldSize_width().value());
}
int ApplicationProperties::GAME_FIELD_HEIGHT() {
    return loose::toInt32(ConfigBubbles::fieldSize_height().value());
}

int ApplicationProperties::GAME_CHARACTER_HEIGHT() {
    const auto value = getSkinProperty("scene.character.height");
    // An absent key gives 0, and so does a text that reads as NaN.
    return value ? loose::toInt32(loose::nanToZero(loose::leadingInteger(*value))) : 0;
}

const Properties& ApplicationProperties::skinProperties() {
    Skin& s = skin();
    if (!s.parsed) {
        (void)geometry(); // the first touch also takes the geometry copies
        // With no source set, an empty text is parsed and that result is kept, so a source set
        // after the first lookup is used only after `resetSkinProperties`.
        s.parsed = Properties::fromBytes(s.source ? s.source() : std::string());
        // Overrides go in last so that they win over the source's values.
        for (const auto& [key, value] : s.overrides) {
            s.parsed->set(key, value);
        }
    }
    return *s.parsed;
}

std::optional<std::string> ApplicationProperties::getSkinProperty(std::string_view key,
                                                                  std::optional<std::string> fallback) {
    return skinProperties().getValueOrDefault(key, std::move(fallback));
}

void ApplicationProperties::setSkinSource(std::function<std::string()> source) {
    skin().source = std::move(source);
}

void ApplicationProperties::overrideSkinProperty(std::string key, std::string value) {
    Skin& s = skin();
    // A set already parsed is changed in place; the entry in `overrides` serves a set that is
    // parsed later or anew. `key` and `value` may be moved from only after this use.
    if (s.parsed) {
        s.parsed->set(key, value);
    }
    s.overrides[std::move(key)] = std::move(value);
}

void ApplicationProperties::applyDeploymentSettings(const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [key, value] : entries) {
        if (key.find('.') != std::string::npos) {
            overrideSkinProperty(key, value);
        }
    }
}

// References obtained from `skinProperties` end here; the overrides stay and are applied again at
// the next parse.
void ApplicationProperties::resetSkinProperties() {
    skin().parsed.reset();
}

std::optional<std::string> ApplicationProperties::webServerBase() {
    std::string base = BASE_SERVER_URL;
    // Works on a copy, so `BASE_SERVER_URL` keeps its slashes.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    const auto resolved = address::resolve(base);
    if (!resolved || resolved->kind != address::Kind::Web) {
        return std::nullopt;
    }
    return base;
}

} // namespace tovik
