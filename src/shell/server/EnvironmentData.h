#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace tovik {

/// The settings that the host of the game hands over before it starts. The launcher copies the ones the game reads
/// into `ApplicationProperties`; the rest are kept for hosts that send them.
struct EnvironmentData {
    /// Host features, a bit set: see `ApplicationProperties::ENVIRONMENT_CONFIG`. All bits the game tests are set.
    static constexpr std::int32_t ALL_FEATURES = 2147483647;

    std::optional<std::string> clientVersion;
    std::optional<std::string> statisticApiKey;
    std::optional<std::string> envAccessToken;
    /// The game server's token; it travels in addresses, so it is never logged.
    std::optional<std::string> locAccessToken;
    /// Such as "en_US".
    std::optional<std::string> locale;
    std::optional<std::string> serverURL;
    std::optional<std::string> localeURL;
    std::optional<std::string> configURL;
    std::optional<std::string> hostingURL;
    /// Where the root file is loaded from.
    std::optional<std::string> rootFileURL;
    std::optional<std::string> gameFileURL;
    std::optional<std::string> funPageURL;
    std::optional<std::string> gamePageURL;
    std::optional<std::string> APPSTORE_URL;
    std::optional<std::string> GOOGLE_PLAY_URL;
    std::optional<std::string> POST_COMPLETE_LEVEL_OBJECT_PATH;
    std::optional<std::string> POST_CHANGE_ACCESSORY_OBJECT_PATH;
    std::optional<std::string> POST_NEW_BOOSTER_OBJECT_PATH;
    std::optional<std::string> POST_NEW_OBSTACLE_OBJECT_PATH;
    std::optional<std::string> POST_NEW_LOCATION_OBJECT_PATH;
    std::optional<std::string> POST_NEW_ABILITY_OBJECT_PATH;
    std::optional<std::string> POST_FIND_COLLECTIBLE_OBJECT_PATH;
    std::optional<std::string> POST_BEAT_FRIEND_OBJECT_PATH;
    std::optional<std::string> OPENGRAPH_PROJECT_NAME;
    Value STATISTIC_DATA;
    std::int32_t ENVIRONMENT_CONFIG = ALL_FEATURES;
    bool NEED_STARTER_PACK = false;
    bool NEED_SALE_PACK = false;
    /// The player's social profile as the host knows it: "id", "gender" ("male" or not), "locale", and on the web
    /// "birthday" or "age_range".
    Value USER_SOCIAL_DATA;
    std::optional<std::string> BASE_BG_PACK_URL;
    std::optional<std::string> BASE_ANIMATION_ZIP_URL;
    std::optional<std::string> BASE_MAP_PACK_URL;
    std::optional<std::string> BASE_SOUNDS_PACK_URL;
    std::optional<std::string> BASE_GRAPHIC_ATLAS;
    std::optional<std::string> BASE_PROTOTYPE_GRAPHIC_ATLAS;
    std::optional<std::string> BASE_COLLECTIONS_ATLAS;
};

} // namespace tovik
