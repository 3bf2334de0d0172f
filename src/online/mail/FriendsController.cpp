/*
 * Opens the social invite dialog for a comma-separated list of friend ids and, once it is answered
 * without an error, marks those friends as invited and reports their number to the mediator. The
 * marking and the report run inside the dialog's callback, on copies of the ids and statistics
 * taken when the dialog was opened.
 */
#include "online/mail/FriendsController.h"

#include <vector>

#include "model/services/GameServices.h"
#include "model/user/UserData.h"
#include "shell/server/IEnvironmentMediator.h"

namespace tovik {
namespace {

// Empty pieces are dropped, so "12,,7" gives "12" and "7", and an empty text gives an empty list.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma, `comma` is npos and the count is huge; `substr` cuts it at the
        // end of the text, which yields the last id.
        if (std::string id = text.substr(start, comma - start); !id.empty()) {
            ids.push_back(std::move(id));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

// A value that is missing or not text becomes an absent subtype instead of an error.
IEnvironmentMediator::Text subtype(const Value& statistics, std::string_view key) {
    const Value& value = statistics[key];
    return value.isText() ? IEnvironmentMediator::Text(*value.text()) : std::nullopt;
}

} // namespace

FriendsController::FriendsController(std::shared_ptr<IEnvironmentMediator> mediator,
                                     const std::shared_ptr<UserData>& player)
    : mediator_(std::move(mediator)), player_(player) {}

void FriendsController::sendInvites(const std::string& recipients, const Value& statistics) {
    const std::vector<std::string> ids = split(recipients);
    const Value stats = statistics.isObject() ? statistics : Value::object();
    mediator_->showInviteBox(GameServices::translate("invite_friends_window", "title"),
                             GameServices::translate("invite_friends_window", "text"), recipients, Value(), Value(),
                             SocialCallback(this, [this, ids, stats](const Value& reply) {
                                 if (reply.isNullish() || (reply.isObject() && reply.has("error")) || ids.empty()) {
                                     return;
                                 }
                                 // The user data is held weakly: if it is gone by the time of the
                                 // reply, the marking is skipped but the report still goes out.
                                 if (const auto player = player_.lock()) {
                                     player->markAsInvited(ids);
                                 }
                                 // The number reported is that of the ids asked for, not of those
                                 // named in the reply: "12,,7" reports "2".
                                 mediator_->trackInviteSent(
                                     std::to_string(ids.size()), IEnvironmentMediator::requestTagOf(reply),
                                     subtype(stats, "st1"), subtype(stats, "st2"), subtype(stats, "st3"));
                             }));
}

} // namespace tovik
