#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class MoneyData;
class UserBoosterCollection;
class UserCrossPromoCollection;
class UserGiftsCollection;
class UserLevelCollection;
class UserProfile;
class UserPromoCollection;
class UserSettings;

/// One user of the game: the player (the world's `god`) or a friend. It holds the user's diamonds and coins, lives,
/// level progress, booster stock, promotions, mails, settings, profile and friend lists, and reads and writes the
/// user-state object: the flat JSON object in which the player's state is saved and in which the game server sends
/// states and partial updates. The keys of the user and of all its parts share that one level.
///
/// Every change to a user's state is a `readExternal` with just the keys to change, and every read ends with a
/// bubbling "change" on the user. Money set on its record, a level's pass and loss, the community and sale-pack
/// setters, new obstacle kinds and the marking of friends change the state without it.
///
/// The user-state object, one flat JSON object:
/// - read and written: "cash", "coin", "lives" (at most 5 when read), "lastLifeTimer", "hasOpenedLevel",
///   "lastShowInviteWindowTimer", "_isCommunityLiked", "windowsConfig", "hasStarterPack", "familiarObstacles",
///   "familiarLocations", "lastPurchasedSalePack" (the leading integer of its text), and the parts' "levels",
///   "boosters", "promo_items" and "settings";
/// - read only: "lastLoginTime", "dateCreated", "nonGiftedFriends", the mail box's "gifts", "cross_promo_config"
///   and the profile's keys ("id", "gender", "firstName", "lastName", "name", "icon", "friends", "appFriends",
///   "nonAppFriends", "installed", "payment_mobile_pricepoints", "link", "currency");
/// - written only, for information: the device report's keys and "CLIENT_VERSION".
class UserData final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    using Ids = std::optional<std::vector<std::string>>;

    static constexpr std::int32_t MAXIMUM_LIVES = 5;
    static constexpr std::int32_t CURRENT_SALE_ID = 1;
    /// The sale window, in milliseconds since 1970: 2015-02-14 08:00 to 2015-02-16 08:00 UTC, both ends included.
    static constexpr double SALE_START = 1423900800000.0;
    static constexpr double SALE_END = 1424073600000.0;
    /// Open levels that the sale pack asks for.
    static constexpr std::int32_t SALE_MIN_LEVELS = 4;
    /// The bits of `windowsConfig`: the one-time windows already shown.
    static constexpr std::uint32_t WINDOW_SEND_TOADS = 1;
    static constexpr std::uint32_t WINDOW_SEND_LIVES = 2;
    static constexpr std::uint32_t WINDOW_INVITE = 4;

    explicit UserData(bool isGod) : isGod_(isGod) {}

    /// The player of the running game, or none.
    [[nodiscard]] static UserData* current();

    [[nodiscard]] bool isGod() const { return isGod_; }
    [[nodiscard]] UserLevelCollection& levels() const { return *levels_; }
    [[nodiscard]] UserBoosterCollection& boosters() const { return *boosters_; }
    [[nodiscard]] UserPromoCollection& promos() const { return *promos_; }
    [[nodiscard]] UserGiftsCollection& gifts() const { return *gifts_; }
    [[nodiscard]] UserCrossPromoCollection& crossPromo() const { return *crossPromo_; }
    [[nodiscard]] UserSettings& settings() const { return *settings_; }
    [[nodiscard]] const UserProfile& profile() const { return *profile_; }
    /// The diamonds for "cash", the coins for "coin", none for anything else.
    [[nodiscard]] MoneyData* getMoneyDataByType(std::string_view type) const;

    /// Stars over the open levels.
    [[nodiscard]] std::int32_t stars() const;
    [[nodiscard]] std::int32_t lives() const { return lives_; }
    /// A read of "lives", so the cap applies and "change" is raised.
    void setLives(std::int32_t lives);
    [[nodiscard]] static constexpr std::int32_t maximumLives() { return MAXIMUM_LIVES; }
    /// Server time at which the wait for the next life began; 0 when no wait runs.
    [[nodiscard]] double lastLifeTimer() const { return lastLifeTimer_; }
    /// A level was started and not finished; a life is taken for it at the next start.
    [[nodiscard]] bool hasOpenedLevel() const { return hasOpenedLevel_; }
    [[nodiscard]] double lastShowInviteWindowTimer() const { return lastShowInviteWindowTimer_; }
    [[nodiscard]] double lastLoginTime() const { return lastLoginTime_; }
    [[nodiscard]] double dateCreated() const { return dateCreated_; }
    /// The one-time windows already shown, by the `WINDOW_` bits.
    [[nodiscard]] std::uint32_t windowsConfig() const { return windowsConfig_; }
    [[nodiscard]] bool hasStarterPack() const { return hasStarterPack_; }
    [[nodiscard]] std::int32_t lastPurchasedSalePack() const { return lastPurchasedSalePack_; }
    /// Obstacle kinds already met, as a list of texts.
    [[nodiscard]] const Value& familiarObstacles() const { return familiarObstacles_; }
    /// Appends a newly met obstacle kind; raises nothing.
    void addFamiliarObstacle(std::string kind);
    [[nodiscard]] const Value& familiarLocations() const { return familiarLocations_; }
    /// Friends who have not been sent a gift yet; none until received.
    [[nodiscard]] const Ids& nonGiftedFriendsIDs() const { return nonGiftedFriendsIDs_; }
    [[nodiscard]] bool isCommunityLiked() const { return isCommunityLiked_; }
    /// Changes the flag only: raises nothing and saves nothing.
    void setIsCommunityLiked(bool liked) { isCommunityLiked_ = liked; }

    [[nodiscard]] const std::optional<std::string>& id() const;
    [[nodiscard]] bool isMan() const;
    [[nodiscard]] const Ids& friendsIDs() const;
    [[nodiscard]] const Ids& appFriendsIDs() const;
    [[nodiscard]] const Ids& nonAppFriendsIDs() const;
    [[nodiscard]] const std::string& firstName() const;
    [[nodiscard]] const std::string& lastName() const;
    /// The display name, else the first and last names.
    [[nodiscard]] std::string name() const;
    /// The avatar's address.
    [[nodiscard]] const std::optional<std::string>& icon() const;
    [[nodiscard]] bool isAppUser() const;
    [[nodiscard]] const std::string& currency() const;
    /// Whether the social profile gave a currency with a code; without one the prices are in dollars, unlabelled.
    [[nodiscard]] bool hasCurrency() const;
    /// The profile's currency object, or {"usd_exchange": 1} when it has none.
    [[nodiscard]] Value currencyObject() const;
    [[nodiscard]] const Value& payment_mobile_pricepoints() const;
    [[nodiscard]] const std::optional<std::string>& link() const;
    /// A user whose id is shorter than two characters: the built-in friend. Its gifts are not sent back.
    [[nodiscard]] bool isVirtual() const;

    /// Whether the sale pack may be offered now.
    [[nodiscard]] bool hasSalePack() const;
    /// Marks the current sale as bought (false) or open again (true); raises nothing.
    void setHasSalePack(bool open);
    /// Seconds to the end of the sale window; negative once it is over.
    [[nodiscard]] double saleTimeout() const;

    /// Takes the friends off the list of friends not yet gifted and tells each friend's user.
    void markAsGifted(const std::vector<std::string>& ids);
    /// Takes the friends off the list of friends who do not play and tells each friend's user.
    void markAsInvited(const std::vector<std::string>& ids);
    /// Raises one of the two friend-list events of `UserDataEvent` on this user; any other type is ignored.
    void dispatchUserEvent(std::string_view type);
    /// The friends worth a gift first: those not yet gifted (and, with the custom invitation, those who do not play),
    /// most relevant first, at most `limit`.
    [[nodiscard]] std::vector<UserData*> getFriendsByRelevance(std::int32_t limit) const;
    /// 0 to 3 from the friend's absence and age; 0 for a friend who does not play.
    [[nodiscard]] int relevanceOf(const UserData& friendUser, double now) const;

    [[nodiscard]] WorldData* worldData() const override { return world_; }
    void setWorldData(WorldData* world) override { world_ = world; }
    [[nodiscard]] std::string className() const override { return "UserData"; }

protected:
    void created() override;
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    void onLinkEvent(Event& event);
    /// Removes the first occurrence of each listed id and raises `eventType` on that friend.
    void markFriends(Ids& list, const std::vector<std::string>& ids, const char* eventType);
    void readOwnKeys(const Value& input);

    bool isGod_;
    WorldData* world_ = nullptr;
    std::shared_ptr<MoneyData> cash_;
    std::shared_ptr<MoneyData> coin_;
    std::shared_ptr<UserLevelCollection> levels_;
    std::shared_ptr<UserBoosterCollection> boosters_;
    std::shared_ptr<UserPromoCollection> promos_;
    std::shared_ptr<UserGiftsCollection> gifts_;
    std::shared_ptr<UserCrossPromoCollection> crossPromo_;
    std::shared_ptr<UserProfile> profile_;
    std::shared_ptr<UserSettings> settings_;

    std::int32_t lives_ = 0;
    double lastLifeTimer_ = 0;
    bool hasOpenedLevel_ = false;
    double lastShowInviteWindowTimer_ = 0;
    double lastLoginTime_ = 0;
    double dateCreated_ = 0;
    bool isCommunityLiked_ = false;
    std::uint32_t windowsConfig_ = 0xFFFFFFFFu;
    bool hasStarterPack_ = false;
    std::int32_t lastPurchasedSalePack_ = 0;
    Ids nonGiftedFriendsIDs_;
    Value familiarObstacles_ = Value::array();
    Value familiarLocations_ = Value::array();
};

} // namespace tovik
