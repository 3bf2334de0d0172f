#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

class HttpClient;
class IStatisticPreprocessor;

/// The client of the analytics service. Each tracking operation builds one message, a three-letter type and its
/// parameters by short key, and hands it to the preprocessor when one is set, else sends it at once: one GET of
/// "/restv1/<key>/<type>/" on the service's host with the parameters as the query. Nothing is built or sent while
/// the host or the key is unset.
///
/// The address carries the key, so it is never logged. For every request it raises "complete" when the service
/// took the message (an answer below 500), "ioError" when it did not (no connection, a time-out, a server error)
/// and "error" when the request was refused for safety. Must be made by `make<AnalyticsApi>(...)`.
class AnalyticsApi final : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* ERROR = "error";
    static constexpr const char* SDK_VERSION = "as01";

    struct Options {
        /// The service's host name, with a port if need be ("stats.example.org:8443"); none sends nothing.
        std::string host;
        bool useHttps = false;
    };
    using UserId = std::optional<std::string>;

    /// `http` may be null: messages are then dropped.
    AnalyticsApi(HttpClient* http, std::string apiKey, const Options& options);

    void setPreprocessor(std::shared_ptr<IStatisticPreprocessor> preprocessor);
    [[nodiscard]] const std::shared_ptr<IStatisticPreprocessor>& preprocessor() const { return preprocessor_; }
    /// Whether messages can go anywhere: a host, a key and a way to send them.
    [[nodiscard]] bool canSend() const;
    /// Where messages go: scheme, host and "/restv1/".
    [[nodiscard]] const std::string& baseApiUrl() const { return baseApiUrl_; }

    // The message catalogue. An option counts as set when it is present and not null, "", 0, false or NaN;
    // "st1" to "st3" come from "subtype1" to "subtype3", "data" is the Base64 form of "data".
    void trackEvent(const UserId& userId, const std::string& name, const Value& options = {});
    void trackInviteSent(const UserId& userId, const std::string& recipients, const UserId& tag,
                         const Value& options = {});
    void trackInviteResponse(const UserId& tag, const Value& options = {});
    void trackNotificationEmailSent(const UserId& userId, const std::string& recipients, const UserId& tag,
                                    const Value& options = {});
    void trackNotificationEmailResponse(const UserId& tag, const Value& options = {});
    void trackStreamPost(const UserId& userId, const UserId& tag, const std::string& postType,
                         const Value& options = {});
    void trackStreamPostResponse(const UserId& tag, const std::string& postType, const Value& options = {});
    void trackApplicationAdded(const UserId& userId, const Value& options = {});
    void trackApplicationRemoved(const UserId& userId, const Value& options = {});
    void trackThirdPartyCommClick(const std::string& type, const Value& options = {});
    void trackPageRequest(const UserId& userId, const Value& options = {});
    void trackUserInformation(const UserId& userId, const Value& options = {});
    void trackGoalCount(const UserId& userId, const Value& options = {});
    /// `value` in whole units (cents), sent even when 0.
    void trackRevenue(const UserId& userId, std::int32_t value, const Value& options = {});
    /// An error report: the message in Base64 with its MD5 as "hash".
    void trackError(const UserId& userId, const std::string& version, const std::string& message);

    /// A tag of 16 hexadecimal digits, and one of 8.
    [[nodiscard]] static std::string genUniqueTrackingTag();
    [[nodiscard]] static std::string genShortUniqueTrackingTag();

    /// The text of a parameter as the query carries it: whole numbers in decimal, flags as "true" or "false",
    /// a missing value as "null".
    [[nodiscard]] static std::string queryText(const Value& value);

    void dispose() override;

private:
    friend class IStatisticPreprocessor;

    /// Hands a message to the preprocessor, or sends it.
    void route(const std::string& type, Value params);
    /// The raw send: one request now.
    void sendMessage(const std::string& type, Value params);

    HttpClient* http_;
    std::string apiKey_;
    std::string baseApiUrl_;
    bool useHttps_;
    bool hasSentMessage_ = false;
    std::shared_ptr<IStatisticPreprocessor> preprocessor_;
};

} // namespace tovik
