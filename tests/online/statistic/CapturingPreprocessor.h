#pragma once

#include <string>
#include <vector>

#include "online/statistic/AnalyticsApi.h"
#include "online/statistic/IStatisticPreprocessor.h"

namespace tovik::testing {

/// Keeps every message the client hands over, and sends one on when asked, as a send queue would.
struct CapturingPreprocessor : IStatisticPreprocessor {
    struct Message {
        std::string type;
        Value params;
    };
    std::vector<Message> messages;

    void sendMessage(const std::string& messageType, const Value& params) override {
        messages.push_back({messageType, params});
    }
    void deliver(AnalyticsApi& client, const Message& message) { deliverNow(client, message.type, message.params); }

    [[nodiscard]] std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& m : messages) {
            out.push_back(m.type);
        }
        return out;
    }
};

} // namespace tovik::testing
