#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

/// The end of one synchronisation run: whether it succeeded, and the info code of a failure.
class FacebookSyncEvent final : public Event {
public:
    static constexpr const char* COMPLETE = "facebookSyncComplete";

    FacebookSyncEvent(bool success, std::optional<std::string> info)
        : Event(COMPLETE), success_(success), info_(std::move(info)) {}

    [[nodiscard]] bool success() const { return success_; }
    [[nodiscard]] const std::optional<std::string>& info() const { return info_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<FacebookSyncEvent>(*this); }

private:
    bool success_;
    std::optional<std::string> info_;
};

} // namespace tovik
