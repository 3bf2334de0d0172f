#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace tovik {

class UserData;

/// What the dialogs ask of the social side: gifts and gift requests to friends, invitations, and stories with their
/// reports. The application fills the slots in once the mail and friends controllers and the social mediator exist;
/// an empty slot does nothing (a test, a game without a network), and a story then answers with an "error".
class DialogSocial {
public:
    /// A reply of the social network: "error" with a text when it failed, else what the network gave (a story's "id").
    using Reply = std::function<void(const Value& reply)>;

    struct Slots {
        std::function<void(const std::vector<UserData*>& friends, const std::string& giftType)> sendGift;
        std::function<void(const std::vector<UserData*>& friends, const std::string& giftType)> sendGiftRequest;
        std::function<void(const std::string& ids, const Value& statistics)> sendInvites;
        std::function<void(const Value& posts, bool explicitlyShared, Reply reply)> postBeatFriend;
        std::function<void(const std::string& postId, const Value& subtypes)> trackStreamPost;
    };

    DialogSocial() = delete;

    static void set(Slots given);
    /// Empties every slot (for tests).
    static void reset();

    /// Gift type "1" is a life, "2" a bubble toad.
    static void sendGift(const std::vector<UserData*>& friends, const std::string& giftType);
    static void sendGiftRequest(const std::vector<UserData*>& friends, const std::string& giftType);
    /// `ids` are friend ids joined by ","; `statistics` holds "st1", "st2" and "st3".
    static void sendInvites(const std::string& ids, const Value& statistics = {});
    /// The reply comes later, never inside this call.
    static void postBeatFriend(const Value& posts, bool explicitlyShared, Reply reply);
    static void trackStreamPost(const std::string& postId, const Value& subtypes);
};

} // namespace tovik
