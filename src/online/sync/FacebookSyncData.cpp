/*
 * Tells whether a run has gathered both its tokens and all six of its parts, and turns a network
 * profile into the record that the game keeps.
 */
#include "online/sync/FacebookSyncData.h"

#include "platform/core/Loose.h"

namespace tovik {

bool FacebookSyncData::isComplete() const {
    // The inner `empty()` is this struct's own and lists the missing parts; the outer one asks
    // whether that list has no names. The tokens are tested only here, so `empty` never names a
    // missing token.
    return !facebookToken.empty() && !serverToken.empty() && empty().empty();
}

std::vector<std::string> FacebookSyncData::empty() const {
    std::vector<std::string> missing;
    const std::pair<const char*, const std::optional<Value>*> parts[] = {
        {"godServerState", &godServerState},
        {"godSocialState", &godSocialState},
        {"appFriendsServerState", &appFriendsServerState},
        {"appFriendsSocialState", &appFriendsSocialState},
        {"invitableFriendsSocialState", &invitableFriendsSocialState},
        {"giftedFriendsId", &giftedFriendsId},
    };
    for (const auto& [name, part] : parts) {
        if (!part->has_value()) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

Value FacebookSyncData::profileRecord(const Value& profile, const std::string& graphAddress, bool ownIcon) {
    const std::string id = profile["id"].isNullish() ? std::string() : loose::toText(profile["id"]);
    Value icon;
    if (ownIcon) {
        icon = Value::object(
            {{"is_silhouette", false}, {"url", graphAddress + "/" + id + "/picture?width=128&height=128"}});
    } else {
        const Value& picture = profile["picture"]["data"];
        // Only a real boolean counts, so the text "true" gives false, and a picture address that
        // is not text becomes an empty one.
        icon = Value::object(
            {{"is_silhouette", picture["is_silhouette"].isBool() && picture["is_silhouette"].boolOr(false)},
             {"url", picture["url"].isText() ? picture["url"] : Value("")}});
    }
    // A place such as {"id": 1, "name": "Rome"} is cut down to "Rome"; one that is no object or
    // has no name gives null.
    const auto nameOf = [&](std::string_view key) {
        const Value& place = profile[key];
        return place.isObject() && place.has("name") ? place["name"] : Value(nullptr);
    };
    // An absent field becomes null, so each record carries the same keys whatever the profile
    // leaves out.
    const auto plain = [&](std::string_view key) { return profile[key].isUndefined() ? Value(nullptr) : profile[key]; };
    return Value::object({
        {"icon", icon},
        {"id", id},
        {"firstName", plain("first_name")},
        {"lastName", plain("last_name")},
        {"installed", profile["installed"].isBool() && profile["installed"].boolOr(false)},
        {"gender", plain("gender")},
        {"location", nameOf("location")},
        {"hometown", nameOf("hometown")},
        {"birthday", plain("birthday")},
        {"locale", plain("locale")},
        {"ageRange", plain("age_range")},
        {"currency", plain("currency")},
        {"payment_mobile_pricepoints", plain("payment_mobile_pricepoints")},
        {"link", plain("link")},
    });
}

} // namespace tovik
