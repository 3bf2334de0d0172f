/*
 * Turns each game-server call into an ident returned at once and an answer raised later, or into
 * callbacks for a synchronisation. Mail and gift calls go through sendGuarded, onGuardedReply and
 * unusable; friends' batches and synchronisation read their replies in their own handlers.
 * Failures of the event-answered calls meet in fail, and every event leaves through raise.
 * Requests under way are kept in inFlight_ and local answers wait on the frame clock under this
 * object as owner, so dispose can cancel both. init must run before serverTime gives a number.
 */
#include "shell/server/ServerControllerMobile.h"

#include <cmath>
#include <limits>

#include "model/settings/ApplicationProperties.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/core/OwnerLink.h"
#include "platform/io/Address.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

constexpr const char* notJson = "the reply is not JSON";

// The parts {"12", "34"} give "12/34". Only the separators stay as slashes, since each part is
// encoded before it is added.
std::string joinEncoded(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += address::percentEncode(part);
    }
    return joined;
}

/// The JSON list of the ids of a comma-separated text; empty pieces name nobody.
std::string recipientsJson(const std::string& friendIds) {
    Value list = Value::array();
    std::size_t start = 0;
    while (start <= friendIds.size()) {
        // The bound to size() matters for the last piece: find then returns npos, and npos + 1
        // would wrap start to 0 and repeat the loop for ever. For "7,,9" the pieces end at 1, 2
        // and 4, the middle one is empty, and the result is ["7","9"]. An empty text gives [].
        const std::size_t comma = std::min(friendIds.find(',', start), friendIds.size());
        if (comma > start) {
            list.push(friendIds.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return json::stringify(list);
}

/// The address as it may be logged: redacted, and without the token however short it is.
std::string shownAddress(const std::string& url) {
    std::string shown = address::redact(url);
    const auto& token = ApplicationProperties::LOCAL_TOKEN;
    // An empty token must not reach the loop, because an empty search text is found at every
    // position and the loop would not end.
    if (token && !token->empty()) {
        // Addresses carry the token percent-encoded, so the encoded form is the one to look for.
        const std::string encoded = address::percentEncode(*token);
        for (std::size_t at = shown.find(encoded); at != std::string::npos; at = shown.find(encoded, at)) {
            shown.replace(at, encoded.size(), "***");
        }
    }
    return shown;
}

} // namespace

ServerControllerMobile::ServerControllerMobile(HttpClient& http, std::shared_ptr<IUserStateFile> stateFile,
                                               AnimationClock* frames)
    : http_(http), stateFile_(std::move(stateFile)), frames_(frames != nullptr ? frames : &AnimationClock::shared()),
      serverTimeAtInit_(std::numeric_limits<double>::quiet_NaN()) {}

void ServerControllerMobile::init() {
    // The wall clock is read only here; serverTime adds the run time passed since. With 1000000
    // stored at run time 400, run time 650 gives 1000250.
    serverTimeAtInit_ = static_cast<double>(Clock::shared().unixMs());
    runMsAtInit_ = Clock::shared().runMs();
    answerNextFrame(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, std::string(INIT), true, nullptr));
}

// Before init the stored start is not a number, and the sum stays not a number, so a caller can
// tell that the clock has not started.
double ServerControllerMobile::serverTime() const {
    // Counted from the handshake, so that the time base does not run ahead by however long the start took.
    return serverTimeAtInit_ + static_cast<double>(Clock::shared().runMs() - runMsAtInit_);
}

std::string ServerControllerMobile::loadPlayerInfo() {
    std::string ident = makeIdent();
    // The file is read inside the call and only the answer is delayed, so the data is the state as
    // it stood when the call was made.
    std::optional<std::string> text = stateFile_ ? stateFile_->read() : std::nullopt;
    if (!text) {
        log::debug("No saved state to load; the game starts from its seed");
    }
    // A missing file and an empty one both answer with null; only the missing one is logged.
    Value data = text && !text->empty() ? Value(std::move(*text)) : Value(nullptr);
    answerNextFrame(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, true, std::move(data)));
    return ident;
}

std::string ServerControllerMobile::savePlayerInfo(const Value& state, const std::string& locale) {
    (void)locale; // the state file keeps no locale
    // The ident is made even when there is no state file, so the caller cannot tell from it
    // whether anything was written.
    std::string ident = makeIdent();
    if (stateFile_) {
        Value list = Value::array();
        list.push(state);
        stateFile_->write(json::stringify(list));
    }
    return ident;
}

std::optional<std::string> ServerControllerMobile::loadFriendsInfo(const std::vector<std::string>& ids) {
    // The list is created once and not emptied afterwards, so states from earlier calls stay in it
    // and each complete answer carries them too.
    if (!friendsGathered_.isArray()) {
        friendsGathered_ = Value::array();
    }
    if (ids.empty()) {
        return std::nullopt;
    }
    friendsToAsk_ = ids;
    // One ident serves every friends' call of this object, so a later call returns the same text
    // as the first.
    if (!friendsIdent_) {
        friendsIdent_ = makeIdent();
    }
    // One chain at a time: a call while batches are under way only changes the ids still to ask.
    if (!friendsChainRunning_) {
        sendFriendsBatch();
    }
    return friendsIdent_;
}

void ServerControllerMobile::sendFriendsBatch() {
    const auto base = ApplicationProperties::webServerBase();
    if (!base) {
        friendsChainRunning_ = false;
        // The empty address tells fail that nothing was sent, which puts the answer off to the
        // next frame and keeps it out of the caller's own call.
        fail(*friendsIdent_, "", "no game server is set");
        return;
    }
    const std::size_t count = std::min(FRIENDS_BATCH, friendsToAsk_.size());
    const std::vector<std::string> batch(friendsToAsk_.begin(), friendsToAsk_.begin() + static_cast<long>(count));
    // Ids leave the list before their request is sent, so onFriendsBatch has only to test whether
    // the list is empty. 120 ids go out as 50, 50 and 20.
    friendsToAsk_.erase(friendsToAsk_.begin(), friendsToAsk_.begin() + static_cast<long>(count));
    const std::string url = *base + "/player/getIDs/" + joinEncoded(batch);
    friendsChainRunning_ = true;
    // The id is known only once send returns, yet the callback needs it to clear its entry; the
    // shared holder lets it be filled in afterwards.
    auto id = std::make_shared<HttpClient::Id>();
    *id = http_.send(HttpRequest::get(url), *this,
                     [weak = weakSelfAs<ServerControllerMobile>(), id, url](const HttpReply& reply) {
                         if (auto self = weak.lock()) {
                             self->inFlight_.erase(*id);
                             self->onFriendsBatch(url, reply);
                         }
                     });
    inFlight_[*id] = *friendsIdent_;
}

// Takes one batch's reply, adds its states to the gathered list, then sends the next batch or
// raises the single answer. An empty body is valid here, unlike in unusable, and the size is
// tested before the text is parsed.
void ServerControllerMobile::onFriendsBatch(const std::string& url, const HttpReply& reply) {
    std::optional<Value> parsed;
    std::string why;
    if (!reply.ok()) {
        why = reply.error;
    } else if (reply.body.size() > MAX_REPLY_BYTES) {
        why = "the reply is too large";
    } else if (reply.body.empty()) {
        parsed = Value::array(); // no friend of these plays
    } else if (parsed = json::parse(reply.text()); !parsed) {
        why = notJson;
    }
    if (!parsed) {
        // The ids not yet asked wait for the next call.
        friendsChainRunning_ = false;
        // The failure answer has no data, but states from earlier batches stay gathered for a
        // later successful answer.
        fail(*friendsIdent_, url, why);
        return;
    }
    // A reader indexes the states by "id": anything that is not a state is left out.
    if (parsed->isArray()) {
        for (const auto& state : parsed->items()) {
            if (state.isObject()) {
                friendsGathered_.push(state);
            }
        }
    } else if (parsed->isObject()) {
        friendsGathered_.push(*parsed);
    }
    if (!friendsToAsk_.empty()) {
        sendFriendsBatch();
        return;
    }
    // Cleared before the answer is raised, because a listener may call loadFriendsInfo at once;
    // with the flag still set, that call would send nothing.
    friendsChainRunning_ = false;
    raise(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, friendsIdent_, false, friendsGathered_));
}

std::string ServerControllerMobile::checkGifts() {
    std::string ident = EVENT_SERVER_CHECK_GIFTS;
    const auto base = ApplicationProperties::webServerBase();
    const auto token = serverToken();
    if (!base || !token) {
        // This answer keeps its ident and is no failure: a listener sees an empty object as its
        // data.
        answerNextFrame(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, false, Value::object()));
        return ident;
    }
    sendGuarded(ident, HttpRequest::get(address(*base, "/mail/list/3/", {*token}, true)), true);
    return ident;
}

std::string ServerControllerMobile::takeGiftsById(const std::vector<std::string>& ids) {
    std::string ident = EVENT_SERVER_TAKE_GIFTS_BY_ID;
    const auto base = ApplicationProperties::webServerBase();
    const auto token = serverToken();
    // Without a server or a token nothing is sent and no answer follows, so a caller must not wait
    // for one.
    if (base && token) {
        // The ids follow the token as further path segments: ids 5 and 6 end the path in "/5/6",
        // before the query.
        const std::string url = *base + "/mail/get/" + address::percentEncode(*token) + "/" + joinEncoded(ids) +
                                "?anticache=" + std::to_string(Clock::shared().unixMs());
        sendGuarded(ident, HttpRequest::get(url), true);
    }
    return ident;
}

std::string ServerControllerMobile::getGiftsFriends() {
    std::string ident = EVENT_SERVER_GET_GIFTS_FRIENDS;
    const auto base = ApplicationProperties::webServerBase();
    const auto token = serverToken();
    if (!base || !token) {
        answerNextFrame(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, false, nullptr));
        return ident;
    }
    sendGuarded(ident, HttpRequest::get(address(*base, "/player/get/giftsSent/", {*token}, true)), true);
    return ident;
}

std::string ServerControllerMobile::sendGift(const std::string& giftId, const std::string& friendIds) {
    // The ident is fixed, so two gifts under way at once share it and a failure does not tell
    // which of them failed.
    std::string ident = "sendGift";
    const auto base = ApplicationProperties::webServerBase();
    const auto token = serverToken();
    if (base && token) {
        sendGuarded(ident,
                    HttpRequest::post(address(*base, "/player/sendGift/", {*token}, true),
                                      {{"msg", giftId}, {"to", recipientsJson(friendIds)}}),
                    false);
    }
    return ident;
}

std::string ServerControllerMobile::sendRequest(const std::string& requestId, const std::string& friendIds) {
    std::string ident = "sendRequest";
    const auto base = ApplicationProperties::webServerBase();
    const auto token = serverToken();
    // Follows sendGift, with another path and ident; here too an absent server or token ends the
    // call in silence.
    if (base && token) {
        sendGuarded(ident,
                    HttpRequest::post(address(*base, "/player/sendRequest/", {*token}, true),
                                      {{"msg", requestId}, {"to", recipientsJson(friendIds)}}),
                    false);
    }
    return ident;
}

// Reports through the two callbacks instead of an event, and does not use unusable: any successful
// reply within the size limit reaches done as plain text, even an empty one or an error object, so
// done must check it.
std::string ServerControllerMobile::facebookSync(const Value& state, const Object* owner, SyncDone done,
                                                 SyncFailed failed) {
    std::string ident = "sync_" + makeIdent();
    OwnerLink link(owner, "a synchronisation");
    const auto base = ApplicationProperties::webServerBase();
    if (!base) {
        // Waits a frame so that failed does not run before the caller has the ident. The wait
        // belongs to this object, so dispose drops it.
        frames_->delayCall(this, Duration::frames(1), [link, failed = std::move(failed)] {
            if (link.alive() && failed) {
                failed("no game server is set");
            }
        });
        return ident;
    }
    const Value& id = state["id"];
    // A state without an id sends an empty text in the "id" field; any other id is turned into
    // text.
    const std::string idText = id.isNullish() ? std::string() : loose::toText(id);
    // A missing token does not stop this call; the token segment is then empty.
    const std::string url = address(*base, "/player/sync/", {serverToken().value_or("")}, true);
    auto requestId = std::make_shared<HttpClient::Id>();
    HttpRequest request = HttpRequest::post(url, {{"data", json::stringify(state)}, {"id", idText}});
    request.secrets.push_back(serverToken().value_or(""));
    *requestId = http_.send(request, *this,
                            [weak = weakSelfAs<ServerControllerMobile>(), requestId, link, done = std::move(done),
                             failed = std::move(failed)](const HttpReply& reply) {
                                auto self = weak.lock();
                                if (!self) {
                                    return;
                                }
                                self->inFlight_.erase(*requestId);
                                // Held until the handler ends, so that the owner stays in place
                                // while done or failed runs.
                                const auto keep = link.lock();
                                if (!link.alive()) {
                                    return;
                                }
                                if (reply.ok() && reply.body.size() <= MAX_REPLY_BYTES) {
                                    if (done) {
                                        done(reply.text());
                                    }
                                } else if (failed) {
                                    failed(reply.ok() ? std::string("the reply is too large") : reply.error);
                                }
                            });
    inFlight_[*requestId] = ident;
    return ident;
}

bool ServerControllerMobile::hasWiFi() const {
    // With no probe set the type is None and the result is false, as it is for every type other
    // than the two tested.
    const NetworkType type = probe_ ? probe_() : NetworkType::None;
    return type == NetworkType::Mobile || type == NetworkType::Wifi;
}

std::string ServerControllerMobile::checkServerPayment(const std::string& id) {
    (void)id; // payments are checked by the store
    return makeIdent();
}

void ServerControllerMobile::askRewardForUnlock(const std::string& type, const std::string& value) {
    (void)type; // the phone's server gives no reward for an unlock
    (void)value;
}

std::string ServerControllerMobile::getMoney(const std::string& signedRequest, const std::string& paymentId) {
    (void)signedRequest;
    (void)paymentId;
    return makeIdent();
}

// Cancels requests first, then the delayed answers, and only then lets the base dispose. The
// delayed answers hold a plain pointer to this object, so they must not outlive it.
void ServerControllerMobile::dispose() {
    for (const auto& [id, ident] : inFlight_) {
        http_.cancel(id);
    }
    inFlight_.clear();
    frames_->cancelOwnedBy(this);
    IServerController::dispose();
}

std::string ServerControllerMobile::makeIdent() {
    // At clock value 1234567 the third ident is "567.3". The clock part repeats every second; the
    // growing count is what keeps idents apart.
    return std::to_string(Clock::shared().unixMs() % 1000) + "." + std::to_string(++identCount_);
}

// An empty token counts as none, so callers need a single test. The server address is not looked
// at here; callers check it themselves.
std::optional<std::string> ServerControllerMobile::serverToken() {
    const auto& token = ApplicationProperties::LOCAL_TOKEN;
    if (!token || token->empty()) {
        return std::nullopt;
    }
    return token;
}

std::string ServerControllerMobile::address(const std::string& base, const std::string& path,
                                            const std::vector<std::string>& segments, bool antiCache) {
    std::string url = base + path + joinEncoded(segments);
    if (antiCache) {
        // The query starts with "?", so a path passed in must not already hold one. The current
        // time makes the address differ between calls, so that a cached reply is not reused.
        url += "?anticache=" + std::to_string(Clock::shared().unixMs());
    }
    return url;
}

void ServerControllerMobile::answerNextFrame(ServerControllerEvent event) {
    frames_->delayCall(this, Duration::frames(1), [this, event = std::move(event)]() mutable { raise(event); });
}

void ServerControllerMobile::raise(ServerControllerEvent event) {
    // A listener may drop the last outside reference to this object during the dispatch; this one
    // keeps it alive until the dispatch ends.
    const auto keep = shared_from_this();
    dispatchEvent(event);
}

// An empty address means that the request was never sent, and the answer waits a frame. Otherwise
// this runs from a reply handler, after the call has returned, and the answer is raised at once.
void ServerControllerMobile::fail(const std::string& ident, const std::string& url, const std::string& why) {
    if (url.empty()) {
        log::debug("Game-server call {} not sent: {}", ident, why);
        answerNextFrame(
            ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, std::nullopt, false, nullptr, ident));
        return;
    }
    // A server that answers what is not JSON is broken, and its keeper should hear of it; the rest is the network.
    if (why == notJson) {
        log::warn("Game-server request {} to {} failed: {}", ident, shownAddress(url), why);
    } else {
        log::debug("Game-server request {} to {} failed: {}", ident, shownAddress(url), why);
    }
    raise(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, std::nullopt, false, nullptr, ident));
}

void ServerControllerMobile::sendGuarded(const std::string& ident, HttpRequest request, bool answers) {
    // The client's own log hides the token too, however short it is.
    if (const auto& token = ApplicationProperties::LOCAL_TOKEN; token && !token->empty()) {
        request.secrets.push_back(*token);
    }
    // Kept apart from the request because the reply handler needs the address for the log line of
    // a failure.
    const std::string url = request.url;
    auto id = std::make_shared<HttpClient::Id>();
    *id = http_.send(request, *this,
                     [weak = weakSelfAs<ServerControllerMobile>(), id, ident, url, answers](const HttpReply& reply) {
                         if (auto self = weak.lock()) {
                             self->inFlight_.erase(*id);
                             self->onGuardedReply(ident, url, answers, reply);
                         }
                     });
    // dispose finds the requests to cancel in this map, so each one sent must be entered here and
    // erased when its reply comes.
    inFlight_[*id] = ident;
}

void ServerControllerMobile::onGuardedReply(const std::string& ident, const std::string& url, bool answers,
                                            const HttpReply& reply) {
    Value parsed;
    // parsed is filled only when no reason comes back, so it must not be read on the failure path.
    if (const auto why = unusable(reply, &parsed)) {
        fail(ident, url, *why);
        return;
    }
    if (answers) {
        // The mail list goes on as the value already read, so that a long list is not read twice in one frame; the
        // other answers keep their text.
        Value data = ident == EVENT_SERVER_CHECK_GIFTS ? std::move(parsed) : Value(reply.text());
        raise(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, false, std::move(data)));
    }
}

// The tests run from cheap to costly: transport result, size, emptiness, then parsing. An
// oversized body is therefore refused before it is parsed.
std::optional<std::string> ServerControllerMobile::unusable(const HttpReply& reply, Value* parsed) {
    if (!reply.ok()) {
        return reply.error.empty() ? std::string("the request failed") : reply.error;
    }
    if (reply.body.size() > MAX_REPLY_BYTES) {
        return std::string("the reply is too large");
    }
    if (reply.body.empty()) {
        return std::string("the reply is empty");
    }
    auto value = json::parse(reply.text());
    if (!value) {
        return std::string(notJson);
    }
    // Text that parses but holds a value that is not truthy gets the same reason as an empty body.
    if (!loose::truthy(*value)) {
        return std::string("the reply is empty");
    }
    // The presence of the key is enough; its value is not read. A list passes this test whatever
    // its items hold.
    if (value->isObject() && value->has("error")) {
        return std::string("the server answered with an error");
    }
    *parsed = std::move(*value);
    return std::nullopt;
}

} // namespace tovik
