#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "online/environment/RequestItem.h"
#include "shell/server/IEnvironmentMediator.h"

namespace tovik {

class AnimationClock;
class Timer;
class TimerService;

/// The base of every environment mediator, and by itself the mediator of a device without a social network. It
/// forwards the tracking operations to the analytics front, and runs the social operations one at a time through a
/// first-in first-out queue.
///
/// A concrete mediator overrides each operation it performs: while `INTERNAL_FORCE_REQUEST` is clear it hands the
/// call to the base, which queues it; when it is set the request is at the head and the override performs it, then
/// ends it with `endRequest` and the reply. An operation nobody performs is answered {"error": "unavailable"}; one
/// left unended for `REQUEST_TIMEOUT_MS` is answered {"error": "timeout"}, so that no request holds the queue for
/// ever. Replies reach the callers on a later frame. Must be made by `make`.
class BaseEnvironmentMediator : public IEnvironmentMediator {
public:
    /// Real milliseconds that one social operation may take.
    static constexpr double REQUEST_TIMEOUT_MS = 120000;
    static constexpr const char* UNAVAILABLE = "unavailable";
    static constexpr const char* TIMEOUT = "timeout";

    /// Replies wait on `frames`, time-outs count on `timers`; the game's own unless given.
    explicit BaseEnvironmentMediator(AnimationClock* frames = nullptr, TimerService* timers = nullptr);

    /// True only while the head of the queue is being started.
    [[nodiscard]] bool INTERNAL_FORCE_REQUEST() const { return forcing_; }
    /// The analytics user id.
    [[nodiscard]] std::optional<std::string> uid() const;

    void trackStreamPost(const std::string& trackingTag, const Value& params = {}) override;
    void trackEvent(const std::string& name, double level = NONE, double value = NONE, Text st1 = {}, Text st2 = {},
                    Text st3 = {}) override;
    [[nodiscard]] std::string getUniqueTag(const std::string& hashKey) override;
    void trackInviteSent(const std::string& recipients, Text trackingTag, Text st1 = {}, Text st2 = {},
                         Text st3 = {}) override;
    void trackUserInformation(const Value& params = {}) override;
    void trackAPA(const Value& loaderData) override;
    void trackError(const std::string& message) override;
    void initBaseTracking(const Value& loaderData, std::function<void(const std::string&)> debugOutput = {}) override;
    void changeApiKey(const std::string& newKey) override;
    [[nodiscard]] int getElapsedTime() override;
    void trackRevenue(const std::string& trackingTag, double value = NONE, Text st1 = {}, Text st2 = {}, Text st3 = {});

    void getFriends(SocialCallback callback = {}) override;
    void getUserInfo(const std::string& id, SocialCallback callback = {}) override;
    void showLikeWindow(const std::string& locale, SocialCallback callback = {}) override;
    void showInviteBox(const std::string& title, const std::string& message, Text to = {}, const Value& filters = {},
                       const Value& data = {}, SocialCallback callback = {}) override;
    void wallPost(const std::string& gameTitle, const std::string& gameLink, const std::string& pictureUrl,
                  const std::string& caption, const std::string& description, Text to = {},
                  SocialCallback callback = {}) override;
    void postCompleteLevel(const std::string& levelIdent, const std::string& title, const std::string& image,
                           const std::string& description, bool explicitlyShared,
                           SocialCallback callback = {}) override;
    void postChangeAccessory(const std::string& title, const std::string& image, const std::string& description,
                             bool explicitlyShared, SocialCallback callback = {}) override;
    void postBeatFriend(const Value& postingData, bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewLocation(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitlyShared, SocialCallback callback = {}) override;
    void postNewAbility(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitlyShared, SocialCallback callback = {}) override;
    void postFindCollectible(const std::string& title, const std::string& image, const std::string& description,
                             bool explicitlyShared, SocialCallback callback = {}) override;
    void saveScore(int score, SocialCallback callback = {}) override;
    void showPaymentBox(const std::string& product, double externalPrice, double internalPrice,
                        const std::string& pricePoint, SocialCallback callback = {}) override;
    void setStatus(const std::string& newStatusText, SocialCallback callback = {}) override;
    void showRedeemBox(SocialCallback callback = {}) override;

    void dispose() override;

protected:
    /// The request under way, or null when the queue is empty.
    [[nodiscard]] std::shared_ptr<RequestItem> currentRequest() const;
    [[nodiscard]] std::size_t queueLength() const { return queue_.size(); }
    /// Ends `request` when it is still the one under way: its callback hears `reply` (none when undefined) on the
    /// next frame, and the next request starts. A request that has already ended is left alone.
    void endRequest(const RequestItem* request, Value reply = {});

private:
    void enqueue(std::string operation, Value params, SocialCallback callback, std::function<void()> execute);
    void nextRequest();
    /// The base's own version of an operation, reached at the head: nobody performs it.
    void notPerformed();

    AnimationClock* frames_;
    TimerService* timers_;
    std::deque<std::shared_ptr<RequestItem>> queue_;
    std::shared_ptr<Timer> timeout_;
    bool forcing_ = false;
    bool starting_ = false;
    bool startAgain_ = false;
};

} // namespace tovik
