#pragma once

#include <functional>
#include <string>

#include "platform/core/Value.h"
#include "shell/server/SocialCallback.h"

namespace tovik {

/// One social operation waiting its turn in the mediator's queue: the operation to start, its arguments and the
/// caller's callback.
struct RequestItem {
    /// The operation's name, for the log.
    std::string operation;
    /// Starts the operation on the mediator, without the callback.
    std::function<void()> executeFunction;
    /// The operation's arguments in their order, without the callback.
    Value params;
    SocialCallback callbackFunction;

    /// Clears all three once the request has ended.
    void destroy() {
        executeFunction = nullptr;
        params = Value();
        callbackFunction = SocialCallback();
    }
};

} // namespace tovik
