/*
 * Replaces the social network with a recorder. Each login, dialog, share or graph call goes
 * through `note`, which stores it and returns a fresh request id. The test finds the call with
 * `last` and plays its outcome with `raise`, passing that id back to the listeners.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device/social/SocialNetwork.h"

namespace tovik::testing {

/// A social network whose calls are only written down; the test raises their outcomes.
class FakeSocialNetwork final : public SocialNetwork {
public:
    // The meaning of `path` depends on `what`: the permissions for a login, the recipients for a
    // dialog, the title for a share and the graph path otherwise. `params` is filled for graph
    // requests and `dialog` for request dialogs.
    struct Call {
        RequestId id = 0;
        std::string what;
        std::string path;
        Value params;
        RequestDialog dialog;
    };

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool supportsNetwork() const override { return supported; }
    void init(const std::string& appId) override { initialisedWith = appId; }
    [[nodiscard]] bool isLoggedIn() const override { return loggedIn; }
    [[nodiscard]] std::string accessToken() const override { return loggedIn ? "access token" : ""; }
    RequestId login(const std::string& readPermissions) override { return note("login", readPermissions); }
    RequestId requestDialog(const RequestDialog& dialog) override {
        // Must come before the next line, because it adds the entry that `calls.back()` then
        // completes.
        const RequestId id = note("dialog", dialog.to);
        calls.back().dialog = dialog;
        return id;
    }
    RequestId shareDialog(const ShareDialog& dialog) override { return note("share", dialog.title); }
    RequestId graphRequest(const std::string& path, Method method, const Value& params,
                           const std::string& permission) override {
        (void)permission;
        // Every method other than `Get` is noted as "post". The permission is not kept.
        const RequestId id = note(method == Method::Get ? "get" : "post", path);
        calls.back().params = params;
        return id;
    }
    [[nodiscard]] std::string publicGraphAddress() const override { return "https://graph.test"; }

    /// The last call of a kind, or null.
    [[nodiscard]] const Call* last(const std::string& what, const std::string& path = {}) const {
        // Searches from the newest call backwards, and an empty `path` matches any. The pointer
        // leads into `calls`, so a further noted call may leave it dangling; read it before
        // causing one.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->what == what && (path.empty() || it->path == path)) {
                return &*it;
            }
        }
        return nullptr;
    }
    // The id is not checked against `calls`, so a test can also raise an outcome for a request
    // that was never made.
    void raise(const char* type, RequestId id, std::string text = {}, std::string path = {}, Value reply = {}) {
        SocialEvent event(type, id, std::move(text), std::move(path), std::move(reply));
        dispatchEvent(event);
    }

    // Set by the test directly; `login` does not change `loggedIn`, so a successful login needs
    // the flag set as well as the event raised.
    bool supported = true;
    bool loggedIn = false;
    std::string initialisedWith;
    std::vector<Call> calls;

private:
    RequestId note(std::string what, std::string path) {
        // The counter rises before use, so the first id is 101 and no noted call has the 0 that an
        // empty `Call` holds.
        calls.push_back({++next_, std::move(what), std::move(path), {}, {}});
        return next_;
    }
    RequestId next_ = 100;
};

} // namespace tovik::testing
