/*
 * Performs social requests through the device's Facebook network, one at a time. A call made
 * without the force flag is passed to the base class; with the flag on, the method starts the
 * dialog or graph call for the current request and `performing` notes its id. The outcome arrives
 * later as an event, which `handler_facebookEvent` matches to that id, turns into a reply and
 * gives to `endRequest`. This is why the forced branches leave their callback argument unused.
 */
#include "online/social/FacebookMobileEnvironmentMediator.h"

#include <array>
#include <vector>

#include "online/social/OpenGraphQuery.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/social/SocialNetwork.h"

namespace tovik {
namespace {

// These are all the types the handler can receive; the two successes have branches of their own
// there, and the other three become errors.
constexpr std::array SOCIAL_EVENTS{SocialEvent::DIALOG_CANCELLED, SocialEvent::DIALOG_FAILED,
                                   SocialEvent::DIALOG_FINISHED, SocialEvent::GRAPH_FAILED,
                                   SocialEvent::GRAPH_RESPONSE};

// The Facebook permission for posting on the user's behalf, passed with each graph post.
constexpr const char* PUBLISH = "publish_actions";

// Splits at commas and keeps empty parts between them: "a,,b" gives "a", "" and "b". A comma at
// the end adds nothing, so "a," gives only "a", and an empty text gives no ids.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is counted from `npos`, which is more than what is
        // left, so `substr` takes the rest of the text.
        ids.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

std::string joinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) {
        // The comma depends on the text so far, not on the position, so empty ids at the front
        // leave no leading comma.
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

Value errorReply(std::string why) {
    return Value::object({{"error", std::move(why)}});
}

} // namespace

FacebookMobileEnvironmentMediator::FacebookMobileEnvironmentMediator(
    std::string ogURL, std::string ogProjectName, const std::string& fbAppId, std::shared_ptr<SocialNetwork> network,
    std::shared_ptr<FacebookSyncController> syncController, AnimationClock* frames, TimerService* timers,
    Random* random)
    : BaseEnvironmentMediator(frames, timers), ogURL_(std::move(ogURL)), ogProjectName_(std::move(ogProjectName)),
      appId_(fbAppId), network_(std::move(network)), syncController_(std::move(syncController)),
      random_(random != nullptr ? random : &Random::shared()) {}

void FacebookMobileEnvironmentMediator::created() {
    BaseEnvironmentMediator::created();
    // Without a usable network `ready_` stays false and nothing is listened to; dialogs and posts
    // then end at once with the unsupported error.
    if (!network_ || !network_->isSupported() || !network_->supportsNetwork()) {
        return;
    }
    network_->init(appId_);
    ready_ = true;
    for (const char* type : SOCIAL_EVENTS) {
        network_->addEventListener(type, this, &FacebookMobileEnvironmentMediator::handler_facebookEvent);
    }
}

void FacebookMobileEnvironmentMediator::dispose() {
    // The listeners go first, so that no late outcome reaches the handler once the request it
    // belongs to has been dropped.
    if (network_) {
        network_->removeEventListenersOf(this);
    }
    headCall_.reset();
    headRequest_.reset();
    BaseEnvironmentMediator::dispose();
}

bool FacebookMobileEnvironmentMediator::networkReady() const {
    return ready_;
}

// Ends the current request with an empty object, for the kinds of request that are not performed
// here. They still need an ending, or they would stay current.
void FacebookMobileEnvironmentMediator::answerEmpty() {
    endRequest(currentRequest().get(), Value::object());
}

// Takes the id of the call just started. An empty one means that nothing was started and no event
// will come, so the request is ended here with an error. Otherwise the id and its request are kept
// together for the handler. The id is known only after the network call returns, so an outcome
// must not be raised inside that call: it would not be matched.
void FacebookMobileEnvironmentMediator::performing(std::optional<std::uint64_t> call) {
    if (!call) {
        endRequest(currentRequest().get(), errorReply(UNSUPPORTED));
        return;
    }
    headCall_ = call;
    headRequest_ = currentRequest();
}

void FacebookMobileEnvironmentMediator::getFriends(SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::getFriends(std::move(callback));
        return;
    }
    answerEmpty();
}

void FacebookMobileEnvironmentMediator::getUserInfo(const std::string& id, SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::getUserInfo(id, std::move(callback));
        return;
    }
    answerEmpty();
}

void FacebookMobileEnvironmentMediator::showPaymentBox(const std::string& product, double externalPrice,
                                                       double internalPrice, const std::string& pricePoint,
                                                       SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::showPaymentBox(product, externalPrice, internalPrice, pricePoint, std::move(callback));
        return;
    }
    answerEmpty();
}

void FacebookMobileEnvironmentMediator::showRedeemBox(SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::showRedeemBox(std::move(callback));
        return;
    }
    answerEmpty();
}

// Does nothing at all: the score is not passed to the base class and the callback is not called,
// so a caller must not wait for an answer.
void FacebookMobileEnvironmentMediator::saveScore(int score, SocialCallback callback) {
    (void)score, (void)callback;
}

// Opens the request dialog. The recipients come as ids separated by commas; with none given,
// `dialog.to` keeps its default. `filters` reaches only the base class, not the dialog.
void FacebookMobileEnvironmentMediator::showInviteBox(const std::string& title, const std::string& message, Text to,
                                                      const Value& filters, const Value& data,
                                                      SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::showInviteBox(title, message, std::move(to), filters, data, std::move(callback));
        return;
    }
    if (!networkReady()) {
        performing(std::nullopt);
        return;
    }
    SocialNetwork::RequestDialog dialog;
    dialog.message = message;
    dialog.title = title;
    if (to && !to->empty()) {
        std::vector<std::string> ids = splitIds(*to);
        if (ids.size() >= MAX_RECIPIENTS) {
            // A fair draw without repetition: the first 50 places of a partial shuffle.
            for (std::size_t i = 0; i < MAX_RECIPIENTS; ++i) {
                // Draws from the places not yet settled. With 60 ids, the first step picks from 0
                // to 59 and the last, at 49, from 49 to 59, so no id is taken twice. With exactly
                // 50, the draw only changes their order.
                const auto pick = i + random_->below(static_cast<std::uint32_t>(ids.size() - i));
                std::swap(ids[i], ids[pick]);
            }
            ids.resize(MAX_RECIPIENTS);
        }
        dialog.to = joinIds(ids);
    }
    // The object's id is read only along with an action type; an `object_id` on its own is
    // ignored.
    if (data.isObject() && data.has("action_type")) {
        dialog.actionType = data["action_type"].textOr("");
        dialog.objectId = data["object_id"].textOr("");
    }
    performing(network_->requestDialog(dialog));
}

void FacebookMobileEnvironmentMediator::wallPost(const std::string& gameTitle, const std::string& gameLink,
                                                 const std::string& pictureUrl, const std::string& caption,
                                                 const std::string& description, Text to, SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::wallPost(gameTitle, gameLink, pictureUrl, caption, description, std::move(to),
                                          std::move(callback));
        return;
    }
    if (!networkReady()) {
        performing(std::nullopt);
        return;
    }
    // The fields go in the dialog's own order, which differs from this method's parameters: the
    // caption and description come before the link and picture. All are texts, so a swap would
    // still compile. The recipient in `to` is not passed on.
    performing(network_->shareDialog({gameTitle, caption, description, gameLink, pictureUrl}));
}

// Publishes an action on a page that describes its object. With the project "game", the action
// ":complete" is posted to "/me/game:complete", and the property "level" carries the address
// `ogURL_` + "levelOG.php?" + query. Nothing is put between `ogURL_` and the page, so `ogURL_`
// must bring its own closing slash.
void FacebookMobileEnvironmentMediator::openGraph(const std::string& action, const std::string& property,
                                                  const std::string& page, const std::string& query,
                                                  bool explicitlyShared) {
    if (!networkReady()) {
        performing(std::nullopt);
        return;
    }
    Value params = Value::object({{"method", "POST"}, {property, ogURL_ + page + "?" + query}});
    // The field is sent only when true; otherwise it is left out, not sent as false.
    if (explicitlyShared) {
        params["fb:explicitly_shared"] = true;
    }
    performing(network_->graphRequest("/me/" + ogProjectName_ + action, SocialNetwork::Method::Post, params, PUBLISH));
}

void FacebookMobileEnvironmentMediator::postCompleteLevel(const std::string& levelIdent, const std::string& title,
                                                          const std::string& image, const std::string& description,
                                                          bool explicitlyShared, SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::postCompleteLevel(levelIdent, title, image, description, explicitlyShared,
                                                   std::move(callback));
        return;
    }
    // The level's details travel in the query of the page's address, not as fields of the graph
    // call.
    const std::string query = OpenGraphQuery()
                                  .add("levelIdent", levelIdent)
                                  .add("title", title)
                                  .add("image", image)
                                  .add("description", description)
                                  .text();
    openGraph(":complete", "level", "levelOG.php", query, explicitlyShared);
}

void FacebookMobileEnvironmentMediator::postBeatFriend(const Value& postingData, bool explicitlyShared,
                                                       SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::postBeatFriend(postingData, explicitlyShared, std::move(callback));
        return;
    }
    // The data may be a list or a single object; of a list, only the first entry is posted.
    const Value& entry = postingData.isArray() ? postingData[0] : postingData;
    std::string image = entry["image"].textOr("");
    // Only a missing or null image is replaced by the friend's public picture; an empty text is
    // kept as it is. Without a network the image stays empty, which does no harm, as `openGraph`
    // then ends the request before using it.
    if (entry["image"].isNullish() && network_) {
        image = network_->publicGraphAddress() + "/" + entry["friendID"].textOr("") + "/picture?type=normal";
    }
    const std::string query = OpenGraphQuery()
                                  .add("title", entry["title"].textOr(""))
                                  .add("image", image)
                                  .add("description", entry["description"].textOr(""))
                                  .text();
    openGraph(":beat", "friend", "friendOG.php", query, explicitlyShared);
}

void FacebookMobileEnvironmentMediator::postNewBooster(const std::string& title, const std::string& image,
                                                       const std::string& description, bool explicitlyShared,
                                                       SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::postNewBooster(title, image, description, explicitlyShared, std::move(callback));
        return;
    }
    const auto query = OpenGraphQuery().add("title", title).add("image", image).add("description", description);
    // The property name and the page belong together: the page describes the object that the
    // property names.
    openGraph(":unlock", "new_bubble_friend", "boosterOG.php", query.text(), false);
}

void FacebookMobileEnvironmentMediator::postNewObstacle(const std::string& title, const std::string& image,
                                                        const std::string& description, bool explicitlyShared,
                                                        SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::postNewObstacle(title, image, description, explicitlyShared, std::move(callback));
        return;
    }
    const auto query = OpenGraphQuery().add("title", title).add("image", image).add("description", description);
    openGraph(":encounter", "obstacle", "obstacleOG.php", query.text(), false);
}

void FacebookMobileEnvironmentMediator::postNewAbility(const std::string& title, const std::string& image,
                                                       const std::string& description, bool explicitlyShared,
                                                       SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::postNewAbility(title, image, description, explicitlyShared, std::move(callback));
        return;
    }
    const auto query = OpenGraphQuery().add("title", title).add("image", image).add("description", description);
    openGraph(":acquire", "new_ability", "abilityOG.php", query.text(), false);
}

void FacebookMobileEnvironmentMediator::setStatus(const std::string& newStatusText, SocialCallback callback) {
    if (!INTERNAL_FORCE_REQUEST()) {
        BaseEnvironmentMediator::setStatus(newStatusText, std::move(callback));
        return;
    }
    if (!networkReady()) {
        performing(std::nullopt);
        return;
    }
    // Posts to the user's own feed with the same permission as the open graph actions; the graph's
    // answer ends the request.
    performing(network_->graphRequest("/me/feed", SocialNetwork::Method::Post,
                                      Value::object({{"method", "POST"}, {"message", newStatusText}}), PUBLISH));
}

void FacebookMobileEnvironmentMediator::handler_facebookEvent(Event& event) {
    const auto* social = dynamic_cast<const SocialEvent*>(&event);
    // Only the outcome of the call that performs the head request ends it.
    if (social == nullptr || !headCall_ || social->requestId() != *headCall_) {
        return;
    }
    Value reply;
    const std::string& type = social->type();
    // A finished dialog brings its result as JSON text. Only its "to" list is passed on, and a
    // result without such a list gives an empty one, so the receiver can count on an array.
    if (type == SocialEvent::DIALOG_FINISHED) {
        const std::optional<Value> parsed = json::parse(social->text());
        if (parsed && parsed->isObject()) {
            const Value& to = (*parsed)["to"];
            reply = Value::object({{"to", to.isArray() ? to : Value::array()}});
        } else {
            log::debug("[FacebookMobileEnvironmentMediator] A dialog's reply is not an object");
            reply = errorReply("no result");
        }
    } else if (type == SocialEvent::GRAPH_RESPONSE) {
        // An answer that is not an object is replaced by an empty one, so a successful post still
        // ends without an error.
        reply = social->reply().isObject() ? social->reply() : Value::object();
    } else {
        // Cancelled and failed dialogs and failed graph calls end here. The event's text is the
        // reason; if it is empty, the event's type stands in, so the error is not blank.
        reply = errorReply(social->text().empty() ? type : social->text());
    }
    // The pair is cleared before the request is ended, because ending it may start the next one,
    // whose call would set both again; clearing afterwards would lose that call's outcome. The
    // local pointer keeps the request alive until `endRequest` returns.
    const auto request = std::move(headRequest_);
    headCall_.reset();
    endRequest(request.get(), std::move(reply));
}

} // namespace tovik
