/*
 * Answers login, dialog and graph requests with an exception, for a device without a social
 * network. The methods ignore their arguments and pass a short name of the call to `refuse`, which
 * throws `std::logic_error`, so the caller gets no request id to wait for.
 */
#include "platform/device/social/SocialNetwork.h"

#include "platform/core/Errors.h"

namespace tovik {

// Does not return; the return type lets the methods below write `return refuse(...)` and satisfy
// their own signatures.
SocialNetwork::RequestId UnsupportedSocialNetwork::refuse(const char* what) {
    throw std::logic_error(std::string("The social network is not supported on this device: ") + what);
}

SocialNetwork::RequestId UnsupportedSocialNetwork::login(const std::string& readPermissions) {
    (void)readPermissions;
    return refuse("login");
}

SocialNetwork::RequestId UnsupportedSocialNetwork::requestDialog(const RequestDialog& dialog) {
    (void)dialog;
    return refuse("request dialog");
}

SocialNetwork::RequestId UnsupportedSocialNetwork::shareDialog(const ShareDialog& dialog) {
    (void)dialog;
    return refuse("share dialog");
}

SocialNetwork::RequestId UnsupportedSocialNetwork::graphRequest(const std::string& path, Method method,
                                                                const Value& params, const std::string& permission) {
    (void)path, (void)method, (void)params, (void)permission;
    return refuse("graph request");
}

} // namespace tovik
