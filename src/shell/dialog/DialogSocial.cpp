/*
 * Passes the dialogs' social requests to the functions the application has set, held in one static
 * set of slots. With an empty slot, gifts, requests and invitations log a warning, a stream report
 * is dropped silently, and a story still gets its reply, an error one frame later.
 */
#include "shell/dialog/DialogSocial.h"

#include "platform/core/Log.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

// Has no behaviour; it only gives the delayed reply an owner on the clock.
class ReplyOwner final : public Object {};

DialogSocial::Slots& slots() {
    static DialogSocial::Slots instance;
    return instance;
}

} // namespace

void DialogSocial::set(Slots given) {
    // Replaces the whole set: a slot left empty in `given` loses its former function.
    slots() = std::move(given);
}

void DialogSocial::reset() {
    slots() = {};
}

void DialogSocial::sendGift(const std::vector<UserData*>& friends, const std::string& giftType) {
    if (slots().sendGift) {
        slots().sendGift(friends, giftType);
    } else {
        log::warn("WARNING! No mail controller: the gift is not sent");
    }
}

void DialogSocial::sendGiftRequest(const std::vector<UserData*>& friends, const std::string& giftType) {
    if (slots().sendGiftRequest) {
        slots().sendGiftRequest(friends, giftType);
    } else {
        log::warn("WARNING! No mail controller: the request is not sent");
    }
}

void DialogSocial::sendInvites(const std::string& ids, const Value& statistics) {
    if (slots().sendInvites) {
        slots().sendInvites(ids, statistics);
    } else {
        log::warn("WARNING! No friends controller: the invitation is not sent");
    }
}

void DialogSocial::postBeatFriend(const Value& posts, bool explicitlyShared, Reply reply) {
    if (slots().postBeatFriend) {
        slots().postBeatFriend(posts, explicitlyShared, std::move(reply));
        return;
    }
    if (reply) {
        // Answered on a later frame, as the network would.
        static const auto owner = make<ReplyOwner>();
        // The static owner outlives the wait, and the lambda holds the reply itself, so the caller
        // may be gone by then.
        AnimationClock::shared().delayCall(owner.get(), Duration::frames(1), [reply = std::move(reply)] {
            reply(Value::object({{"error", "no social network"}}));
        });
    }
}

void DialogSocial::trackStreamPost(const std::string& postId, const Value& subtypes) {
    if (slots().trackStreamPost) {
        slots().trackStreamPost(postId, subtypes);
    }
}

} // namespace tovik
