/*
 * Polls the server for mail, sends gifts and gift requests to friends, and turns accepted mails
 * into credits for the player. Server answers arrive as events and refill the gift box, leaving
 * out the mails whose ids are in `taken_`. Sending and accepting both build a reply handler, which
 * either waits for the invite dialog or is called at once, depending on a flag; meanwhile
 * `accepting_` holds the mails being accepted, by gift type. Accepting ends in `take`, which
 * records the ids in `taken_` before the server call and the credit, so polling and accepting
 * share that set.
 */
#include "online/mail/MailController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/mail/Gift.h"
#include "model/mail/UserGiftData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/io/LocalStores.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"
#include "shell/server/IEnvironmentMediator.h"
#include "shell/server/IServerController.h"
#include "shell/server/ServerControllerEvent.h"

namespace tovik {
namespace {

// The comma goes in only once there is text before it, so "4" and "9" give "4,9" and an empty list
// gives an empty text.
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

// Used in the tracking reports only. Every type other than `Gift::LIVE` falls under the second
// name, so a new gift type needs its own case here to be told apart.
const char* giftName(const std::string& type) {
    return type == Gift::LIVE ? "life" : "bubble_toad";
}

// Accepts ids as text or as numbers and skips other entries. Anything but an array gives an empty
// list, so a reply without a usable "to" reads as no recipients.
std::vector<std::string> idsOf(const Value& list) {
    std::vector<std::string> ids;
    if (list.isArray()) {
        for (const Value& id : list.items()) {
            if (id.isText() || id.isNumber()) {
                ids.push_back(loose::toText(id));
            }
        }
    }
    return ids;
}

// The mediator's {"error": "unavailable"} and {"error": "timeout"} count as failures, as does a
// null or undefined reply. Any other reply passes, even one without "to", so callers still have to
// look at the ids.
bool failed(const Value& reply) {
    return reply.isNullish() || (reply.isObject() && reply.has("error"));
}

} // namespace

// Nothing is subscribed or scheduled here; `created` does that with the interval and timer service
// stored here.
MailController::MailController(std::shared_ptr<IServerController> server,
                               std::shared_ptr<IEnvironmentMediator> mediator, const std::shared_ptr<UserData>& player,
                               std::function<void()> saveUser, double intervalMs, TimerService* timers)
    : server_(std::move(server)), mediator_(std::move(mediator)), player_(player), saveUser_(std::move(saveUser)),
      intervalMs_(intervalMs), timers_(timers != nullptr ? timers : &TimerService::shared()) {}

void MailController::created() {
    server_->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, this, &MailController::onServerAnswer);
    timer_ = timers_->timer(this, intervalMs_, 0);
    timer_->onTimer([this] { check(); });
    timer_->start();
}

void MailController::dispose() {
    server_->removeEventListenersOf(this);
    if (timer_) {
        timer_->stop();
    }
    Object::dispose();
}

// Adds the stored ids to `taken_` rather than replacing it. It should run before the first server
// answer is handled, because until then mails taken in an earlier session are not recognised and
// would be put back in the box.
void MailController::keepTakenIn(LocalStore* store) {
    takenStore_ = store;
    if (store != nullptr) {
        std::vector<std::string> ids = idsOf(store->get(TAKEN_KEY));
        if (ids.size() > field::MAX_IDS) {
            log::warn("[MailController] {} taken mails are remembered; the {} after the first {} are forgotten",
                      ids.size(), ids.size() - field::MAX_IDS, field::MAX_IDS);
            ids.resize(field::MAX_IDS);
        }
        for (const std::string& id : ids) {
            taken_.insert(id);
        }
    }
}

// Writes the whole set each time and flushes it at once. Without a store the ids are remembered in
// memory only.
void MailController::storeTaken() {
    if (takenStore_ == nullptr) {
        return;
    }
    Value ids = Value::array();
    for (const std::string& id : taken_) {
        ids.push(id);
    }
    takenStore_->set(TAKEN_KEY, ids);
    takenStore_->flush();
}

// There is one slot for a waiting callback. A second one throws before the server is asked, while
// the timer's calls pass none and so leave a waiting callback in place. Whichever gift answer
// comes first runs it.
void MailController::check(std::function<void()> callback) {
    if (callback) {
        if (checkCallback_) {
            throw std::invalid_argument("Callback already assigned");
        }
        checkCallback_ = std::move(callback);
    }
    server_->checkGifts();
}

void MailController::onServerAnswer(Event& event) {
    const auto* answer = dynamic_cast<const ServerControllerEvent*>(&event);
    if (answer == nullptr || !answer->answers(IServerController::EVENT_SERVER_CHECK_GIFTS)) {
        return;
    }
    // Stays empty when the answer has no data or its text does not parse. The gift box and
    // `taken_` are then left alone, but the waiting callback still runs.
    std::optional<Value> list;
    const Value& data = answer->data();
    if (data.isText()) {
        list = json::parse(*data.text());
        if (!list) {
            log::debug("[MailController] Bad mail data");
        }
    } else if (!data.isNullish()) {
        list = data;
    }
    const auto player = player_.lock();
    if (player && list && list->isArray()) {
        Value fresh = Value::array();
        std::set<std::string, std::less<>> stillListed;
        for (const Value& mail : list->items()) {
            // A mail without an id cannot be matched against `taken_`, so it goes through as
            // fresh.
            const Value& id = mail["mid"];
            if (!id.isNullish() && taken_.count(loose::toText(id)) != 0) {
                stillListed.insert(loose::toText(id));
                continue;
            }
            fresh.push(mail);
        }
        // A taken mail that the server no longer lists will not come back: it need not be remembered.
        if (stillListed.size() != taken_.size()) {
            taken_ = std::move(stillListed);
            storeTaken();
        }
        player->gifts().readExternal(Value::object({{"gifts", fresh}}));
    }
    if (auto callback = std::move(checkCallback_)) {
        // A moved-from function has no specified content, so the slot is emptied explicitly. This
        // comes before the call, so that the callback may itself call `check` with a new callback
        // without meeting the exception.
        checkCallback_ = nullptr;
        callback();
    }
}

void MailController::sendGift(const std::vector<UserData*>& recipients, const std::string& giftType) {
    send({"send", "sending_type", "posting_message", false, "send"}, recipients, giftType);
}

void MailController::sendGiftRequest(const std::vector<UserData*>& recipients, const std::string& giftType) {
    send({"askfor", "asking_type", "life_request", true, "ask_for"}, recipients, giftType);
}

// Splits the recipients into those who use the app and those who do not, and handles each
// non-empty group on its own, with up to two dialogs per call. Null users and users without an id
// are skipped.
void MailController::send(const Send& how, const std::vector<UserData*>& recipients, const std::string& giftType) {
    const std::string objectId = Gift::getOpenGraphObjectId(giftType);
    std::vector<std::string> appIds;
    std::vector<std::string> otherIds;
    for (const UserData* user : recipients) {
        if (user != nullptr && user->id()) {
            (user->isAppUser() ? appIds : otherIds).push_back(*user->id());
        }
    }
    const std::string title = GameServices::translate("send_gift_window", "posting_title");
    const std::string message = GameServices::translate("send_gift_window", how.messageKey);
    for (const bool appUsers : {true, false}) {
        const std::vector<std::string>& group = appUsers ? appIds : otherIds;
        if (group.empty()) {
            continue;
        }
        // Captures by value, because a dialog may answer long after this method has returned.
        auto handler = [this, how, giftType, group, appUsers, appIds, otherIds](const Value& reply) {
            if (failed(reply)) {
                return;
            }
            // For app users the reply's "to" decides who counts as sent; for the others it is the
            // whole group.
            const std::vector<std::string> sent = appUsers ? idsOf(reply["to"]) : group;
            if (how.request) {
                server_->sendRequest(giftType, joined(sent));
            } else {
                server_->sendGift(giftType, joined(sent));
            }
            if (const auto player = player_.lock()) {
                player->markAsGifted(sent);
                player->markAsInvited(sent);
            }
            const IEnvironmentMediator::Text tag = IEnvironmentMediator::requestTagOf(reply);
            // Counts the sent ids that belong to one of the two original lists, so each report
            // covers its own kind of friend. If "to" names 1, 2 and 9, with 1 and 2 app users and
            // 9 not, the reports say "2" and "1".
            const auto among = [&](const std::vector<std::string>& ids) {
                return std::count_if(sent.begin(), sent.end(), [&](const std::string& id) {
                    return std::find(ids.begin(), ids.end(), id) != ids.end();
                });
            };
            if (const auto app = among(appIds); app > 0) {
                mediator_->trackInviteSent(std::to_string(app), tag, how.subtype, giftName(giftType));
            }
            if (const auto others = among(otherIds); others > 0) {
                mediator_->trackInviteSent(std::to_string(others), tag, "invite", how.subtype, giftName(giftType));
            }
        };
        // While this flag is clear no dialog opens: the handler runs at once with a reply that
        // names the whole group, so both ways share the same follow-up. With the flag set, the
        // dialog is shown.
        if (!ApplicationProperties::BYPASS_SOCIAL_INVITE_BOX_ON_MAIL()) {
            Value to = Value::array();
            for (const auto& id : group) {
                to.push(id);
            }
            handler(Value::object({{"to", to}}));
            continue;
        }
        const Value data =
            Value::object({{"action_type", how.actionType}, {"object_id", objectId}, {how.giftField, giftType}});
        mediator_->showInviteBox(title, message, joined(group), Value(), data, SocialCallback(this, handler));
    }
}

void MailController::accept(UserGiftData& mail) {
    if (accepting()) {
        return;
    }
    // `shared_from_this` needs a mail already owned by a shared pointer. Sharing it keeps the mail
    // alive while a dialog is open, even if the box drops it meanwhile.
    acceptMails({std::static_pointer_cast<UserGiftData>(mail.shared_from_this())});
}

void MailController::acceptAll() {
    if (accepting()) {
        return;
    }
    const auto player = player_.lock();
    if (!player) {
        return;
    }
    Mails mails;
    for (UserGiftData* mail : player->gifts().toArray()) {
        mails.push_back(std::static_pointer_cast<UserGiftData>(mail->shared_from_this()));
    }
    acceptMails(mails);
}

// Mails that can be answered with a return gift are grouped by attachment type, one dialog per
// type; the rest are taken straight away. Two resendable mails of one type and one of another thus
// make two dialogs.
void MailController::acceptMails(const Mails& mails) {
    std::map<std::string, Mails> groups;
    Mails atOnce;
    for (const auto& mail : mails) {
        if (taken_.count(mail->id()) != 0) {
            continue;
        }
        if (mail->isResendable()) {
            groups[*mail->attachmentType()].push_back(mail);
        } else {
            atOnce.push_back(mail);
        }
    }
    if (!atOnce.empty()) {
        take(atOnce);
    }
    const std::string title = GameServices::translate("send_gift_window", "posting_title");
    const std::string message = GameServices::translate("send_gift_window", "posting_message");
    for (const auto& [type, group] : groups) {
        std::vector<std::string> senders;
        for (const auto& mail : group) {
            senders.push_back(mail->senderId());
        }
        if (senders.empty()) {
            throw std::logic_error("Empty recipient list");
        }
        // Must be set before `answered` is built into a dialog or called directly below, since the
        // handler looks its mails up here and does nothing if it finds none.
        accepting_[type] = group;
        auto answered = [this, type = type](const Value& reply) {
            const auto found = accepting_.find(type);
            if (found == accepting_.end()) {
                return;
            }
            // Copied before the erase, which destroys the stored list. Erasing first also makes a
            // second reply for the same type find nothing and return.
            const Mails mails = found->second;
            accepting_.erase(found);
            // The return gift went out only when the dialog sent it.
            if (!failed(reply)) {
                if (const auto to = idsOf(reply["to"]); !to.empty()) {
                    server_->sendGift(type, joined(to));
                }
            }
            // Runs on a failed reply too: declining the return gift does not cost the player the
            // mails received.
            take(mails);
        };
        if (!ApplicationProperties::BYPASS_SOCIAL_INVITE_BOX_ON_MAIL()) {
            Value to = Value::array();
            for (const auto& id : senders) {
                to.push(id);
            }
            answered(Value::object({{"to", to}}));
            continue;
        }
        const Value data = Value::object({{"action_type", "send"}, {"object_id", Gift::getOpenGraphObjectId(type)}});
        mediator_->showInviteBox(title, message, joined(senders), Value(), data, SocialCallback(this, answered));
    }
}

void MailController::take(const Mails& mails) {
    const auto player = player_.lock();
    std::vector<std::string> ids;
    std::vector<UserGiftData*> inBox;
    for (const auto& mail : mails) {
        // The insert reports whether the id is new, so a mail already taken, or listed twice in
        // one call, is credited once.
        if (taken_.insert(mail->id()).second) {
            ids.push_back(mail->id());
            inBox.push_back(mail.get());
        }
    }
    if (ids.empty() || !player) {
        return;
    }
    // Remembered before the credit, so that a take that fails or never ends cannot credit the mail again.
    storeTaken();
    server_->takeGiftsById(ids);
    // The raw pointers in `inBox` stay valid after the removal because `mails` still shares
    // ownership, and the loop below reads them.
    player->gifts().removeGifts(inBox);
    for (const UserGiftData* mail : inBox) {
        // A request only asks for a gift, so it is removed from the box but brings no credit.
        if (!mail->isRequest()) {
            credit(*mail, *player);
        }
    }
    // Comes last so that the save includes all the credits.
    if (saveUser_) {
        saveUser_();
    }
}

// Money, lives and a booster are credited independently, so one mail may bring several. Money of a
// type the player has no entry for is passed over.
void MailController::credit(const UserGiftData& mail, UserData& player) {
    // The mail checked its amounts as it was read; the sums stop at their ceilings rather than wrap.
    if (const auto& money = mail.attachedMoney()) {
        if (MoneyData* held = player.getMoneyDataByType(money->type())) {
            held->setValue(loose::addAmount(held->value(), money->value()));
        }
    }
    if (mail.attachedLives() > 0) {
        player.setLives(loose::addAmount(player.lives(), mail.attachedLives(), UserData::maximumLives()));
    }
    if (const auto& booster = mail.attachedBooster()) {
        // Checked before the lookup below, so no stock is requested for an unknown ident. The
        // return skips only the booster, as money and lives are already credited; any further kind
        // of credit belongs above this block.
        if (!UserBoosterCollection::inCatalogue(booster->ident(), &player)) {
            log::warn("[MailController] booster '{}' is not in the catalogue; not credited", booster->ident());
            return;
        }
        // The stock's own limit applies as it is set.
        UserBoosterData& stock = player.boosters().getBoosterByIdent(booster->ident());
        stock.setNum(loose::addAmount(stock.num(), booster->num()));
    }
}

} // namespace tovik
