/*
 * Passes a reply on to the stored function, provided there is one and its owner still lives.
 */
#include "shell/server/SocialCallback.h"

#include "platform/core/Errors.h"

namespace tovik {

void SocialCallback::operator()(const Value& reply) const {
    if (!call_) {
        return;
    }
    // Taken before the check and held until the call returns.
    const auto keep = owner_.lock();
    if (!owner_.alive()) {
        return;
    }
    uncaught::guard("social reply", [&] { call_(reply); });
}

} // namespace tovik
