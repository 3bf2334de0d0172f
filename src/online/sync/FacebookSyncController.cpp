/*
 * Runs the synchronisation as a chain of callbacks: synchronize() and begin() lead through the
 * login to authorise(), whose token lets fetch() ask for the remaining parts at once. The replies
 * fill data_ in whatever order they come and lead to checkComplete(), which merges when nothing is
 * missing. Failures and success alike meet in end(), which cleans up and dispatches the result.
 * Server callbacks carry the number of their run and drop out when current() no longer accepts it;
 * social events are matched by request id instead.
 */
#include "online/sync/FacebookSyncController.h"

#include <array>
#include <exception>

#include "online/sync/FacebookSyncEvent.h"
#include "online/sync/IFacebookSyncControllerContext.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/device/social/SocialNetwork.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LocalStores.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

constexpr std::array LOGIN_OUTCOMES{SocialEvent::LOGGED_IN, SocialEvent::LOGIN_CANCELLED, SocialEvent::LOGIN_FAILED};
constexpr std::array GRAPH_OUTCOMES{SocialEvent::GRAPH_FAILED, SocialEvent::GRAPH_RESPONSE};

/// Copies `key` of `reply` when it is truthy.
void copyTruthy(const Value& reply, Value& into, std::string_view key) {
    if (reply.isObject() && loose::truthy(reply[key])) {
        into[key] = reply[key];
    }
}

} // namespace

FacebookSyncController::FacebookSyncController(std::shared_ptr<IFacebookSyncControllerContext> context,
                                               std::shared_ptr<SocialNetwork> network, HttpClient& http,
                                               LocalStore* store, double timeoutSec, bool verbose, TimerService* timers)
    : context_(std::move(context)), network_(std::move(network)), http_(http), store_(store),
      timers_(timers != nullptr ? timers : &TimerService::shared()), timeoutMs_(timeoutSec * 1000), verbose_(verbose) {}

// Ends a run silently, without a FacebookSyncEvent. Clearing inProgress_ makes current() false, so
// a callback that still arrives returns early.
void FacebookSyncController::dispose() {
    if (authRequest_) {
        http_.cancel(*authRequest_);
        authRequest_.reset();
    }
    if (network_) {
        network_->removeEventListenersOf(this);
    }
    if (timer_) {
        timer_->stop();
    }
    timers_->stopOwnedBy(this);
    inProgress_ = false;
    EventDispatcher::dispose();
}

bool FacebookSyncController::isSynchronized() const {
    if (store_ != nullptr && loose::truthy(store_->get(SO_KEY_SYNC_DONE))) {
        return true;
    }
    return doneThisRun_;
}

void FacebookSyncController::note(const std::string& line) const {
    if (verbose_) {
        log::debug("[FacebookSyncController] {}", line);
    }
}

// An earlier success does not stop a new run; callers ask isSynchronized() for that. Where the
// network is missing or unsupported the event is dispatched inside this call, so listeners have to
// be registered first.
void FacebookSyncController::synchronize() {
    if (inProgress_) {
        return;
    }
    if (!network_ || !network_->isSupported() || !network_->supportsNetwork()) {
        note("the social network is not supported");
        end(false, INFO_SOCIAL_EXT_NOT_SUPPORTED);
        return;
    }
    begin();
}

void FacebookSyncController::begin() {
    inProgress_ = true;
    ++run_;
    data_ = FacebookSyncData();
    tries_ = 0;
    // Made once and reused by later runs. It is reset here but started in authorise(), so the time
    // a user spends on the login does not count against the time-out.
    if (!timer_) {
        timer_ = timers_->timer(this, timeoutMs_, 1);
        timer_->onTimer([this] {
            note("time-out");
            end(false, INFO_TIMEOUT);
        });
    }
    timer_->reset();
    note("run " + std::to_string(run_) + " begins");
    // The first two failures come through a one-millisecond timer, so that their event does not
    // fire inside this call.
    if (!context_->hasGod()) {
        endLater(1, INFO_GOD_NOT_EXISTS);
    } else if (!context_->hasWiFi()) {
        endLater(1, INFO_WIFI_NOT_AVAILABLE);
    } else if (network_->isLoggedIn()) {
        afterLogin();
    } else {
        login();
    }
}

// info is kept as a bare pointer until the timer fires, so it has to be a string that lives that
// long, as the INFO_ constants do. The captured run number keeps a late timer from ending a newer
// run.
void FacebookSyncController::endLater(double ms, const char* info) {
    timers_->setTimeout(this, ms, [this, run = run_, info] {
        if (current(run)) {
            end(false, info);
        }
    });
}

void FacebookSyncController::login() {
    for (const char* type : LOGIN_OUTCOMES) {
        network_->addEventListener(type, this, &FacebookSyncController::onLogin);
    }
    // onLogin() ignores events while loginCall_ is empty, so the outcome has to arrive after
    // login() has returned its id.
    loginCall_ = network_->login(READ_PERMISSIONS);
}

// An event of another login leaves the listeners in place; the matching one removes them. Which
// outcome came is not looked at, since afterLogin() asks the network itself for its state and
// token.
void FacebookSyncController::onLogin(Event& event) {
    const auto* social = dynamic_cast<const SocialEvent*>(&event);
    if (social == nullptr || !loginCall_ || social->requestId() != *loginCall_) {
        return;
    }
    for (const char* type : LOGIN_OUTCOMES) {
        network_->removeEventListener(type, this, &FacebookSyncController::onLogin);
    }
    loginCall_.reset();
    if (inProgress_) {
        afterLogin();
    }
}

void FacebookSyncController::afterLogin() {
    if (!network_->isLoggedIn() || network_->accessToken().empty()) {
        note("not logged in");
        end(false, INFO_SOCIAL_EXT_AUTHORIZATION_FAIL);
        return;
    }
    data_.facebookToken = network_->accessToken();
    authorise();
}

// Called again from the failure callback, without a pause, until tries_ reaches
// CONNECTION_MAX_TRIES: ten requests go out at most, and the eleventh entry ends the run.
void FacebookSyncController::authorise() {
    if (tries_ >= CONNECTION_MAX_TRIES) {
        note("the server refused every authorisation try");
        end(false, INFO_SERVER_AUTH_FAIL);
        return;
    }
    ++tries_;
    const std::string url = context_->BASE_SERVER_URL() + "/fb/auth/" + address::percentEncode(data_.facebookToken);
    note("authorisation try " + std::to_string(tries_));
    HttpRequest request = HttpRequest::get(url);
    request.secrets.push_back(data_.facebookToken);
    authRequest_ = http_.send(request, *this, [this, run = run_](const HttpReply& reply) {
        // The request is over; with its id left in place, end() would try to cancel it.
        authRequest_.reset();
        if (!current(run)) {
            return;
        }
        if (!reply.ok()) {
            note("authorisation failed: " + reply.error);
            authorise();
            return;
        }
        onAuthorised(run, reply.text());
    });
    // Retries find the timer running and leave it, so one time-out covers the authorisation tries
    // and the fetch together.
    if (!timer_->running()) {
        timer_->start();
    }
}

// Unlike a failed request, an unusable reply is not tried again. A number is accepted as a token,
// so 42 becomes "42"; null or an object counts as none.
void FacebookSyncController::onAuthorised(std::uint64_t run, const std::string& text) {
    (void)run;
    const std::optional<Value> reply = json::parse(text);
    if (!reply) {
        end(false, INFO_SERVER_INVALID_JSON);
        return;
    }
    const Value& token = (*reply)["token"];
    const bool given = token.isText() || token.isNumber();
    data_.serverToken = given ? loose::toText(token) : std::string();
    // Comes before the test for an empty token, so the context is told of an absent one too.
    context_->setSERVER_TOKEN(given ? std::optional<std::string>(data_.serverToken) : std::nullopt);
    if (data_.serverToken.empty()) {
        end(false, INFO_SERVER_TOKEN_IS_NULL);
        return;
    }
    fetch();
}

void FacebookSyncController::fetch() {
    const std::uint64_t run = run_;
    context_->facebookSync(
        this, [this, run](const std::string& text) { onStatePosted(run, text); },
        [this, run](const std::string& why) {
            if (current(run)) {
                note("the state post failed: " + why);
                end(false, INFO_SERVER_CALL_FACEBOOK_SYNC_FAIL);
            }
        });
    context_->getGiftedFriends(this, [this, run](const std::optional<std::string>& text) {
        if (!current(run)) {
            return;
        }
        // Gifted friends are no reason to fail: no text, unreadable JSON or a value that is no
        // array becomes an empty list, and the run goes on.
        const std::optional<Value> ids = text ? json::parse(*text) : std::nullopt;
        data_.giftedFriendsId = ids && ids->isArray() ? *ids : Value::array();
        checkComplete();
    });
    for (const char* type : GRAPH_OUTCOMES) {
        network_->addEventListener(type, this, &FacebookSyncController::onSocial);
    }
    const Value fields = Value::object({{"fields", FRIEND_FIELDS}});
    meCall_ = network_->graphRequest("me", SocialNetwork::Method::Get, Value::object());
    friendsCall_ = network_->graphRequest("me/friends", SocialNetwork::Method::Get, fields);
    invitableCall_ = network_->graphRequest("/me/invitable_friends", SocialNetwork::Method::Get, fields);
}

void FacebookSyncController::onStatePosted(std::uint64_t run, const std::string& text) {
    if (!current(run)) {
        return;
    }
    // An empty body is taken as {} and passes, while "[]" or text that is no JSON ends the run.
    const std::optional<Value> reply = text.empty() ? std::optional<Value>(Value::object()) : json::parse(text);
    // A reply that is no object, or one that says it failed, is no synchronisation.
    if (!reply || !reply->isObject() || reply->has("error")) {
        note("the state post's reply is not usable");
        end(false, INFO_SERVER_CALL_FACEBOOK_SYNC_FAIL);
        return;
    }
    Value state = Value::object();
    copyTruthy(*reply, state, "id");
    copyTruthy(*reply, state, "levels");
    data_.godServerState = std::move(state);
    checkComplete();
}

// An id is cleared once its reply is taken, so a second event for the same request matches
// nothing. A failure of one of the three requests ends the run.
void FacebookSyncController::onSocial(Event& event) {
    const auto* social = dynamic_cast<const SocialEvent*>(&event);
    if (social == nullptr || !inProgress_) {
        return;
    }
    const std::uint64_t id = social->requestId();
    const bool ours = (meCall_ && id == *meCall_) || (friendsCall_ && id == *friendsCall_) ||
                      (invitableCall_ && id == *invitableCall_);
    if (!ours) {
        return;
    }
    if (social->type() == SocialEvent::GRAPH_FAILED) {
        note("a graph request failed");
        end(false, INFO_SOCIAL_EXT_REQUEST_FAIL);
        return;
    }
    const Value& reply = social->reply();
    const std::string graph = network_->publicGraphAddress();
    if (meCall_ && id == *meCall_) {
        meCall_.reset();
        data_.godSocialState = FacebookSyncData::profileRecord(reply, graph, true);
    } else if (friendsCall_ && id == *friendsCall_) {
        friendsCall_.reset();
        onFriends(reply);
    } else {
        invitableCall_.reset();
        Value invitable = Value::array();
        // A reply without a "data" array gives an empty list instead of a failure; entries that
        // are no objects are skipped.
        if (reply["data"].isArray()) {
            for (const Value& entry : reply["data"].items()) {
                if (entry.isObject()) {
                    invitable.push(FacebookSyncData::profileRecord(entry, graph, false));
                }
            }
        }
        data_.invitableFriendsSocialState = std::move(invitable);
    }
    checkComplete();
}

// Stores the social records at once, then asks the game server for the states of the same friends,
// with ids in the order of the records. Without friends no call is made, and the checkComplete()
// that onSocial() runs next sees the empty list.
void FacebookSyncController::onFriends(const Value& reply) {
    Value friends = Value::array();
    std::vector<std::string> ids;
    if (reply["data"].isArray()) {
        for (const Value& entry : reply["data"].items()) {
            if (!entry.isObject()) {
                continue;
            }
            Value record = FacebookSyncData::profileRecord(entry, network_->publicGraphAddress(), true);
            ids.push_back(record["id"].textOr(""));
            friends.push(std::move(record));
        }
    }
    data_.appFriendsSocialState = friends;
    if (ids.empty()) {
        data_.appFriendsServerState = Value::array();
        return;
    }
    // Kept as a count, since ids is gone once this method returns. A different number of states is
    // logged and accepted: 5 ids with 3 states still go on to checkComplete().
    const std::size_t expected = ids.size();
    context_->loadFriendsInfo(ids, this, [this, run = run_, expected](const Value& states) {
        if (!current(run)) {
            return;
        }
        data_.appFriendsServerState = states.isArray() ? states : Value::array();
        if (data_.appFriendsServerState->size() != expected) {
            note("Warning: appFriendsServerState.length != appFriendsSocialState.length, may be appId is wrong?");
        }
        checkComplete();
    });
}

void FacebookSyncController::checkComplete() {
    if (!inProgress_) {
        return;
    }
    if (!data_.isComplete()) {
        std::string missing;
        for (const auto& part : data_.empty()) {
            missing += " " + part;
        }
        note("waiting for" + missing);
        return;
    }
    // The merge runs before end(true), so a std::exception from it becomes a DATA_PARSE failure
    // and the success is not remembered.
    try {
        context_->complete(data_);
    } catch (const std::exception& e) {
        note(std::string("the merge failed: ") + e.what());
        end(false, INFO_DATA_PARSE);
        return;
    }
    end(true, std::nullopt);
}

// inProgress_ falls first and the event goes last, so a listener that calls synchronize() from the
// event finds the run cleared and can start the next one at once.
void FacebookSyncController::end(bool success, std::optional<std::string> info) {
    inProgress_ = false;
    // No timer exists yet when the very first call ends for lack of support.
    if (timer_) {
        timer_->reset();
    }
    if (authRequest_) {
        http_.cancel(*authRequest_);
        authRequest_.reset();
    }
    if (success) {
        doneThisRun_ = true;
        if (store_ != nullptr) {
            store_->set(SO_KEY_SYNC_DONE, true);
            store_->flush();
        }
    }
    if (network_) {
        for (const char* type : GRAPH_OUTCOMES) {
            network_->removeEventListener(type, this, &FacebookSyncController::onSocial);
        }
    }
    // With the ids gone, late graph events of this run cannot match in a later one.
    meCall_.reset();
    friendsCall_.reset();
    invitableCall_.reset();
    // Has to come before the event is built, which moves info away.
    note(success ? "success" : "failed: " + info.value_or(""));
    FacebookSyncEvent event(success, std::move(info));
    dispatchEvent(event);
}

} // namespace tovik
