#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

/// The one answer of the game-server client: "requestComplete" with the ident that the answered call returned. Every
/// listener hears every answer and keeps the one whose ident its own call returned.
///
/// A request that failed (no server, a refused connection, an HTTP error, a reply that is empty, not JSON or an error
/// object) is answered with no ident at all, so that a listener that matches its ident never mistakes a failure for
/// data; `failedIdent` names the call that failed, for a listener that waits for that one call.
class ServerControllerEvent final : public Event {
public:
    static constexpr const char* REQUEST_COMPLETE = "requestComplete";
    /// Raised by a downloading file loader when a file of the game cannot be fetched.
    static constexpr const char* FATAL_ERROR = "fatalError";

    ServerControllerEvent(std::string type, std::optional<std::string> ident, bool bubbles = false,
                          Value data = nullptr, std::optional<std::string> failedIdent = std::nullopt);

    [[nodiscard]] const std::optional<std::string>& ident() const { return ident_; }
    [[nodiscard]] bool answers(std::string_view ident) const { return ident_ && *ident_ == ident; }
    /// The ident of the call whose request failed; none for an answer that carries data.
    [[nodiscard]] const std::optional<std::string>& failedIdent() const { return failedIdent_; }
    [[nodiscard]] bool failed() const { return failedIdent_.has_value(); }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    std::optional<std::string> ident_;
    std::optional<std::string> failedIdent_;
};

} // namespace tovik
