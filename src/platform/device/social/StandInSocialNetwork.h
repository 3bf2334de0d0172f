#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/social/SocialNetwork.h"

namespace tovik {

class HttpClient;
class LocalStore;
class Settings;
class TimerService;

/// Shows a small sheet that says what a stand-in would do, with an accept and a cancel button, and answers once.
class StandInSheets {
public:
    static constexpr const char* ACCEPT = "standInAccept";
    static constexpr const char* CANCEL = "standInCancel";

    virtual ~StandInSheets() = default;
    virtual void ask(const std::string& text, std::function<void(bool accepted)> answer) = 0;
};

/// A social network for test deployments: nothing reaches a real network and nothing is posted. Every login, dialog
/// and story shows a sheet that says so; its accept button plays the network's success (a dialog sends to the
/// recipients it was given, a story gets an id), its cancel button the player's cancel. Reads (the profile, the
/// friends) are fetched from the deployment's graph address with the deployment's access token.
///
/// Without sheets every login and request is cancelled, so that a login always ends. A login is kept, as a device
/// keeps it, in a store of its own when one is given: the next run starts logged in and asks no more. Must be made
/// by `make`.
class StandInSocialNetwork final : public SocialNetwork {
public:
    /// The store that keeps the login across runs, and its one member. Only the fact of the login is kept: the token
    /// comes from the deployment's settings.
    static constexpr const char* LOGIN_STORE = "standInSocial";
    static constexpr const char* LOGGED_IN_KEY = "loggedIn";
    /// The largest graph reply that is read: a profile is a few hundred bytes, so this holds thousands of friends;
    /// a larger one is refused as a failed read instead of holding a frame for seconds.
    static constexpr std::size_t MAX_GRAPH_REPLY_BYTES = 512u << 10;

    /// `graphAddress` is the deployment's graph address; `token` the access token that its login gives.
    StandInSocialNetwork(HttpClient& http, std::string graphAddress, std::string token, TimerService* timers = nullptr);

    /// The deployment's social network: the stand-in when the settings give "social_url" (with the access token
    /// "social_token"), else one that reports it is unsupported.
    [[nodiscard]] static std::shared_ptr<SocialNetwork> forSettings(const Settings& settings, HttpClient& http);

    void setSheets(std::shared_ptr<StandInSheets> sheets) { sheets_ = std::move(sheets); }
    /// Keeps the login in `store` (not owned), and takes up the one kept there by an earlier run.
    void keepLoginIn(LocalStore* store);

    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] bool supportsNetwork() const override { return true; }
    void init(const std::string& appId) override { appId_ = appId; }
    [[nodiscard]] bool isLoggedIn() const override { return loggedIn_; }
    [[nodiscard]] std::string accessToken() const override { return loggedIn_ ? token_ : std::string(); }
    RequestId login(const std::string& readPermissions) override;
    RequestId requestDialog(const RequestDialog& dialog) override;
    RequestId shareDialog(const ShareDialog& dialog) override;
    RequestId graphRequest(const std::string& path, Method method, const Value& params,
                           const std::string& permission) override;
    [[nodiscard]] std::string publicGraphAddress() const override { return graphAddress_; }

private:
    /// Asks the sheet, or cancels on a later poll when there is none.
    void ask(const std::string& text, std::function<void(bool)> answer);
    void raise(SocialEvent event);
    void fetch(RequestId id, const std::string& path);

    HttpClient& http_;
    std::string graphAddress_;
    std::string token_;
    TimerService* timers_;
    std::shared_ptr<StandInSheets> sheets_;
    std::string appId_;
    LocalStore* loginStore_ = nullptr;
    bool loggedIn_ = false;
    RequestId next_ = 0;
};

} // namespace tovik
