#pragma once

#include <functional>

namespace tovik {

class HttpClient;
class TimerService;
class UserData;

/// What the purchase controller asks of the running game: a way to the game server, the busy indicator of the
/// screens, the player and the saving of the player's state. The application fills them in; each may be left empty.
struct PurchaseHooks {
    /// None leaves the catalogue empty: every page fails at once.
    HttpClient* http = nullptr;
    std::function<void()> showBusy;
    std::function<void()> hideBusy;
    /// The player, or none; `UserData::current()` when not given.
    std::function<UserData*()> player;
    std::function<void()> saveUser;
    /// Where answers that need no request wait for a later poll; the shared service when not given.
    TimerService* timers = nullptr;
};

} // namespace tovik
