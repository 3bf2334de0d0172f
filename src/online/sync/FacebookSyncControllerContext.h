#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "online/sync/IFacebookSyncControllerContext.h"

namespace tovik {

class IServerController;
class TimerService;
class WorldData;

/// The game's side of the social synchronisation: the network test, the token and the requests through the game
/// server's client, and the merge of a complete result into the running world (`GameServices::world`): friends
/// become users of the world, the server's level records replace the device's, the player's friend lists are
/// rebuilt, and the state is saved.
class FacebookSyncControllerContext final : public IFacebookSyncControllerContext {
public:
    /// `saveUser` writes the player's whole state; `setGender` sets the localization's gender (may be empty).
    FacebookSyncControllerContext(std::shared_ptr<IServerController> server, std::function<void()> saveUser,
                                  std::function<void(const std::string&)> setGender = {},
                                  TimerService* timers = nullptr);
    ~FacebookSyncControllerContext() override;

    [[nodiscard]] bool hasWiFi() const override;
    [[nodiscard]] bool hasGod() const override;
    void setSERVER_TOKEN(const std::optional<std::string>& token) override;
    [[nodiscard]] std::string BASE_SERVER_URL() const override;
    [[nodiscard]] std::uint32_t ENVIRONMENT_CONFIG() const override;
    void setLOCALE_GENDER(const std::string& gender) override;
    /// Throws when the player's own profile or the player's record is missing, or a part cannot be read.
    void complete(const FacebookSyncData& data) override;
    void facebookSync(const Object* owner, Reply complete, Failure error) override;
    void loadFriendsInfo(const std::vector<std::string>& ids, const Object* owner, StatesListener listener) override;
    void getGiftedFriends(const Object* owner, GiftedListener listener) override;

    /// The merge alone, on a given world.
    static void merge(WorldData& world, const FacebookSyncData& data);

private:
    class Waiter;
    /// Waits for the server client's answer of `ident`, or its failure, and hands its data on once.
    void await(const std::string& ident, const Object* owner, std::function<void(const Value*)> answer);

    std::shared_ptr<IServerController> server_;
    std::function<void()> saveUser_;
    std::function<void(const std::string&)> setGender_;
    TimerService* timers_;
    std::set<std::shared_ptr<Waiter>> waiters_;
};

} // namespace tovik
