/*
 * Runs social operations strictly one at a time and passes tracking calls straight on. An
 * operation called from outside is queued together with a closure that calls the same method
 * again; when it reaches the head, `nextRequest` sets `forcing_` and runs the closure, and the
 * method then takes its performing branch. That branch here ends the request as unavailable.
 * `endRequest` removes the head, schedules its callback for a later frame and starts the next one.
 * A timer gives up on a head that does not end in time.
 */
#include "online/environment/BaseEnvironmentMediator.h"

#include "online/statistic/StatisticManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

// An absent text becomes null instead of being left out, so the later parameters keep their
// positions in the recorded array.
Value textOrNull(const IEnvironmentMediator::Text& text) {
    return text ? Value(*text) : Value(nullptr);
}

// Failures reach the callback as an object with the single key "error", whose value is the reason.
Value errorReply(const char* why) {
    return Value::object({{"error", why}});
}

} // namespace

// A null clock or timer service means the shared one, so neither pointer is null afterwards and
// the queue uses them without checks.
BaseEnvironmentMediator::BaseEnvironmentMediator(AnimationClock* frames, TimerService* timers)
    : frames_(frames != nullptr ? frames : &AnimationClock::shared()),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {}

std::optional<std::string> BaseEnvironmentMediator::uid() const {
    return StatisticManager::userId();
}

// Tracking goes straight to the front, never through the queue.

void BaseEnvironmentMediator::trackStreamPost(const std::string& trackingTag, const Value& params) {
    StatisticManager::trackStreamPost(trackingTag, params);
}

void BaseEnvironmentMediator::trackEvent(const std::string& name, double level, double value, Text st1, Text st2,
                                         Text st3) {
    StatisticManager::trackEvent(name, level, value, std::move(st1), std::move(st2), std::move(st3));
}

std::string BaseEnvironmentMediator::getUniqueTag(const std::string& hashKey) {
    return StatisticManager::getUniqueTag(hashKey);
}

void BaseEnvironmentMediator::trackInviteSent(const std::string& recipients, Text trackingTag, Text st1, Text st2,
                                              Text st3) {
    StatisticManager::trackInviteSent(recipients, trackingTag, std::move(st1), std::move(st2), std::move(st3));
}

void BaseEnvironmentMediator::trackUserInformation(const Value& params) {
    StatisticManager::trackUserInformation(params);
}

void BaseEnvironmentMediator::trackAPA(const Value& loaderData) {
    StatisticManager::trackAPA(loaderData);
}

void BaseEnvironmentMediator::trackError(const std::string& message) {
    StatisticManager::trackError(message);
}

void BaseEnvironmentMediator::initBaseTracking(const Value& loaderData,
                                               std::function<void(const std::string&)> debugOutput) {
    StatisticManager::initBaseTracking(loaderData, std::move(debugOutput));
}

void BaseEnvironmentMediator::changeApiKey(const std::string& newKey) {
    StatisticManager::changeApiKey(newKey);
}

int BaseEnvironmentMediator::getElapsedTime() {
    return StatisticManager::getElapsedTime();
}

void BaseEnvironmentMediator::trackRevenue(const std::string& trackingTag, double value, Text st1, Text st2, Text st3) {
    StatisticManager::trackRevenue(trackingTag, value, std::move(st1), std::move(st2), std::move(st3));
}

// Social operations: queued while the flag is clear, not performed when they reach the head.

void BaseEnvironmentMediator::getFriends(SocialCallback callback) {
    // The same method serves both passes. With the flag clear this is a request from outside and
    // is queued; with it set the queue is calling back through the closure, and queueing again
    // would put the operation behind itself without end. The other queued operations start with
    // the same test.
    if (forcing_) {
        notPerformed();
        return;
    }
    // The closure leaves out the callback on purpose: the queued request holds it, and
    // `endRequest` delivers the reply, so passing it here as well would give two places that could
    // answer.
    enqueue("getFriends", Value::array(), std::move(callback), [this] { getFriends(); });
}

void BaseEnvironmentMediator::getUserInfo(const std::string& id, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("getUserInfo", Value::Array{id}, std::move(callback), [this, id] { getUserInfo(id); });
}

// This one bypasses the queue: nothing is recorded, and the callback is not called, not even with
// an error.
void BaseEnvironmentMediator::showLikeWindow(const std::string& locale, SocialCallback callback) {
    (void)locale; // there is no page to like on this device
    (void)callback;
}

void BaseEnvironmentMediator::showInviteBox(const std::string& title, const std::string& message, Text to,
                                            const Value& filters, const Value& data, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // The closure captures copies of the arguments, because the operation may start long after the
    // caller's strings are gone. `to` is recorded as text or null, but the second pass gets the
    // original optional.
    enqueue("showInviteBox", Value::Array{title, message, textOrNull(to), filters, data}, std::move(callback),
            [this, title, message, to, filters, data] { showInviteBox(title, message, to, filters, data); });
}

void BaseEnvironmentMediator::wallPost(const std::string& gameTitle, const std::string& gameLink,
                                       const std::string& pictureUrl, const std::string& caption,
                                       const std::string& description, Text to, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // The array records the arguments next to the request; the closure carries its own copies and
    // does not read them back from there.
    enqueue("wallPost", Value::Array{gameTitle, gameLink, pictureUrl, caption, description, textOrNull(to)},
            std::move(callback), [this, gameTitle, gameLink, pictureUrl, caption, description, to] {
                wallPost(gameTitle, gameLink, pictureUrl, caption, description, to);
            });
}

void BaseEnvironmentMediator::postCompleteLevel(const std::string& levelIdent, const std::string& title,
                                                const std::string& image, const std::string& description,
                                                bool explicitlyShared, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // The name given here is what the log shows on a timeout or when the operation is not
    // available, so it should match the method.
    enqueue("postCompleteLevel", Value::Array{levelIdent, title, image, description, explicitlyShared},
            std::move(callback), [this, levelIdent, title, image, description, explicitlyShared] {
                postCompleteLevel(levelIdent, title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postChangeAccessory(const std::string& title, const std::string& image,
                                                  const std::string& description, bool explicitlyShared,
                                                  SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postChangeAccessory", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postChangeAccessory(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postBeatFriend(const Value& postingData, bool explicitlyShared, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // `postingData` goes into both the record and the closure, and the second pass hands it on
    // unchanged.
    enqueue("postBeatFriend", Value::Array{postingData, explicitlyShared}, std::move(callback),
            [this, postingData, explicitlyShared] { postBeatFriend(postingData, explicitlyShared); });
}

void BaseEnvironmentMediator::postNewBooster(const std::string& title, const std::string& image,
                                             const std::string& description, bool explicitlyShared,
                                             SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postNewBooster", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postNewBooster(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postNewObstacle(const std::string& title, const std::string& image,
                                              const std::string& description, bool explicitlyShared,
                                              SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postNewObstacle", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postNewObstacle(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postNewLocation(const std::string& title, const std::string& image,
                                              const std::string& description, bool explicitlyShared,
                                              SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postNewLocation", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postNewLocation(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postNewAbility(const std::string& title, const std::string& image,
                                             const std::string& description, bool explicitlyShared,
                                             SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postNewAbility", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postNewAbility(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::postFindCollectible(const std::string& title, const std::string& image,
                                                  const std::string& description, bool explicitlyShared,
                                                  SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("postFindCollectible", Value::Array{title, image, description, explicitlyShared}, std::move(callback),
            [this, title, image, description, explicitlyShared] {
                postFindCollectible(title, image, description, explicitlyShared);
            });
}

void BaseEnvironmentMediator::saveScore(int score, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // Scores wait their turn like the posts: two saved in a row are started in the order they were
    // made, and neither replaces the other.
    enqueue("saveScore", Value::Array{score}, std::move(callback), [this, score] { saveScore(score); });
}

void BaseEnvironmentMediator::showPaymentBox(const std::string& product, double externalPrice, double internalPrice,
                                             const std::string& pricePoint, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // Payment shares the one queue with the posts and invitations, so the box does not start until
    // the requests before it have ended or timed out.
    enqueue("showPaymentBox", Value::Array{product, externalPrice, internalPrice, pricePoint}, std::move(callback),
            [this, product, externalPrice, internalPrice, pricePoint] {
                showPaymentBox(product, externalPrice, internalPrice, pricePoint);
            });
}

void BaseEnvironmentMediator::setStatus(const std::string& newStatusText, SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    enqueue("setStatus", Value::Array{newStatusText}, std::move(callback),
            [this, newStatusText] { setStatus(newStatusText); });
}

void BaseEnvironmentMediator::showRedeemBox(SocialCallback callback) {
    if (forcing_) {
        notPerformed();
        return;
    }
    // An operation without arguments records an empty array, so `params` is an array for each
    // queued operation.
    enqueue("showRedeemBox", Value::array(), std::move(callback), [this] { showRedeemBox(); });
}

// The queue.

std::shared_ptr<RequestItem> BaseEnvironmentMediator::currentRequest() const {
    // The request being performed stays at the front until it ends, so the front is the current
    // one and not merely the next.
    return queue_.empty() ? nullptr : queue_.front();
}

// Adds a request and, if it is alone in the queue, starts it at once, within the caller's own
// call. After disposal the request is dropped and its callback gets no reply.
void BaseEnvironmentMediator::enqueue(std::string operation, Value params, SocialCallback callback,
                                      std::function<void()> execute) {
    if (isDisposed()) {
        return;
    }
    auto request = std::make_shared<RequestItem>();
    request->operation = std::move(operation);
    request->executeFunction = std::move(execute);
    request->params = std::move(params);
    request->callbackFunction = std::move(callback);
    queue_.push_back(std::move(request));
    // A size of 1 means nothing else is under way. With a longer queue the head is still running,
    // and its `endRequest` will get to this request.
    if (queue_.size() == 1) {
        nextRequest();
    }
}

// Starts the head of the queue, and goes on for as long as requests end within their own start.
// Say A is pending with B and C behind it, both unavailable here: when A ends, B starts and ends
// at once, which sets `startAgain_`; the loop then starts C, which does the same, and the third
// pass finds the queue empty and stops.
void BaseEnvironmentMediator::nextRequest() {
    // A request that ends inside its own start starts the next one here, not deeper down the stack.
    if (starting_) {
        startAgain_ = true;
        return;
    }
    // Code run from the loop may let go of the last outside reference to the mediator; this one
    // keeps the members valid until the loop is done. It also means the mediator must be owned by
    // a shared pointer.
    const auto keep = shared_from_this();
    starting_ = true;
    do {
        startAgain_ = false;
        if (queue_.empty()) {
            break;
        }
        const auto head = queue_.front();
        // The timer is set before the operation runs, so that a request which ends inside its own
        // start finds its timer and stops it. The request is held weakly, so the timer does not
        // keep a finished one alive.
        timeout_ = timers_->setTimeout(this, REQUEST_TIMEOUT_MS, [this, weak = std::weak_ptr<RequestItem>(head)] {
            if (const auto request = weak.lock()) {
                log::warn("The social operation {} took too long and was given up", request->operation);
                endRequest(request.get(), errorReply(TIMEOUT));
            }
        });
        // The flag is up only while the closure runs. A queued operation called in that time is
        // taken for the head's own second pass and does not join the queue, so an implementation
        // must not request another one from there.
        forcing_ = true;
        try {
            if (head->executeFunction) {
                head->executeFunction();
            }
            forcing_ = false;
        } catch (...) {
            // The flag is cleared on this path too; left set, it would make the next call from
            // outside skip the queue.
            forcing_ = false;
            uncaught::reportCurrent("social operation");
            // If the operation had already ended its request before it threw, the head is no
            // longer the same and this call does nothing. Otherwise the failure is answered as
            // unavailable and the loop goes on to the next request.
            endRequest(head.get(), errorReply(UNAVAILABLE));
        }
    } while (startAgain_);
    starting_ = false;
}

// Ends the request now being started, so that an operation nobody performs is answered promptly
// and does not hold up the queue until the timeout.
void BaseEnvironmentMediator::notPerformed() {
    if (const auto head = currentRequest()) {
        log::debug("The social operation {} is not available here", head->operation);
        endRequest(head.get(), errorReply(UNAVAILABLE));
    }
}

// Takes the request off the queue and passes the reply on. An undefined reply ends it silently,
// without calling the callback.
void BaseEnvironmentMediator::endRequest(const RequestItem* request, Value reply) {
    // Only the current head can be ended. A second answer, or one that comes after the timeout,
    // names a request that is no longer in front and is ignored, so a callback is scheduled at
    // most once.
    if (queue_.empty() || queue_.front().get() != request) {
        return;
    }
    const auto head = queue_.front();
    queue_.pop_front();
    // The timer belongs to the head that has just left. It must be cleared before `nextRequest`
    // below sets one for the following request.
    if (timeout_) {
        timeout_->stop();
        timeout_.reset();
    }
    if (!reply.isUndefined() && head->callbackFunction) {
        // The callback waits a frame and so runs outside the start of any request, with `forcing_`
        // clear; a social operation it calls is queued normally. It is copied into the closure
        // because the request is destroyed right after.
        frames_->delayCall(this, Duration::frames(1),
                           [callback = head->callbackFunction, reply = std::move(reply)] { callback(reply); });
    }
    head->destroy();
    nextRequest();
}

// Drops what is waiting without answering it: queued requests are destroyed with their callbacks
// uncalled, and replies already scheduled for the next frame are cancelled. Callers must not count
// on a reply once the mediator is disposed of.
void BaseEnvironmentMediator::dispose() {
    for (const auto& request : queue_) {
        request->destroy();
    }
    queue_.clear();
    if (timeout_) {
        timeout_->stop();
        timeout_.reset();
    }
    // The timers and the delayed calls are registered with `this` as their owner, which is how
    // they are found and stopped here before the base class is disposed of.
    frames_->cancelOwnedBy(this);
    timers_->stopOwnedBy(this);
    IEnvironmentMediator::dispose();
}

} // namespace tovik
