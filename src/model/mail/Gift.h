#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// What friends send each other, by type code, with the social network's story object for each.
class Gift final {
public:
    static constexpr const char* LIVE = "1"; ///< a life
    static constexpr const char* TOAD = "2"; ///< a toad booster

    Gift() = delete;

    /// The locale's object id of the type; throws "OpenGraph for type <type> is not defined" for any other type.
    [[nodiscard]] static std::string getOpenGraphObjectId(std::string_view type);
};

/// The kinds of the game server's mails.
class Mail final {
public:
    /// The type number of the daily bonus mail in the server's mail list.
    static constexpr int TYPE_DAILY = 2;

    Mail() = delete;
};

} // namespace tovik
