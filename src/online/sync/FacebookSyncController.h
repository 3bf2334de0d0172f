#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/sync/FacebookSyncData.h"
#include "platform/core/EventDispatcher.h"

namespace tovik {

class HttpClient;
class IFacebookSyncControllerContext;
class LocalStore;
class SocialNetwork;
class Timer;
class TimerService;

/// One social synchronisation run at a time: the social login, the game server's token for the access token, then
/// the state post, the gifted friends, the player's profile, the friends who play with their server states and the
/// invitable friends, all at once, and the merge once every part is in. Every run ends with one
/// `FacebookSyncEvent`; a success is remembered in the store "fbSyncConfig".
///
/// A reply belongs to the run that asked for it: one of an earlier run, or one that comes after its run ended, is
/// ignored. The social network's outcomes count only for this controller's own calls. Tokens go into an address as
/// one escaped segment and never into the log. Must be made by `make`.
class FacebookSyncController final : public EventDispatcher {
public:
    static constexpr const char* INFO_GOD_NOT_EXISTS = "GOD_NOT_EXISTS";
    static constexpr const char* INFO_WIFI_NOT_AVAILABLE = "WIFI_NOT_AVAILABLE";
    static constexpr const char* INFO_TIMEOUT = "TIMEOUT";
    static constexpr const char* INFO_SOCIAL_EXT_NOT_SUPPORTED = "SOCIAL_EXT_NOT_SUPPORTED";
    static constexpr const char* INFO_SOCIAL_EXT_AUTHORIZATION_FAIL = "SOCIAL_EXT_AUTHORIZATION_FAIL";
    static constexpr const char* INFO_SOCIAL_EXT_REQUEST_FAIL = "SOCIAL_EXT_REQUEST_FAIL";
    static constexpr const char* INFO_SERVER_AUTH_FAIL = "SERVER_AUTH_FAIL";
    static constexpr const char* INFO_SERVER_INVALID_JSON = "SERVER_INVALID_JSON";
    static constexpr const char* INFO_SERVER_TOKEN_IS_NULL = "SERVER_TOKEN_IS_NULL";
    static constexpr const char* INFO_SERVER_CALL_FACEBOOK_SYNC_FAIL = "SERVER_CALL_FACEBOOK_SYNC_FAIL";
    static constexpr const char* INFO_DATA_PARSE = "DATA_PARSE_ERROR";
    static constexpr int CONNECTION_MAX_TRIES = 10;
    static constexpr const char* SO_KEY_SYNC_DONE = "synchronisationDone";
    static constexpr const char* READ_PERMISSIONS = "public_profile, user_friends";
    static constexpr const char* FRIEND_FIELDS = "first_name, last_name, picture, installed, gender, locale, link";

    /// `store` is "fbSyncConfig"; without one the success is remembered for the run only.
    FacebookSyncController(std::shared_ptr<IFacebookSyncControllerContext> context,
                           std::shared_ptr<SocialNetwork> network, HttpClient& http, LocalStore* store,
                           double timeoutSec = 30, bool verbose = true, TimerService* timers = nullptr);

    /// Starts a run unless one is in progress. A run that cannot start ends inside this call.
    void synchronize();
    [[nodiscard]] bool isSynchronized() const;
    [[nodiscard]] bool isSynchronizing() const { return inProgress_; }

    void dispose() override;

private:
    void begin();
    void login();
    void onLogin(Event& event);
    void afterLogin();
    void authorise();
    void onAuthorised(std::uint64_t run, const std::string& text);
    void fetch();
    void onStatePosted(std::uint64_t run, const std::string& text);
    void onSocial(Event& event);
    void onFriends(const Value& reply);
    void checkComplete();
    void end(bool success, std::optional<std::string> info);
    /// Ends the current run after `ms`, unless it has ended by then.
    void endLater(double ms, const char* info);
    [[nodiscard]] bool current(std::uint64_t run) const { return inProgress_ && run == run_; }
    void note(const std::string& line) const;

    std::shared_ptr<IFacebookSyncControllerContext> context_;
    std::shared_ptr<SocialNetwork> network_;
    HttpClient& http_;
    LocalStore* store_;
    TimerService* timers_;
    double timeoutMs_;
    bool verbose_;

    bool inProgress_ = false;
    bool doneThisRun_ = false;
    std::uint64_t run_ = 0;
    int tries_ = 0;
    FacebookSyncData data_;
    std::shared_ptr<Timer> timer_;
    std::optional<std::uint64_t> authRequest_;
    std::optional<std::uint64_t> loginCall_;
    std::optional<std::uint64_t> meCall_;
    std::optional<std::uint64_t> friendsCall_;
    std::optional<std::uint64_t> invitableCall_;
};

} // namespace tovik
