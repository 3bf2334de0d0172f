#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/services/GameServices.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "shell/server/ServerControllerEvent.h"

namespace tovik {

/// The one object through which the game talks to its game server and keeps its clock. Calls return an ident at once;
/// the answer comes later as a `ServerControllerEvent` "requestComplete" with that ident, never inside the call.
/// Local answers (the handshake, the saved state, a call that cannot be sent) come one frame later; answers over the
/// network when their request ends.
///
/// Without a server address or without the server's token the calls fail fast and quietly, so the game plays fully
/// on its own.
class IServerController : public EventDispatcher, public IServerClock {
public:
    static constexpr const char* EVENT_SERVER_CHECK_GIFTS = "checkGifts";
    static constexpr const char* EVENT_SERVER_TAKE_GIFTS_BY_ID = "takeGiftsById";
    static constexpr const char* EVENT_SERVER_GET_GIFTS_FRIENDS = "getGiftsFriends";
    static constexpr const char* INIT = "init";

    /// The reply text of a synchronisation, and the reason one failed.
    using SyncDone = std::function<void(const std::string& reply)>;
    using SyncFailed = std::function<void(const std::string& error)>;

    /// Starts the clock; one frame later answers "init" (bubbling, no data).
    virtual void init() = 0;
    /// Milliseconds since 1970 on the game's time base; not a number before `init`.
    [[nodiscard]] double serverTime() const override = 0;

    /// The saved state: one frame later an answer (bubbling) whose data is the file's text, or null when it is empty.
    virtual std::string loadPlayerInfo() = 0;
    /// Writes the state as a list of one object; no answer. `locale` is the current locale ident.
    virtual std::string savePlayerInfo(const Value& state, const std::string& locale) = 0;

    /// The friends' saved states, asked in batches of 50; the answer's data is the list of every state gathered so
    /// far in the run, in order (a reader lets later entries of one "id" win). None, and no answer, for no ids.
    virtual std::optional<std::string> loadFriendsInfo(const std::vector<std::string>& ids) = 0;

    /// The mail list: answered "checkGifts" with the reply text (a JSON list of mails); without a token, one frame
    /// later with an empty object.
    virtual std::string checkGifts() = 0;
    /// Tells the server which mails were taken; answered "takeGiftsById" with the reply text, if any.
    virtual std::string takeGiftsById(const std::vector<std::string>& ids) = 0;
    /// The ids of the friends already sent a gift: answered "getGiftsFriends" with the reply text (a JSON list);
    /// without a token, one frame later with null.
    virtual std::string getGiftsFriends() = 0;
    /// A gift or a request ("1" a life, "2" a toad) to the friends of a comma-separated list; no answer on success.
    virtual std::string sendGift(const std::string& giftId, const std::string& friendIds) = 0;
    virtual std::string sendRequest(const std::string& requestId, const std::string& friendIds) = 0;

    /// Posts the whole local state. `done` hears the reply text, `failed` why it failed; neither runs once `owner`
    /// has gone, and neither inside this call. Returns an ident beginning "sync_".
    virtual std::string facebookSync(const Value& state, const Object* owner, SyncDone done, SyncFailed failed) = 0;

    /// Whether the device has a network that the game may use: mobile data or Wi-Fi.
    [[nodiscard]] virtual bool hasWiFi() const = 0;

    /// Calls that the phone's server does not serve: each returns its ident and sends and answers nothing.
    virtual std::string checkServerPayment(const std::string& id) = 0;
    virtual std::string checkMail() = 0;
    virtual std::string takeGifts() = 0;
    virtual std::string discardGifts() = 0;
    virtual std::string checkOffers() = 0;
    virtual void askRewardForUnlock(const std::string& type, const std::string& value) = 0;
};

} // namespace tovik
