#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/environment/BaseEnvironmentMediator.h"

namespace tovik {

class Event;
class FacebookSyncController;
class SocialNetwork;
class Random;

/// The phone's environment mediator: the social operations that reach the head of the base's queue are performed
/// on the device's social network, and each ends on its own dialog's or graph request's outcome, never on another
/// call's (a login of the synchronisation, a reply to its reads). A dialog always answers: with {"to": [...]} when it
/// was sent, else with {"error": ...}, so no caller waits for ever.
///
/// On a device without the social network each operation that needs it answers {"error": "unsupported"}.
/// Must be made by `make`.
class FacebookMobileEnvironmentMediator final : public BaseEnvironmentMediator {
public:
    static constexpr const char* UNSUPPORTED = "unsupported";
    /// At most this many recipients are offered in one request dialog.
    static constexpr std::size_t MAX_RECIPIENTS = 50;

    /// `ogURL` ends in "/"; the object pages are appended to it. `syncController` may be null where no
    /// synchronisation runs (tests of the social operations).
    FacebookMobileEnvironmentMediator(std::string ogURL, std::string ogProjectName, const std::string& fbAppId,
                                      std::shared_ptr<SocialNetwork> network,
                                      std::shared_ptr<FacebookSyncController> syncController,
                                      AnimationClock* frames = nullptr, TimerService* timers = nullptr,
                                      Random* random = nullptr);

    [[nodiscard]] const std::shared_ptr<FacebookSyncController>& syncController() const { return syncController_; }

    void getFriends(SocialCallback callback = {}) override;
    void getUserInfo(const std::string& id, SocialCallback callback = {}) override;
    void showInviteBox(const std::string& title, const std::string& message, Text to = {}, const Value& filters = {},
                       const Value& data = {}, SocialCallback callback = {}) override;
    void wallPost(const std::string& gameTitle, const std::string& gameLink, const std::string& pictureUrl,
                  const std::string& caption, const std::string& description, Text to = {},
                  SocialCallback callback = {}) override;
    void postCompleteLevel(const std::string& levelIdent, const std::string& title, const std::string& image,
                           const std::string& description, bool explicitlyShared,
                           SocialCallback callback = {}) override;
    void postBeatFriend(const Value& postingData, bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewAbility(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitlyShared, SocialCallback callback = {}) override;
    /// Scores are not kept on this network: nothing is queued.
    void saveScore(int score, SocialCallback callback = {}) override;
    void showPaymentBox(const std::string& product, double externalPrice, double internalPrice,
                        const std::string& pricePoint, SocialCallback callback = {}) override;
    void setStatus(const std::string& newStatusText, SocialCallback callback = {}) override;
    void showRedeemBox(SocialCallback callback = {}) override;

    void dispose() override;

protected:
    void created() override;

private:
    [[nodiscard]] bool networkReady() const;
    /// Ends the head request at once with an empty object.
    void answerEmpty();
    /// Remembers the network call that performs the head request; or ends it unsupported.
    void performing(std::optional<std::uint64_t> call);
    void openGraph(const std::string& action, const std::string& property, const std::string& page,
                   const std::string& query, bool explicitlyShared);
    void handler_facebookEvent(Event& event);

    std::string ogURL_;
    std::string ogProjectName_;
    std::string appId_;
    std::shared_ptr<SocialNetwork> network_;
    std::shared_ptr<FacebookSyncController> syncController_;
    Random* random_;
    bool ready_ = false;
    std::optional<std::uint64_t> headCall_;
    std::shared_ptr<RequestItem> headRequest_;
};

} // namespace tovik
