/*
 * Keeps one user's state in a tree of parts and moves it to and from one flat JSON object. A read
 * hands the same input to each part, then applies the user's own keys and ends with a single
 * bubbling "change". Writing puts the user's own keys and those of four parts side by side in one
 * object. The other methods work out answers from this state, such as the sale offer and the
 * ranking of friends, or take friends off the lists. `created` has to run first, since it makes
 * the parts that the reads, writes and most getters dereference.
 */
#include "model/user/UserData.h"

#include <algorithm>

#include "model/boosters/UserBoosterCollection.h"
#include "model/levels/UserLevelCollection.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/promo/UserCrossPromoCollection.h"
#include "model/promo/UserPromoCollection.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/tree/DataEvents.h"
#include "model/user/MoneyData.h"
#include "model/user/UserProfile.h"
#include "model/user/UserSettings.h"
#include "model/utils/BinaryHeap.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

// Looked up through the world at each call and not kept here; null both when there is no world and
// when the world has no player.
UserData* UserData::current() {
    const WorldData* world = GameServices::world();
    return world != nullptr ? world->god() : nullptr;
}

void UserData::created() {
    DataValueObjectContainer::created();
    // Before the parts are added, so that those that want to know their user are linked as they arrive.
    addEventListener(DataBaseEvent::ADDED, this, &UserData::onLinkEvent, 1000);
    addEventListener(DataBaseEvent::REMOVED, this, &UserData::onLinkEvent, 1000);
    cash_ = make<MoneyData>(MoneyData::TYPE_DIAMONDS, 0);
    coin_ = make<MoneyData>(MoneyData::TYPE_COIN, 0);
    levels_ = make<UserLevelCollection>();
    boosters_ = make<UserBoosterCollection>();
    promos_ = make<UserPromoCollection>();
    gifts_ = make<UserGiftsCollection>();
    crossPromo_ = make<UserCrossPromoCollection>();
    profile_ = make<UserProfile>();
    settings_ = make<UserSettings>();
    addChild(cash_);
    addChild(coin_);
    addChild(levels_);
    addChild(boosters_);
    addChild(promos_);
    addChild(gifts_);
    addChild(crossPromo_);
    addChild(profile_);
    addChild(settings_);
}

// The target is the node that was added or removed, and nodes that are no `IUserDataAsset` are
// passed over. The user itself is none, so its own arrival in a world changes nothing here. On
// removal the link is set to null, so that a detached node does not keep pointing at this user.
void UserData::onLinkEvent(Event& event) {
    if (auto* asset = dynamic_cast<IUserDataAsset*>(event.target())) {
        asset->setUser(event.type() == DataBaseEvent::ADDED ? this : nullptr);
    }
}

MoneyData* UserData::getMoneyDataByType(std::string_view type) const {
    if (type == MoneyData::TYPE_DIAMONDS) {
        return cash_.get();
    }
    if (type == MoneyData::TYPE_COIN) {
        return coin_.get();
    }
    return nullptr;
}

std::int32_t UserData::stars() const {
    return levels_->starsNum();
}

void UserData::setLives(std::int32_t lives) {
    readExternal(Value::object({{"lives", lives}}));
}

// Does not look for duplicates: a kind passed twice is listed twice.
void UserData::addFamiliarObstacle(std::string kind) {
    familiarObstacles_.push(Value(std::move(kind)));
}

// This getter and those after it that return references hand out the profile's own fields, so what
// a caller holds changes with the next read of the profile.
const std::optional<std::string>& UserData::id() const {
    return profile_->id();
}
bool UserData::isMan() const {
    return profile_->isMan();
}
const UserData::Ids& UserData::friendsIDs() const {
    return profile_->friendsIDs();
}
const UserData::Ids& UserData::appFriendsIDs() const {
    return profile_->appFriendsIDs();
}
const UserData::Ids& UserData::nonAppFriendsIDs() const {
    return profile_->nonAppFriendsIDs();
}
const std::string& UserData::firstName() const {
    return profile_->firstName();
}
const std::string& UserData::lastName() const {
    return profile_->lastName();
}
const std::optional<std::string>& UserData::icon() const {
    return profile_->iconURL();
}
bool UserData::isAppUser() const {
    return profile_->isAppUser();
}
const std::string& UserData::currency() const {
    return profile_->currency();
}
bool UserData::hasCurrency() const {
    // Both tests are needed. The profile's code is "USD" before anything has been read, so a code
    // alone does not show that a currency was given.
    return !profile_->currencyObject().isUndefined() && !profile_->currency().empty();
}
const Value& UserData::payment_mobile_pricepoints() const {
    return profile_->payment_mobile_pricepoints();
}
const std::optional<std::string>& UserData::link() const {
    return profile_->link();
}

std::string UserData::name() const {
    if (!profile_->name().empty()) {
        return profile_->name();
    }
    // The space is added even when a name is empty, so the result is never an empty text.
    return profile_->firstName() + " " + profile_->lastName();
}

Value UserData::currencyObject() const {
    const Value& currency = profile_->currencyObject();
    // Returned by value because the fallback object is built on the spot and could not be handed
    // out by reference.
    return currency.isUndefined() ? Value::object({{"usd_exchange", 1}}) : currency;
}

bool UserData::isVirtual() const {
    const auto& userId = id();
    // An id of "7" is virtual; "12", an empty id and a missing id are not.
    return userId && !userId->empty() && userId->size() < 2;
}

bool UserData::hasSalePack() const {
    // A purchase stores the id of the sale, which closes the offer even inside the sale window.
    // Another stored id, such as the initial 0, leaves it open.
    if (!GameServices::needSalePack() || lastPurchasedSalePack_ == CURRENT_SALE_ID) {
        return false;
    }
    const double now = GameServices::serverTime();
    return now >= SALE_START && now <= SALE_END && levels_->amount() >= SALE_MIN_LEVELS;
}

void UserData::setHasSalePack(bool open) {
    lastPurchasedSalePack_ = open ? 0 : CURRENT_SALE_ID;
}

double UserData::saleTimeout() const {
    // Both times are in milliseconds: one hour before the end gives 3600000 / 1000 = 3600.
    return (SALE_END - GameServices::serverTime()) / 1000;
}

void UserData::markAsGifted(const std::vector<std::string>& ids) {
    markFriends(nonGiftedFriendsIDs_, ids, UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST);
}

void UserData::markAsInvited(const std::vector<std::string>& ids) {
    // The profile is not const here, so this picks the overload that returns its own list for
    // changing, and the ids vanish from the profile itself.
    markFriends(profile_->nonAppFriendsIDs(), ids, UserDataEvent::REMOVE_FROM_NON_INVITED_LIST);
}

void UserData::markFriends(Ids& list, const std::vector<std::string>& ids, const char* eventType) {
    log::debug("UserData: marking friends {} ({})", fmt::join(ids, ", "), eventType);
    if (!list) {
        return; // not received yet: nothing to take off
    }
    // `ids` must be a different vector from `list`, because erasing shifts the elements that this
    // loop would be walking over. An id that is not on the list is skipped, so an id given twice
    // but listed once raises one event.
    for (const std::string& friendId : ids) {
        const auto found = std::find(list->begin(), list->end(), friendId);
        if (found == list->end()) {
            continue;
        }
        // Erased before the event, so that a listener already finds the friend gone. The id goes
        // even when no world is set or the world does not know the friend; then just the event is
        // left out.
        list->erase(found);
        if (UserData* friendUser = world_ != nullptr ? world_->getUserById(friendId) : nullptr) {
            friendUser->dispatchUserEvent(eventType);
        }
    }
}

void UserData::dispatchUserEvent(std::string_view type) {
    if (type != UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST && type != UserDataEvent::REMOVE_FROM_NON_INVITED_LIST) {
        return;
    }
    UserDataEvent event{std::string(type)};
    dispatchEvent(event);
}

// Long absence counts most, and a fairly new account counts when the friend has been around
// lately. A friend last seen 20 days ago gets 3, and one last seen 5 days ago gets 2. One seen
// yesterday gets 1 with an account 10 days old, and 0 with one 30 days old.
int UserData::relevanceOf(const UserData& friendUser, double now) const {
    constexpr double day = 86400000;
    const auto& appFriends = appFriendsIDs();
    const auto& friendId = friendUser.id();
    // Has to come before the time tests. A friend who has never played keeps a last login of 0,
    // which would count as an absence since 1970 and give the top rank of 3.
    if (!appFriends || !friendId || std::find(appFriends->begin(), appFriends->end(), *friendId) == appFriends->end()) {
        return 0;
    }
    const double absence = now - friendUser.lastLoginTime();
    const double age = now - friendUser.dateCreated();
    if (absence > 14 * day) {
        return 3;
    }
    if (absence < 14 * day && absence > 3 * day) {
        return 2;
    }
    if (age < 14 * day && age > 3 * day) {
        return 1;
    }
    return 0;
}

std::vector<UserData*> UserData::getFriendsByRelevance(std::int32_t limit) const {
    struct Candidate {
        UserData* user;
        int relevance;
        bool operator==(const Candidate& other) const { return user == other.user; }
    };
    std::vector<UserData*> result;
    if (world_ == nullptr || limit <= 0) {
        return result;
    }
    // Read once, so that all candidates are ranked against the same moment.
    const double now = GameServices::serverTime();
    std::vector<UserData*> candidates;
    auto addCandidates = [&](const Ids& ids) {
        if (!ids) {
            return;
        }
        for (const std::string& friendId : *ids) {
            UserData* friendUser = world_->getUserById(friendId);
            // Ids that the world does not know are dropped. The search keeps a friend who stands
            // on both lists from appearing twice in the result.
            if (friendUser != nullptr &&
                std::find(candidates.begin(), candidates.end(), friendUser) == candidates.end()) {
                candidates.push_back(friendUser);
            }
        }
    };
    addCandidates(nonGiftedFriendsIDs_);
    if (ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        addCandidates(nonAppFriendsIDs());
    }
    BinaryHeap<Candidate> heap(
        [](const Candidate& a, const Candidate& b) { return static_cast<double>(b.relevance - a.relevance); });
    for (UserData* candidate : candidates) {
        heap.addElement({candidate, relevanceOf(*candidate, now)});
    }
    while (static_cast<std::int32_t>(result.size()) < limit) {
        const auto top = heap.shift();
        // Fewer candidates than `limit` simply give a shorter result.
        if (!top) {
            break;
        }
        result.push_back(top->user);
    }
    return result;
}

void UserData::deserialize(const Value& input) {
    profile_->readExternal(input);
    levels_->readExternal(input);
    boosters_->readExternal(input);
    promos_->readExternal(input);
    gifts_->readExternal(input);
    settings_->readExternal(input);
    crossPromo_->readExternal(input);
    readOwnKeys(input);
    // Raised last, so that its listeners see the parts and the user's own keys already updated.
    DataBaseEvent changed(DataBaseEvent::CHANGE, true);
    dispatchEvent(changed);
}

void UserData::readOwnKeys(const Value& input) {
    std::int32_t amount = 0;
    if (field::readAmount(input, "cash", amount, "UserData")) {
        // A changed amount raises its money event in the middle of the read, while the coins,
        // lives and later keys still hold their old values. Code that needs the whole new state
        // has to wait for "change".
        cash_->setValue(amount);
    }
    if (field::readAmount(input, "coin", amount, "UserData")) {
        coin_->setValue(amount);
    }
    field::readAmount(input, "lives", lives_, "UserData", MAXIMUM_LIVES);
    field::readNumber(input, "lastLifeTimer", lastLifeTimer_);
    field::readBool(input, "hasOpenedLevel", hasOpenedLevel_);
    field::readNumber(input, "lastShowInviteWindowTimer", lastShowInviteWindowTimer_);
    if (const Value* salePack = field::find(input, "lastPurchasedSalePack")) {
        lastPurchasedSalePack_ = field::leadingIntOf(*salePack);
    }
    field::readNumber(input, "lastLoginTime", lastLoginTime_);
    field::readNumber(input, "dateCreated", dateCreated_);
    field::readBool(input, "_isCommunityLiked", isCommunityLiked_);
    // The field starts with all bits set, so until this key arrives each one-time window counts as
    // shown. A value of 5 = 1 + 4 then means that the toads and invite windows were shown and the
    // lives window was not.
    field::readUint(input, "windowsConfig", windowsConfig_);
    field::readIdList(input, "nonGiftedFriends", nonGiftedFriendsIDs_, "UserData");
    field::readBool(input, "hasStarterPack", hasStarterPack_);
    field::readList(input, "familiarObstacles", familiarObstacles_, "UserData");
    field::readList(input, "familiarLocations", familiarLocations_, "UserData");
}

void UserData::serialize(Value& output) const {
    output["cash"] = cash_->value();
    output["coin"] = coin_->value();
    output["lives"] = lives_;
    output["lastLifeTimer"] = lastLifeTimer_;
    output["hasOpenedLevel"] = hasOpenedLevel_;
    output["lastShowInviteWindowTimer"] = lastShowInviteWindowTimer_;
    output["_isCommunityLiked"] = isCommunityLiked_;
    output["windowsConfig"] = windowsConfig_;
    output["hasStarterPack"] = hasStarterPack_;
    output["familiarObstacles"] = familiarObstacles_;
    output["familiarLocations"] = familiarLocations_;
    output["lastPurchasedSalePack"] = lastPurchasedSalePack_;
    const DeviceReport device = GameServices::deviceReport();
    output["avHardwareDisable"] = device.avHardwareDisable;
    output["cpuArchitecture"] = device.cpuArchitecture;
    output["hasStreamingAudio"] = device.hasStreamingAudio;
    output["manufacturer"] = device.manufacturer;
    output["maxLevelIDC"] = device.maxLevelIDC;
    output["os"] = device.os;
    output["playerType"] = device.playerType;
    output["screenResolutionX"] = device.screenResolutionX;
    output["screenResolutionY"] = device.screenResolutionY;
    output["supports32BitProcesses"] = device.supports32BitProcesses;
    output["supports64BitProcesses"] = device.supports64BitProcesses;
    output["version"] = device.version;
    const auto& clientVersion = ApplicationProperties::CLIENT_VERSION;
    // Without a client version the key is still written, as null.
    output["CLIENT_VERSION"] = clientVersion ? Value(*clientVersion) : Value(nullptr);
    // The parts write into the same level as the keys above, so a new key must not clash with one
    // used by the user or another part. The profile must stay out of this list, because its
    // `writeExternal` throws.
    levels_->writeExternal(output);
    boosters_->writeExternal(output);
    promos_->writeExternal(output);
    settings_->writeExternal(output);
}

} // namespace tovik
