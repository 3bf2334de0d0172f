#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/NetworkType.h"
#include "platform/io/HttpClient.h"
#include "shell/server/IServerController.h"
#include "shell/server/IUserStateFile.h"

namespace tovik {

class AnimationClock;

/// The game-server client of the phone build: the game's time base, the start-up handshake, the saved state through
/// the state file, and the mail, gift, friends and synchronisation requests over HTTP, polled between frames.
///
/// The server's address (`BASE_SERVER_URL`) and token (`LOCAL_TOKEN`) are read at every call. The token and every id
/// go into a path as one percent-encoded segment each, and an address is logged only in its redacted form.
///
/// Must be made by `make<ServerControllerMobile>(...)`; disposing of it cancels its requests unheard.
class ServerControllerMobile final : public IServerController {
public:
    /// Ids asked in one friends' request.
    static constexpr std::size_t FRIENDS_BATCH = 50;
    /// A longer reply is not read: no mail list, friends' batch or synchronisation comes near it.
    static constexpr std::size_t MAX_REPLY_BYTES = 4u << 20;

    using NetworkProbe = std::function<NetworkType()>;

    /// `stateFile` may be null: the saved state then reads as empty and saves go nowhere. Local answers wait one
    /// frame of `frames`, the game's frame clock unless given.
    ServerControllerMobile(HttpClient& http, std::shared_ptr<IUserStateFile> stateFile,
                           AnimationClock* frames = nullptr);

    /// How `hasWiFi` learns the network type: the device's view, the one that every part of the game asks. Until
    /// it is set there is no network.
    void setNetworkProbe(NetworkProbe probe) { probe_ = std::move(probe); }

    void init() override;
    [[nodiscard]] double serverTime() const override;

    std::string loadPlayerInfo() override;
    std::string savePlayerInfo(const Value& state, const std::string& locale) override;
    /// Does nothing: the state file is the player's own.
    void resetPlayer() {}

    std::optional<std::string> loadFriendsInfo(const std::vector<std::string>& ids) override;
    std::string checkGifts() override;
    std::string takeGiftsById(const std::vector<std::string>& ids) override;
    std::string getGiftsFriends() override;
    std::string sendGift(const std::string& giftId, const std::string& friendIds) override;
    std::string sendRequest(const std::string& requestId, const std::string& friendIds) override;
    std::string facebookSync(const Value& state, const Object* owner, SyncDone done, SyncFailed failed) override;

    [[nodiscard]] bool hasWiFi() const override;

    std::string checkServerPayment(const std::string& id) override;
    std::string checkMail() override { return "mailbox"; }
    std::string takeGifts() override { return "takeGifts"; }
    std::string discardGifts() override { return ""; }
    std::string checkOffers() override { return "checkOffers"; }
    void askRewardForUnlock(const std::string& type, const std::string& value) override;
    /// Payments go through the store; returns an ident and does nothing.
    std::string getMoney(const std::string& signedRequest, const std::string& paymentId);

    /// Requests sent and not yet ended.
    [[nodiscard]] std::size_t inFlight() const { return inFlight_.size(); }

    void dispose() override;

private:
    /// The ident of a call that has no fixed one: the current millisecond and a running count, unique in the run.
    std::string makeIdent();
    /// The server's token when there is one and a server to use it with.
    [[nodiscard]] static std::optional<std::string> serverToken();
    /// `base` + `path` + the percent-encoded segments joined by "/", with the cache-breaking query when asked.
    [[nodiscard]] static std::string address(const std::string& base, const std::string& path,
                                             const std::vector<std::string>& segments, bool antiCache);

    /// Raises an answer one frame from now.
    void answerNextFrame(ServerControllerEvent event);
    void raise(ServerControllerEvent event);
    /// The null-ident answer of a request that failed, with a debug line that names the redacted address.
    void fail(const std::string& ident, const std::string& url, const std::string& why);

    /// Sends a request that answers `ident` with its reply text when the text is usable.
    void sendGuarded(const std::string& ident, HttpRequest request, bool answers);
    void onGuardedReply(const std::string& ident, const std::string& url, bool answers, const HttpReply& reply);
    /// Why a reply is not usable, or none.
    [[nodiscard]] static std::optional<std::string> unusable(const HttpReply& reply, Value* parsed);

    void sendFriendsBatch();
    void onFriendsBatch(const std::string& url, const HttpReply& reply);

    HttpClient& http_;
    std::shared_ptr<IUserStateFile> stateFile_;
    AnimationClock* frames_;
    NetworkProbe probe_;

    double serverTimeAtInit_;
    std::int64_t runMsAtInit_ = 0;
    std::uint64_t identCount_ = 0;
    std::map<HttpClient::Id, std::string> inFlight_;

    std::vector<std::string> friendsToAsk_;
    Value friendsGathered_;
    std::optional<std::string> friendsIdent_;
    bool friendsChainRunning_ = false;
};

} // namespace tovik
