#pragma once

#include <string>

#include "platform/core/Value.h"

namespace tovik {

class AnalyticsApi;

/// Takes every message of the analytics client away from its immediate send: a send queue stores the messages and
/// delivers them later through `deliverNow`, or drops them. Only a preprocessor may send a message past the hook.
class IStatisticPreprocessor {
public:
    virtual ~IStatisticPreprocessor() = default;
    /// A finished message: its three-letter type ("evt", "pgr" ...) and its parameters by short key, without the
    /// marker that the first send of a run adds.
    virtual void sendMessage(const std::string& messageType, const Value& params) = 0;

protected:
    /// Sends one message now; its end comes as the client's "complete", "ioError" or "error".
    static void deliverNow(AnalyticsApi& client, const std::string& messageType, const Value& params);
};

} // namespace tovik
