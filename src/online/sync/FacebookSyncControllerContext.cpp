/*
 * Links the social synchronisation to the running game: requests go out through the game server's
 * client, and the gathered result is merged into the world and then saved. The state post hands
 * its callbacks straight to the client, while the two friend queries pass through `await`, which
 * listens for the event carrying their ident. `waiters_` holds a key object for each answer still
 * awaited. A merge adds the friends first and updates the player after them, and one that throws
 * is not saved from here.
 */
#include "online/sync/FacebookSyncControllerContext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "online/sync/FacebookSyncData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/core/OwnerLink.h"
#include "platform/motion/TimerService.h"
#include "shell/server/IServerController.h"
#include "shell/server/ServerControllerEvent.h"

namespace tovik {

/// Owns the subscription to the server client's answers for one request.
class FacebookSyncControllerContext::Waiter final : public Object {};

namespace {

std::string idOf(const Value& record) {
    return record["id"].isNullish() ? std::string() : loose::toText(record["id"]);
}

// The social profile is read after the server's state, so it is applied last where both carry a
// field. A null `serverState` leaves the profile alone to fill the record.
void addFriend(WorldData& world, const std::string& id, const Value& social, const Value* serverState) {
    UserData* user = world.getUserById(id);
    if (user == nullptr) {
        // The id is read before the record is added, since the world files a user under the id it
        // has at that moment.
        auto made = make<UserData>(false);
        made->readExternal(Value::object({{"id", id}}));
        world.addChild(made);
        user = made.get();
    }
    if (serverState != nullptr) {
        user->readExternal(*serverState);
    }
    user->readExternal(social);
}

/// The server's state of the player with its level entries never below the device's own best: an answer that is
/// older or poorer than the state just posted must not take a pass away, nor the levels that it opened.
Value keepBest(UserData& god, const Value& serverState) {
    Value merged = serverState;
    const Value& levels = serverState["levels"];
    if (!levels.isArray()) {
        return merged;
    }
    // Entries that are not objects, carry no ident or name a level without a device record pass
    // through unchanged. `god` is only read here; the caller applies the result.
    Value entries = Value::array();
    for (const Value& entry : levels.items()) {
        UserLevelData* record = entry.isObject() && !entry["ident"].isNullish()
                                    ? god.levels().getLevelByIdent(loose::toText(entry["ident"]))
                                    : nullptr;
        if (record == nullptr) {
            entries.push(entry);
            continue;
        }
        Value best = entry;
        const double points = loose::toNumber(entry["points"]);
        const double stars = loose::toNumber(entry["starsNum"]);
        // Points and stars are compared apart, so the result may mix both sides: 300 points and 2
        // stars on the device against an entry of 500 points and 1 star give 500 and 2. A value
        // that is not finite counts as 0, so an infinite one cannot win.
        best["points"] = std::max<double>(record->points(), std::isfinite(points) ? points : 0);
        best["starsNum"] = std::max<double>(record->starsNum(), std::isfinite(stars) ? stars : 0);
        // The attempts since the last pass belong to whichever side holds the better pass.
        if (std::isfinite(stars) && stars > record->starsNum()) {
            // With 3 stars from the server against 2 on the device, the server's pass is the
            // better one, and an entry without a count starts at 0.
            if (!entry.has("attempts")) {
                best["attempts"] = 0;
            }
        } else {
            // A tie lands here too: at 2 stars each, the device's count stands even if the
            // server's points are higher.
            best["attempts"] = record->attempts();
        }
        entries.push(std::move(best));
    }
    merged["levels"] = std::move(entries);
    return merged;
}

/// A part of the synchronisation that must be a list, cut to the most records that the game takes of friends.
Value listOf(const std::optional<Value>& part, const char* name) {
    if (!part || !part->isArray()) {
        throw std::runtime_error(std::string("The synchronisation's ") + name + " is not a list");
    }
    if (part->size() <= field::MAX_IDS) {
        return *part;
    }
    log::warn("The synchronisation's {} holds {} records; the {} after the first {} are dropped", name, part->size(),
              part->size() - field::MAX_IDS, field::MAX_IDS);
    Value cut = Value::array();
    cut.items().assign(part->items().begin(), part->items().begin() + static_cast<std::ptrdiff_t>(field::MAX_IDS));
    return cut;
}

} // namespace

// A null `timers` falls back to the shared service. The pointer is not owned, so a service passed
// in must outlive this object, whose destructor may still use it.
FacebookSyncControllerContext::FacebookSyncControllerContext(std::shared_ptr<IServerController> server,
                                                             std::function<void()> saveUser,
                                                             std::function<void(const std::string&)> setGender,
                                                             TimerService* timers)
    : server_(std::move(server)), saveUser_(std::move(saveUser)), setGender_(std::move(setGender)),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {}

// The server client is shared and may live longer than this object, while each pending listener
// has captured `this`; removing them keeps a late answer from reaching a destroyed context.
FacebookSyncControllerContext::~FacebookSyncControllerContext() {
    for (const auto& waiter : waiters_) {
        server_->removeEventListenersOf(waiter.get());
        timers_->stopOwnedBy(waiter.get());
    }
}

bool FacebookSyncControllerContext::hasWiFi() const {
    return server_->hasWiFi();
}

bool FacebookSyncControllerContext::hasGod() const {
    const WorldData* world = GameServices::world();
    return world != nullptr && world->god() != nullptr;
}

void FacebookSyncControllerContext::setSERVER_TOKEN(const std::optional<std::string>& token) {
    ApplicationProperties::LOCAL_TOKEN = token;
}

std::string FacebookSyncControllerContext::BASE_SERVER_URL() const {
    return ApplicationProperties::BASE_SERVER_URL;
}

std::uint32_t FacebookSyncControllerContext::ENVIRONMENT_CONFIG() const {
    return ApplicationProperties::ENVIRONMENT_CONFIG;
}

void FacebookSyncControllerContext::setLOCALE_GENDER(const std::string& gender) {
    // Calling an empty `std::function` throws, and the constructor's default for this one is
    // empty.
    if (setGender_) {
        setGender_(gender);
    }
}

void FacebookSyncControllerContext::merge(WorldData& world, const FacebookSyncData& data) {
    UserData* god = world.god();
    if (god == nullptr || !data.godSocialState || !data.godSocialState->isObject() || !data.godServerState) {
        throw std::runtime_error("The synchronisation has no player record or no player profile");
    }
    // All four lists are checked before the first friend is added, so a missing part, or one that
    // is no list, throws while the world is still unchanged.
    const Value serverStates = listOf(data.appFriendsServerState, "appFriendsServerState");
    const Value appFriends = listOf(data.appFriendsSocialState, "appFriendsSocialState");
    const Value invitable = listOf(data.invitableFriendsSocialState, "invitableFriendsSocialState");
    const Value gifted = listOf(data.giftedFriendsId, "giftedFriendsId");

    // The map points into `serverStates`, which has to stay alive and unchanged until `take` has
    // run. For a repeated id the last state wins; states without an id gather under the empty
    // text, which `take` never looks up.
    std::map<std::string, const Value*> statesById;
    for (const Value& state : serverStates.items()) {
        if (state.isObject()) {
            statesById[idOf(state)] = &state;
        }
    }
    const std::string ownId = idOf(*data.godSocialState);
    std::set<std::string> giftedIds;
    for (const Value& id : gifted.items()) {
        if (!id.isNullish()) {
            giftedIds.insert(loose::toText(id));
        }
    }
    Value appIds = Value::array();
    Value nonAppIds = Value::array();
    Value nonGiftedIds = Value::array();
    // Adds the friends and fills the id lists on the way. With app friends 5 and 7, invitable
    // friend 9, and 7 already gifted, `appIds` gets 5 and 7, `nonAppIds` 9, and `nonGiftedIds` 5
    // and 9. Records without an id are skipped, and so is the player's own.
    const auto take = [&](const Value& list, bool playing) {
        for (const Value& record : list.items()) {
            const std::string id = idOf(record);
            if (!record.isObject() || id.empty() || id == ownId) {
                continue;
            }
            const auto state = playing ? statesById.find(id) : statesById.end();
            addFriend(world, id, record, state != statesById.end() ? state->second : nullptr);
            (playing ? appIds : nonAppIds).push(id);
            if (giftedIds.count(id) == 0) {
                nonGiftedIds.push(id);
            }
        }
    };
    take(appFriends, true);
    take(invitable, false);

    // `keepBest` compares with the device's level records, so it has to finish before the server's
    // state is read over them. The social profile follows, as for friends, and the rebuilt id
    // lists come last.
    god->readExternal(keepBest(*god, *data.godServerState));
    god->readExternal(*data.godSocialState);
    god->readExternal(
        Value::object({{"appFriends", appIds}, {"nonAppFriends", nonAppIds}, {"nonGiftedFriends", nonGiftedIds}}));
    // The world files a user under the id it carries when added.
    if (auto held = world.removeChild(god)) {
        world.addChild(held);
    }
}

void FacebookSyncControllerContext::complete(const FacebookSyncData& data) {
    WorldData* world = GameServices::world();
    if (world == nullptr) {
        throw std::runtime_error("The synchronisation has no world to merge into");
    }
    merge(*world, data);
    if (saveUser_) {
        saveUser_();
    }
}

void FacebookSyncControllerContext::facebookSync(const Object* owner, Reply complete, Failure error) {
    const WorldData* world = GameServices::world();
    Value state = Value::object();
    if (world != nullptr && world->god() != nullptr) {
        world->god()->writeExternal(state);
    }
    server_->facebookSync(state, owner, std::move(complete), std::move(error));
}

void FacebookSyncControllerContext::await(const std::string& ident, const Object* owner,
                                          std::function<void(const Value*)> answer) {
    // The waiter is this one listener's identity: removing by its address leaves the listeners of
    // other requests in place, even those of the same owner. The set keeps it alive, so the
    // address stays valid.
    auto waiter = make<Waiter>();
    waiters_.insert(waiter);
    OwnerLink link(owner, "a synchronisation listener");
    Waiter* key = waiter.get();
    server_->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, key,
                              [this, key, ident, link, answer = std::move(answer)](Event& event) {
                                  const auto* reply = dynamic_cast<const ServerControllerEvent*>(&event);
                                  if (reply == nullptr) {
                                      return;
                                  }
                                  const bool answered = reply->answers(ident);
                                  // Only this request's own failure counts, not a mail check's.
                                  const bool failed = reply->failedIdent() && *reply->failedIdent() == ident;
                                  if (!answered && !failed) {
                                      return;
                                  }
                                  const Value data = answered ? reply->data() : Value(nullptr);
                                  // The listener and its waiter go before the answer is handed on,
                                  // so an answer that starts another request is not called twice
                                  // for this one. They go even when the owner is gone; only the
                                  // call is dropped then.
                                  server_->removeEventListenersOf(key);
                                  for (auto it = waiters_.begin(); it != waiters_.end(); ++it) {
                                      if (it->get() == key) {
                                          waiters_.erase(it);
                                          break;
                                      }
                                  }
                                  if (link.alive()) {
                                      answer(answered ? &data : nullptr);
                                  }
                              });
}

void FacebookSyncControllerContext::loadFriendsInfo(const std::vector<std::string>& ids, const Object* owner,
                                                    StatesListener listener) {
    const std::optional<std::string> ident = server_->loadFriendsInfo(ids);
    // Without an ident there is no answer to wait for. The listener gets an empty list through a
    // timer of 0, because it must not run inside this call; a failed request gives null instead.
    if (!ident) {
        timers_->setTimeout(owner, 0, [listener = std::move(listener)] { listener(Value::array()); });
        return;
    }
    await(*ident, owner,
          [listener = std::move(listener)](const Value* data) { listener(data != nullptr ? *data : Value(nullptr)); });
}

void FacebookSyncControllerContext::getGiftedFriends(const Object* owner, GiftedListener listener) {
    const std::string ident = server_->getGiftsFriends();
    await(ident, owner, [listener = std::move(listener)](const Value* data) {
        // A failed request and an answer that is not text both give none, so the listener cannot
        // tell them apart.
        listener(data != nullptr && data->isText() ? std::optional<std::string>(*data->text()) : std::nullopt);
    });
}

} // namespace tovik
