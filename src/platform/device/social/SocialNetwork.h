#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

/// One outcome of a social network's login, dialog or graph request. Every dialog and every graph request ends with
/// exactly one such event, never inside the call that started it, and the event names the call by `requestId`, so a
/// listener takes only the outcomes of its own calls. Login outcomes carry the id of their login call.
class SocialEvent final : public Event {
public:
    static constexpr const char* DIALOG_CANCELLED = "socialDialogCancelled";
    static constexpr const char* DIALOG_FAILED = "socialDialogFailed";
    /// `text` holds the dialog's reply as JSON text.
    static constexpr const char* DIALOG_FINISHED = "socialDialogFinished";
    static constexpr const char* LOGGED_IN = "socialLoggedIn";
    static constexpr const char* LOGGED_OUT = "socialLoggedOut";
    static constexpr const char* LOGIN_CANCELLED = "socialLoginCancelled";
    static constexpr const char* LOGIN_FAILED = "socialLoginFailed";
    static constexpr const char* GRAPH_FAILED = "socialGraphFailed";
    /// `path` is the request's graph path and `reply` the network's reply object.
    static constexpr const char* GRAPH_RESPONSE = "socialGraphResponse";

    SocialEvent(std::string type, std::uint64_t requestId, std::string text = {}, std::string path = {},
                Value reply = {})
        : Event(std::move(type)), requestId_(requestId), text_(std::move(text)), path_(std::move(path)),
          reply_(std::move(reply)) {}

    [[nodiscard]] std::uint64_t requestId() const { return requestId_; }
    /// What the event says: a dialog's reply text, or why something failed.
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const Value& reply() const { return reply_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<SocialEvent>(*this); }

private:
    std::uint64_t requestId_;
    std::string text_;
    std::string path_;
    Value reply_;
};

/// The social network as the device offers it: a login, a request dialog, a share dialog and graph requests. Each call
/// returns an id at once; its outcome comes later as a `SocialEvent` with that id.
class SocialNetwork : public EventDispatcher {
public:
    using RequestId = std::uint64_t;

    struct RequestDialog {
        std::string message;
        std::string title;
        /// Recipients' ids separated by commas; empty lets the player choose.
        std::string to;
        std::optional<std::string> actionType;
        std::optional<std::string> objectId;
    };
    struct ShareDialog {
        std::string title;
        std::string caption;
        std::string description;
        std::string link;
        std::string picture;
    };
    enum class Method { Get, Post };

    /// Whether the device has the network's component at all; nothing else may be called when it does not.
    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Whether that component serves this network.
    [[nodiscard]] virtual bool supportsNetwork() const = 0;
    virtual void init(const std::string& appId) = 0;

    [[nodiscard]] virtual bool isLoggedIn() const = 0;
    [[nodiscard]] virtual std::string accessToken() const = 0;
    /// Ends with one of LOGGED_IN, LOGIN_CANCELLED or LOGIN_FAILED.
    virtual RequestId login(const std::string& readPermissions) = 0;

    virtual RequestId requestDialog(const RequestDialog& dialog) = 0;
    virtual RequestId shareDialog(const ShareDialog& dialog) = 0;
    /// `path` such as "me", "me/friends" or "/me/invitable_friends"; `permission` is asked for first when not empty.
    virtual RequestId graphRequest(const std::string& path, Method method, const Value& params,
                                   const std::string& permission = {}) = 0;

    /// The network's public graph address, without a trailing "/"; pictures lie below it.
    [[nodiscard]] virtual std::string publicGraphAddress() const = 0;
};

/// The social network of a device that has none: it reports that it is unsupported, and any call still made fails.
class UnsupportedSocialNetwork final : public SocialNetwork {
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    [[nodiscard]] bool supportsNetwork() const override { return false; }
    void init(const std::string& appId) override { (void)appId; }
    [[nodiscard]] bool isLoggedIn() const override { return false; }
    [[nodiscard]] std::string accessToken() const override { return {}; }
    RequestId login(const std::string& readPermissions) override;
    RequestId requestDialog(const RequestDialog& dialog) override;
    RequestId shareDialog(const ShareDialog& dialog) override;
    RequestId graphRequest(const std::string& path, Method method, const Value& params,
                           const std::string& permission) override;
    [[nodiscard]] std::string publicGraphAddress() const override { return {}; }

private:
    /// Nothing can answer, so the call is refused at once, loudly: callers test `isSupported` first.
    RequestId refuse(const char* what);
};

} // namespace tovik
