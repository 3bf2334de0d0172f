/*
 * Builds the game-server client's answer event and copies it, with its ident and failed ident, for
 * re-dispatch.
 */
#include "shell/server/ServerControllerEvent.h"

namespace tovik {

ServerControllerEvent::ServerControllerEvent(std::string type, std::optional<std::string> ident, bool bubbles,
                                             Value data, std::optional<std::string> failedIdent)
    : Event(std::move(type), bubbles, false, std::move(data)), ident_(std::move(ident)),
      failedIdent_(std::move(failedIdent)) {}

std::unique_ptr<Event> ServerControllerEvent::clone() const {
    // Leaving out failedIdent_ would make the clone of a failure report failed() as false.
    return std::make_unique<ServerControllerEvent>(type(), ident_, bubbles(), data(), failedIdent_);
}

} // namespace tovik
