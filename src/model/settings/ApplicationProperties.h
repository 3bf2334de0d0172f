#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/settings/Properties.h"
#include "platform/core/Value.h"

namespace tovik {

/// Process-wide settings that are not game data: build flags, the game server's address and token, user ids, the
/// host's feature bits, timing and display constants, the field geometry and the skin properties.
///
/// The skin properties are parsed once, on the first lookup, from the packaged file that `setSkinSource` names; a
/// deployment's settings may then replace values (the secret keys are empty in the packaged file).
class ApplicationProperties final {
public:
    ApplicationProperties() = delete;

    inline static bool IS_MOBILE = false;
    inline static bool IS_DEVELOPER = false;
    inline static std::string PLATFORM;
    inline static std::optional<std::string> USER_UID;
    /// The game server's access token; it travels in paths, so it is never logged.
    inline static std::optional<std::string> LOCAL_TOKEN;
    inline static std::optional<std::string> CLIENT_VERSION;
    inline static std::optional<std::string> FAN_PAGE_URL;
    inline static std::uint32_t ENVIRONMENT_CONFIG = 0;
    inline static std::optional<std::string> ENV_UID;
    inline static std::optional<std::string> ADV_UID;

    inline static std::string BASE_SERVER_URL;
    /// `BASE_SERVER_URL` without its trailing slashes when it names a web server, else none (no server, or a
    /// packaged path).
    [[nodiscard]] static std::optional<std::string> webServerBase();
    inline static std::string ASSETS_URL;
    inline static std::string LOCAL_HOST_URL;
    inline static std::string REMOTE_HOST_URL;
    /// The remote asset folder's path; the host comes from the deployment.
    static constexpr const char* REMOTE_ASSETS_URL = "/RevavIveVezira/game/assets";

    /// Invitations through the game's own friend picker; friends who do not play count among those by relevance.
    [[nodiscard]] static bool CUSTOM_INVITE_DIALOG() { return (ENVIRONMENT_CONFIG & 1u) != 0; }
    /// Gifts and requests go through the social network's request box.
    [[nodiscard]] static bool BYPASS_SOCIAL_INVITE_BOX_ON_MAIL() { return (ENVIRONMENT_CONFIG & 2u) != 0; }
    static constexpr std::uint32_t PRELOADER_TEXTS_ENGLISH_BIT = 4;
    static constexpr std::uint32_t RANDOM_NON_PLAYING_FRIENDS_BIT = 16;

    inline static double LIFES_RESP_TIME = 1800000;
    static constexpr double ASSET_SCALE = 1.14;
    static constexpr const char* ROOT_FILENAME = "root.json";
    static constexpr int CHAR_IDLE_DELAY_MIN = 3;
    static constexpr int CHAR_IDLE_DELAY_MAX = 6;
    static constexpr unsigned COLORMATCH_FOR_COLLAPSE = 3;
    static constexpr double DIALOG_SHADOW_ALPHA = 0.75;
    inline static int LEVEL_START_CURRENT = 0;
    inline static Value START_LEVEL_FRIENDS_TOP = Value::array();

    /// Copies of the tunables' defaults, taken once at set-up; overrides of the tunables do not reach them.
    [[nodiscard]] static int FB_CONNECTION_REMINDER_PER_LEVELS();
    [[nodiscard]] static int BALLS_HORIZONT_COUNT();
    [[nodiscard]] static int MATH_RADIUS();
    [[nodiscard]] static int GRAPHICS_RADIUS();
    [[nodiscard]] static int GRAPHICS_DIAM();
    [[nodiscard]] static int MAGIC_INT();
    [[nodiscard]] static int BALL_SPEED();
    /// The live field size from the tunables.
    [[nodiscard]] static int GAME_FIELD_WIDTH();
    [[nodiscard]] static int GAME_FIELD_HEIGHT();
    static constexpr int GAME_FIELD_X = 0;
    static constexpr int GAME_FIELD_Y = 0;
    inline static int SCENE_CENTER_X = 320;
    inline static int SCENE_CENTER_Y = 460;
    inline static int RIGHT_LIM = 638;
    inline static int LEFT_LIM = 6;
    /// The skin property "scene.character.height" as an integer, read at each use.
    [[nodiscard]] static int GAME_CHARACTER_HEIGHT();

    /// The value of a skin property, or none when the key is absent (or the fallback, where one is given).
    [[nodiscard]] static std::optional<std::string> getSkinProperty(std::string_view key,
                                                                    std::optional<std::string> fallback = {});
    /// The whole skin property set, parsed on first use.
    [[nodiscard]] static const Properties& skinProperties();
    /// Where the packaged skin properties come from; called once, at the first lookup.
    static void setSkinSource(std::function<std::string()> source);
    /// A deployment's value for a skin key, over the packaged one.
    static void overrideSkinProperty(std::string key, std::string value);
    /// A deployment's settings (key=value lines given at start): every dotted key is a skin key and replaces the
    /// packaged value. Values are never logged, since some are secrets.
    static void applyDeploymentSettings(const std::vector<std::pair<std::string, std::string>>& entries);
    /// Forgets the parsed set, so that the next lookup reads the source again (for tests).
    static void resetSkinProperties();
};

} // namespace tovik
