/*
 * Plays a social network locally: logins, dialogs and posted stories become questions on a sheet,
 * while graph reads go over HTTP to the configured address. Each call takes a fresh id from
 * `next_`, starts its question or read and returns the id; the outcome is raised later as a
 * `SocialEvent` carrying that id. The sheet callbacks hold the network weakly, so an answer that
 * comes after it has gone is dropped. Sheets and the login store are optional and should be set
 * before the first login.
 */
#include "platform/device/social/StandInSocialNetwork.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LocalStores.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

/// A graph path as the network's reply names it: no leading "/" and no query.
std::string plainPath(const std::string& path) {
    // With no '?' the search gives npos and the whole path is kept. "/me/friends?limit=5" becomes
    // "me/friends".
    std::string plain = path.substr(0, path.find('?'));
    while (!plain.empty() && plain.front() == '/') {
        plain.erase(plain.begin());
    }
    return plain;
}

// Splits the recipients and skips empty pieces: "12,,34," gives ["12", "34"], and an empty string
// gives an empty array.
Value idsOf(const std::string& commaSeparated) {
    Value ids = Value::array();
    std::size_t start = 0;
    while (start <= commaSeparated.size() && !commaSeparated.empty()) {
        const std::size_t comma = commaSeparated.find(',', start);
        // Without a further comma, npos minus `start` still exceeds what is left, so the rest of
        // the string is taken. After a trailing comma `start` equals the size, which `substr`
        // accepts and answers with an empty string.
        const std::string id = commaSeparated.substr(start, comma - start);
        if (!id.empty()) {
            ids.push(id);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

} // namespace

StandInSocialNetwork::StandInSocialNetwork(HttpClient& http, std::string graphAddress, std::string token,
                                           TimerService* timers)
    : http_(http), graphAddress_(std::move(graphAddress)), token_(std::move(token)),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {
    // `fetch()` puts its own "/" between address and path, so trailing ones are removed here to
    // keep the joined address from having two.
    while (!graphAddress_.empty() && graphAddress_.back() == '/') {
        graphAddress_.pop_back();
    }
}

std::shared_ptr<SocialNetwork> StandInSocialNetwork::forSettings(const Settings& settings, HttpClient& http) {
    const auto address = settings.find("social_url");
    if (!address || address->empty()) {
        return make<UnsupportedSocialNetwork>();
    }
    return make<StandInSocialNetwork>(http, *address, settings.textOr("social_token", "stand-in"));
}

void StandInSocialNetwork::keepLoginIn(LocalStore* store) {
    loginStore_ = store;
    // A missing or false entry leaves `loggedIn_` as it was; this call can turn a login on but not
    // off.
    if (loginStore_ != nullptr && loginStore_->get(LOGGED_IN_KEY).boolOr(false)) {
        loggedIn_ = true;
    }
}

void StandInSocialNetwork::ask(const std::string& text, std::function<void(bool)> answer) {
    if (sheets_) {
        sheets_->ask("Stand-in: " + text + " Nothing is sent to a social network.", std::move(answer));
        return;
    }
    // The cancel waits for a timer so that the caller has received its request id before the event
    // naming it is raised.
    timers_->setTimeout(this, 0, [answer = std::move(answer)] { answer(false); });
}

void StandInSocialNetwork::raise(SocialEvent event) {
    dispatchEvent(event);
}

SocialNetwork::RequestId StandInSocialNetwork::login(const std::string& readPermissions) {
    const RequestId id = ++next_;
    ask("log in, reading " + readPermissions + ".", [weak = weakSelfAs<StandInSocialNetwork>(), id](bool accepted) {
        if (const auto network = weak.lock()) {
            // A cancelled login also ends one that was in force, and the store is told the same.
            // State and store are updated before the event, so a listener can read `isLoggedIn()`
            // and `accessToken()` straight away.
            network->loggedIn_ = accepted;
            if (network->loginStore_ != nullptr) {
                network->loginStore_->set(LOGGED_IN_KEY, Value(accepted));
                network->loginStore_->flush();
            }
            network->raise(SocialEvent(accepted ? SocialEvent::LOGGED_IN : SocialEvent::LOGIN_CANCELLED, id,
                                       accepted ? "" : "cancelled"));
        }
    });
    return id;
}

SocialNetwork::RequestId StandInSocialNetwork::requestDialog(const RequestDialog& dialog) {
    const RequestId id = ++next_;
    // The reply is built now because the callback outlives `dialog`. With no recipients given, the
    // sheet speaks of friends of the player's choice and an accepted reply carries an empty "to"
    // array.
    const Value reply = Value::object({{"to", idsOf(dialog.to)}});
    ask("the request \"" + dialog.title + "\" to " + (dialog.to.empty() ? "friends of your choice" : dialog.to) + ".",
        [weak = weakSelfAs<StandInSocialNetwork>(), id, reply](bool accepted) {
            if (const auto network = weak.lock()) {
                network->raise(accepted ? SocialEvent(SocialEvent::DIALOG_FINISHED, id, json::stringify(reply))
                                        : SocialEvent(SocialEvent::DIALOG_CANCELLED, id, "cancelled"));
            }
        });
    return id;
}

SocialNetwork::RequestId StandInSocialNetwork::shareDialog(const ShareDialog& dialog) {
    const RequestId id = ++next_;
    ask("sharing \"" + dialog.title + "\".", [weak = weakSelfAs<StandInSocialNetwork>(), id](bool accepted) {
        if (const auto network = weak.lock()) {
            network->raise(accepted ? SocialEvent(SocialEvent::DIALOG_FINISHED, id, "{}")
                                    : SocialEvent(SocialEvent::DIALOG_CANCELLED, id, "cancelled"));
        }
    });
    return id;
}

SocialNetwork::RequestId StandInSocialNetwork::graphRequest(const std::string& path, Method method, const Value& params,
                                                            const std::string& permission) {
    (void)params, (void)permission;
    const RequestId id = ++next_;
    // Reads skip the sheet. A post is not sent anywhere: accepting it yields a made-up id from the
    // request's number, such as "standin-7" for request 7.
    if (method == Method::Get) {
        fetch(id, path);
        return id;
    }
    const std::string plain = plainPath(path);
    ask("a story on " + plain + ".", [weak = weakSelfAs<StandInSocialNetwork>(), id, plain](bool accepted) {
        if (const auto network = weak.lock()) {
            network->raise(accepted ? SocialEvent(SocialEvent::GRAPH_RESPONSE, id, {}, plain,
                                                  Value::object({{"id", "standin-" + std::to_string(id)}}))
                                    : SocialEvent(SocialEvent::GRAPH_FAILED, id, "cancelled", plain));
        }
    });
    return id;
}

void StandInSocialNetwork::fetch(RequestId id, const std::string& path) {
    const std::string plain = plainPath(path);
    // The request keeps the query, which the events leave out: "/me/friends?limit=5" is fetched
    // with its limit but reported as "me/friends".
    HttpRequest request = HttpRequest::get(graphAddress_ + "/" + path.substr(path.starts_with('/') ? 1 : 0));
    request.headers.emplace_back("Authorization", "Bearer " + token_);
    http_.send(request, *this, [this, id, plain](const HttpReply& reply) {
        // The size is tested before parsing, since parsing is the costly part. A body of exactly
        // 524288 bytes is still read.
        if (reply.ok() && reply.body.size() > MAX_GRAPH_REPLY_BYTES) {
            log::warn("Stand-in social network: the graph read of {} brought {} bytes, more than {}; refused", plain,
                      reply.body.size(), MAX_GRAPH_REPLY_BYTES);
            raise(SocialEvent(SocialEvent::GRAPH_FAILED, id, "too large", plain));
            return;
        }
        std::optional<Value> parsed = reply.ok() ? json::parse(reply.text()) : std::nullopt;
        // The order matters, as `parsed` may be empty and must be tested before it is
        // dereferenced. A failed request, malformed JSON, a reply that is no object and an object
        // with an "error" member all end as GRAPH_FAILED, even when the HTTP status was fine.
        if (!parsed || !parsed->isObject() || parsed->has("error")) {
            log::debug("Stand-in social network: the graph read of {} failed: {}", plain,
                       reply.ok() ? "no object" : reply.error);
            raise(SocialEvent(SocialEvent::GRAPH_FAILED, id, reply.ok() ? "bad reply" : reply.error, plain));
            return;
        }
        raise(SocialEvent(SocialEvent::GRAPH_RESPONSE, id, {}, plain, std::move(*parsed)));
    });
}

} // namespace tovik
