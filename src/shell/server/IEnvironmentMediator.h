#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "shell/server/SocialCallback.h"

namespace tovik {

/// The game's one gateway to analytics and to the social network; the root controller holds the one instance as its
/// social controller.
///
/// Tracking operations go straight to the analytics front and return at once, whether or not a social network is
/// there. Social operations wait in one queue, one under way at a time, and their reply reaches the caller's
/// callback on a later frame, never inside the call; one that nothing on this device can perform is answered with
/// {"error": ...}.
class IEnvironmentMediator : public EventDispatcher {
public:
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    using Text = std::optional<std::string>;

    // Tracking.
    virtual void trackStreamPost(const std::string& trackingTag, const Value& params = {}) = 0;
    /// An analytics event: `level` is usually the number of open levels; NaN leaves a number out.
    virtual void trackEvent(const std::string& name, double level = NONE, double value = NONE, Text st1 = {},
                            Text st2 = {}, Text st3 = {}) = 0;
    [[nodiscard]] virtual std::string getUniqueTag(const std::string& hashKey) = 0;
    /// An invitation or request sent; a missing tracking tag travels as null.
    virtual void trackInviteSent(const std::string& recipients, Text trackingTag, Text st1 = {}, Text st2 = {},
                                 Text st3 = {}) = 0;
    /// The tracking tag of a social dialog's reply, its "request", or none when it carries none.
    [[nodiscard]] static Text requestTagOf(const Value& reply) {
        const Value& request = reply["request"];
        return request.isText() ? Text(*request.text()) : std::nullopt;
    }
    virtual void trackUserInformation(const Value& params = {}) = 0;
    /// Start-up attribution: `loaderData` holds "uid" and "socialResponse".
    virtual void trackAPA(const Value& loaderData) = 0;
    /// An uncaught error's message and stack, cut to 2048 characters by the front.
    virtual void trackError(const std::string& message) = 0;
    /// Turns tracking on for the user id in `loaderData`'s "uid"; the first non-empty id wins.
    virtual void initBaseTracking(const Value& loaderData,
                                  std::function<void(const std::string&)> debugOutput = {}) = 0;
    virtual void changeApiKey(const std::string& newKey) = 0;
    /// Tenths of a second since the previous call.
    [[nodiscard]] virtual int getElapsedTime() = 0;

    // Social operations, queued.
    virtual void getFriends(SocialCallback callback = {}) = 0;
    virtual void getUserInfo(const std::string& id, SocialCallback callback = {}) = 0;
    /// Does nothing.
    virtual void showLikeWindow(const std::string& locale, SocialCallback callback = {}) = 0;
    /// The network's request dialog; the reply holds "to", the recipients, when it was sent.
    virtual void showInviteBox(const std::string& title, const std::string& message, Text to = {},
                               const Value& filters = {}, const Value& data = {}, SocialCallback callback = {}) = 0;
    virtual void wallPost(const std::string& gameTitle, const std::string& gameLink, const std::string& pictureUrl,
                          const std::string& caption, const std::string& description, Text to = {},
                          SocialCallback callback = {}) = 0;
    virtual void postCompleteLevel(const std::string& levelIdent, const std::string& title, const std::string& image,
                                   const std::string& description, bool explicitlyShared,
                                   SocialCallback callback = {}) = 0;
    virtual void postChangeAccessory(const std::string& title, const std::string& image, const std::string& description,
                                     bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postBeatFriend(const Value& postingData, bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                                bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                                 bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postNewLocation(const std::string& title, const std::string& image, const std::string& description,
                                 bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postNewAbility(const std::string& title, const std::string& image, const std::string& description,
                                bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void postFindCollectible(const std::string& title, const std::string& image, const std::string& description,
                                     bool explicitlyShared, SocialCallback callback = {}) = 0;
    virtual void saveScore(int score, SocialCallback callback = {}) = 0;
    virtual void showPaymentBox(const std::string& product, double externalPrice, double internalPrice,
                                const std::string& pricePoint, SocialCallback callback = {}) = 0;
    virtual void setStatus(const std::string& newStatusText, SocialCallback callback = {}) = 0;
    virtual void showRedeemBox(SocialCallback callback = {}) = 0;
};

} // namespace tovik
