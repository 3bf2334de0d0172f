#include "online/statistic/AnalyticsApi.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "online/statistic/AnalyticsCoding.h"
#include "online/statistic/IStatisticPreprocessor.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Md5.h"

namespace tovik {
namespace {

Value idValue(const AnalyticsApi::UserId& id) {
    return id ? Value(*id) : Value(nullptr);
}

/// The option when it counts as set.
const Value* setOption(const Value& options, std::string_view key) {
    if (!options.isObject() || !options.has(key)) {
        return nullptr;
    }
    const Value& option = options[key];
    return loose::truthy(option) ? &option : nullptr;
}

void copyIfSet(Value& params, std::string_view to, const Value& options, std::string_view from) {
    if (const Value* option = setOption(options, from)) {
        params[to] = *option;
    }
}

void putData(Value& params, const Value& options) {
    if (const Value* data = setOption(options, "data")) {
        params["data"] = analytics::base64Lines(data->isText() ? *data->text() : loose::toText(*data));
    }
}

void putSubtypesAndData(Value& params, const Value& options) {
    copyIfSet(params, "st1", options, "subtype1");
    copyIfSet(params, "st2", options, "subtype2");
    copyIfSet(params, "st3", options, "subtype3");
    putData(params, options);
}

} // namespace

void IStatisticPreprocessor::deliverNow(AnalyticsApi& client, const std::string& messageType, const Value& params) {
    client.sendMessage(messageType, params);
}

AnalyticsApi::AnalyticsApi(HttpClient* http, std::string apiKey, const Options& options)
    : http_(http), apiKey_(std::move(apiKey)), useHttps_(options.useHttps) {
    if (!options.host.empty()) {
        baseApiUrl_ = std::string(useHttps_ ? "https://" : "http://") + options.host + "/restv1/";
    }
}

void AnalyticsApi::setPreprocessor(std::shared_ptr<IStatisticPreprocessor> preprocessor) {
    preprocessor_ = std::move(preprocessor);
}

bool AnalyticsApi::canSend() const {
    return http_ != nullptr && !baseApiUrl_.empty() && !apiKey_.empty() && !isDisposed();
}

void AnalyticsApi::trackEvent(const UserId& userId, const std::string& name, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"n", name}});
    copyIfSet(params, "v", options, "value");
    // A level is sent whenever it is given, level 0 too.
    if (options.isObject() && options.has("level")) {
        const Value& level = options["level"];
        if (!level.isNullish() && !(level.isNumber() && std::isnan(level.numberOr(0)))) {
            params["l"] = level;
        }
    }
    putSubtypesAndData(params, options);
    route("evt", std::move(params));
}

void AnalyticsApi::trackInviteSent(const UserId& userId, const std::string& recipients, const UserId& tag,
                                   const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"r", recipients}, {"u", idValue(tag)}});
    putSubtypesAndData(params, options);
    route("ins", std::move(params));
}

void AnalyticsApi::trackInviteResponse(const UserId& tag, const Value& options) {
    Value params = Value::object({{"i", "0"}, {"u", idValue(tag)}});
    copyIfSet(params, "r", options, "recipientUserId");
    putSubtypesAndData(params, options);
    route("inr", std::move(params));
}

void AnalyticsApi::trackNotificationEmailSent(const UserId& userId, const std::string& recipients, const UserId& tag,
                                              const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"r", recipients}, {"u", idValue(tag)}});
    putSubtypesAndData(params, options);
    route("nes", std::move(params));
}

void AnalyticsApi::trackNotificationEmailResponse(const UserId& tag, const Value& options) {
    Value params = Value::object({{"i", "0"}, {"u", idValue(tag)}});
    copyIfSet(params, "r", options, "recipientUserId");
    putSubtypesAndData(params, options);
    route("nei", std::move(params));
}

void AnalyticsApi::trackStreamPost(const UserId& userId, const UserId& tag, const std::string& postType,
                                   const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"u", idValue(tag)}, {"tu", postType}});
    putSubtypesAndData(params, options);
    route("pst", std::move(params));
}

void AnalyticsApi::trackStreamPostResponse(const UserId& tag, const std::string& postType, const Value& options) {
    Value params = Value::object({{"i", "0"}, {"u", idValue(tag)}, {"tu", postType}});
    copyIfSet(params, "r", options, "recipientUserId");
    putSubtypesAndData(params, options);
    route("psr", std::move(params));
}

void AnalyticsApi::trackApplicationAdded(const UserId& userId, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}});
    copyIfSet(params, "u", options, "uniqueTrackingTag");
    copyIfSet(params, "su", options, "shortUniqueTrackingTag");
    putData(params, options);
    route("apa", std::move(params));
}

void AnalyticsApi::trackApplicationRemoved(const UserId& userId, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}});
    putData(params, options);
    route("apr", std::move(params));
}

void AnalyticsApi::trackThirdPartyCommClick(const std::string& type, const Value& options) {
    Value params = Value::object({{"i", "0"}, {"tu", type}});
    copyIfSet(params, "su", options, "shortUniqueTrackingTag");
    copyIfSet(params, "s", options, "userId");
    putSubtypesAndData(params, options);
    route("ucc", std::move(params));
}

void AnalyticsApi::trackPageRequest(const UserId& userId, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"ts", analytics::timestamp(Clock::shared().unixMs())}});
    copyIfSet(params, "ip", options, "ipAddress");
    copyIfSet(params, "u", options, "pageAddress");
    putData(params, options);
    route("pgr", std::move(params));
}

void AnalyticsApi::trackUserInformation(const UserId& userId, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}});
    copyIfSet(params, "p1", options, "p1");
    copyIfSet(params, "b", options, "birthYear");
    copyIfSet(params, "g", options, "gender");
    if (const Value* country = setOption(options, "country")) {
        std::string upper = loose::toText(*country);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        params["lc"] = upper;
    }
    copyIfSet(params, "f", options, "levels");
    putData(params, options);
    route("cpu", std::move(params));
}

void AnalyticsApi::trackGoalCount(const UserId& userId, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}});
    for (int i = 1; i <= 4; ++i) {
        copyIfSet(params, "gc" + std::to_string(i), options, "goalCount" + std::to_string(i));
    }
    putData(params, options);
    route("gci", std::move(params));
}

void AnalyticsApi::trackRevenue(const UserId& userId, std::int32_t value, const Value& options) {
    Value params = Value::object({{"s", idValue(userId)}, {"v", value}});
    copyIfSet(params, "tu", options, "type");
    putSubtypesAndData(params, options);
    route("mtu", std::move(params));
}

void AnalyticsApi::trackError(const UserId& userId, const std::string& version, const std::string& message) {
    const std::string data = analytics::base64Lines(message);
    Value params =
        Value::object({{"s", idValue(userId)}, {"data", data}, {"ver", version}, {"hash", md5Hex(viewOf(data))}});
    route("err", std::move(params));
}

std::string AnalyticsApi::genUniqueTrackingTag() {
    return analytics::trackingTag(16);
}

std::string AnalyticsApi::genShortUniqueTrackingTag() {
    return analytics::trackingTag(8);
}

std::string AnalyticsApi::queryText(const Value& value) {
    if (value.isNullish()) {
        return "null";
    }
    if (value.isBool()) {
        return value.boolOr(false) ? "true" : "false";
    }
    return loose::toText(value);
}

void AnalyticsApi::dispose() {
    preprocessor_.reset();
    EventDispatcher::dispose();
}

void AnalyticsApi::route(const std::string& type, Value params) {
    if (!canSend()) {
        return; // no service to tell: the message is not even kept
    }
    if (preprocessor_) {
        const auto keep = preprocessor_;
        keep->sendMessage(type, params);
        return;
    }
    sendMessage(type, std::move(params));
}

void AnalyticsApi::sendMessage(const std::string& type, Value params) {
    if (!canSend()) {
        return;
    }
    if (!hasSentMessage_) {
        params["sdk"] = SDK_VERSION;
        hasSentMessage_ = true;
    }
    HttpRequest::Fields query;
    if (params.isObject()) {
        for (const auto& [key, value] : params.members()) {
            query.emplace_back(key, queryText(value));
        }
    }
    const std::string url = baseApiUrl_ + address::percentEncode(apiKey_) + "/" + address::percentEncode(type) + "/?" +
                            HttpClient::formEncode(query);
    HttpRequest request = HttpRequest::get(url);
    request.secrets.push_back(apiKey_);
    http_->send(request, *this, [weak = weakSelfAs<AnalyticsApi>(), type](const HttpReply& reply) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // A message the service refused (a 4xx answer) would be refused again: it counts as delivered.
        const bool taken = reply.ok() || (reply.status >= 400 && reply.status < 500);
        if (!taken) {
            log::debug("An analytics message \"{}\" was not delivered: {}", type, reply.error);
        }
        self->dispatchEventWith(taken                                                ? COMPLETE
                                : reply.outcome == HttpReply::Outcome::SecurityError ? ERROR
                                                                                     : IO_ERROR);
    });
}

} // namespace tovik
