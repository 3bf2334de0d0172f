#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace tovik {

class AnalyticsApi;
class HttpClient;
class TimerService;

/// The one front of analytics for the whole run: it holds the key, the client, the user id that marks every
/// message, the tracking tags and the page-request heartbeat, and turns each tracking call of the game into one
/// message of the client. Game code reaches it through the environment mediator; the launcher sets it up and runs
/// the heartbeat with the application's activation.
///
/// Until `initBaseTracking` brings a user id most operations send nothing, and nothing is ever reported back to a
/// caller.
class StatisticManager final {
public:
    StatisticManager() = delete;

    using Text = std::optional<std::string>;
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    /// Milliseconds between two page requests while the application is active.
    static constexpr double PAGE_REQUEST_PERIOD_MS = 300000;
    /// An error report keeps this many bytes of its message.
    static constexpr std::size_t MAX_ERROR_LENGTH = 2048;

    /// Where the client sends: the transport and the service's host (none sends nothing). Set before the key, since
    /// it drops the client; set no transport before the one given goes, at the end of the run.
    static void setService(HttpClient* http, std::string host, bool useHttps = true);
    /// The timers of the heartbeat; the shared service unless set (for tests).
    static void setTimerService(TimerService* timers);

    /// Sets the key and drops the client, so that the next use makes one with it.
    static void changeApiKey(const std::string& key);
    /// The client, made on first use over https.
    [[nodiscard]] static AnalyticsApi& instance();
    /// The user id, or none before `initBaseTracking` brought one.
    [[nodiscard]] static std::optional<std::string> userId();

    /// Turns tracking on; the first non-empty "uid" of `loaderData` becomes the user id for good.
    static void initBaseTracking(const Value& loaderData, std::function<void(const std::string&)> debugOutput = {});
    /// Start-up attribution: a partner click, the application added, the user's information from
    /// `loaderData`'s "socialResponse", then the first page request and the heartbeat.
    static void trackAPA(const Value& loaderData);

    /// Numbers are cut toward zero; NaN leaves them out.
    static void trackEvent(const std::string& name, double level = NONE, double value = NONE, Text st1 = {},
                           Text st2 = {}, Text st3 = {});
    /// `value` in cents; none counts as 0.
    static void trackRevenue(const std::string& revenueType, double value = NONE, Text st1 = {}, Text st2 = {},
                             Text st3 = {});
    static void trackInviteSent(const std::string& recipients, Text trackingTag, Text st1 = {}, Text st2 = {},
                                Text st3 = {});
    static void trackStreamPost(const std::string& trackingTag, const Value& options = {});
    static void trackStreamPostResponse(const std::string& trackingTag, const Value& options = {});
    /// Sent at any time, also before tracking is on.
    static void trackUserInformation(const Value& options = {});
    static void trackError(const std::string& message);

    /// A tag of 16 hexadecimal digits, the same for a key through the run; and one of 8, made apart.
    [[nodiscard]] static std::string getUniqueTag(const std::string& key);
    [[nodiscard]] static std::string getShortUniqueTag(const std::string& key);
    /// Tenths of a second since the previous call, or since the front was first used.
    [[nodiscard]] static int getElapsedTime();

    static void start_PAGE_VIEW_SEND();
    static void stop_PAGE_VIEW_SEND();
    [[nodiscard]] static bool pageViewsRunning();

    /// Forgets everything, as at the start of a run (for tests).
    static void reset();
};

} // namespace tovik
