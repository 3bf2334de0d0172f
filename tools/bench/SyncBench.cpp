// How long the merge of a social synchronisation takes: 500 friends who play, each with a server state of 180
// levels and a profile, and 100 friends who could be invited, merged into a world with the whole level map.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Bench.h"
#include "model/services/GameServices.h"
#include "model/tree/DataContainer.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "online/sync/FacebookSyncControllerContext.h"
#include "online/sync/FacebookSyncData.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

// Shared by the map and the players' records, so that each record's ident has a level in the
// configuration.
constexpr int kLevels = 180;

Value configuration() {
    Value levels = Value::array();
    levels.push(Value::object({{"type", "background"}, {"x", 0}, {"y", -31200}}));
    for (int number = 1; number <= kLevels; ++number) {
        levels.push(Value::object({{"type", "level"}, {"ident", std::to_string(number)}, {"x", 0}, {"y", -number}}));
    }
    return Value::object({{"level_protos", levels}});
}

// The seed varies the records between players within fixed ranges: points 1000 to 5999, stars 1 to
// 3, attempts 1 to 4. Seed 2 and level 3 give 1107 points, 3 stars and 4 attempts.
Value levelRecords(int seed) {
    Value levels = Value::array();
    for (int number = 1; number <= kLevels; ++number) {
        levels.push(Value::object({{"ident", std::to_string(number)},
                                   {"points", 1000 + (seed * 37 + number * 11) % 5000},
                                   {"starsNum", 1 + (seed + number) % 3},
                                   {"attempts", 1 + number % 4}}));
    }
    return levels;
}

Value profile(const std::string& id, bool installed) {
    return Value::object({{"icon", Value::object({{"is_silhouette", false}, {"url", "https://graph/" + id}})},
                          {"id", id},
                          {"firstName", "Friend"},
                          {"lastName", id},
                          {"installed", installed},
                          {"gender", "female"},
                          {"locale", "en_US"},
                          {"link", "https://social/" + id}});
}

// Builds the input as a finished synchronisation would deliver it. Each friend has the same id in
// the social and the server list, which lets the two be matched. With 500 friends the ids run from
// 1000 to 1499, clear of the player's 100 and of the invitable ones from 5000 on. Every third
// friend is also listed as gifted, 167 of the 500.
FacebookSyncData result(int friends) {
    FacebookSyncData data;
    data.facebookToken = "a";
    data.serverToken = "s";
    data.godServerState = Value::object({{"id", "100"}, {"levels", levelRecords(0)}});
    data.godSocialState = profile("100", true);
    Value social = Value::array();
    Value states = Value::array();
    Value invitable = Value::array();
    Value gifted = Value::array();
    for (int i = 0; i < friends; ++i) {
        const std::string id = std::to_string(1000 + i);
        social.push(profile(id, true));
        states.push(Value::object({{"id", id}, {"lives", i % 6}, {"levels", levelRecords(i)}}));
        if (i % 3 == 0) {
            gifted.push(id);
        }
    }
    for (int i = 0; i < 100; ++i) {
        invitable.push(profile(std::to_string(5000 + i), false));
    }
    data.appFriendsSocialState = social;
    data.appFriendsServerState = states;
    data.invitableFriendsSocialState = invitable;
    data.giftedFriendsId = gifted;
    return data;
}

// Builds a new world and player for each call, because the merge gets the world to modify and a
// second merge into the same one would start from different data. Only the merge lies between the
// two clock readings.
double mergeMs(const FacebookSyncData& data, const Value& config) {
    auto root = make<DataBase>();
    auto world = make<WorldData>();
    root->addChild(world);
    GameServices::setWorld(world);
    world->readConfiguration(config);
    auto player = make<UserData>(true);
    player->readExternal(Value::object({{"id", "device"}}));
    world->addChild(player);
    const auto start = std::chrono::steady_clock::now();
    FacebookSyncControllerContext::merge(*world, data);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Runs after the time is taken, so the clean-up is not part of the figure.
    GameServices::reset();
    return ms;
}

// The input is built once and passed by const reference to three runs. The middle of the sorted
// times is reported, so a single slow run does not decide the result.
const bool mergeFigure = bench::figure("online: synchronisation of 500 friends merged", bench::atMost(500), "ms", [] {
    const FacebookSyncData data = result(500);
    const Value config = configuration();
    // An observer that does nothing receives the log messages during the runs, and the previous
    // one is put back afterwards.
    const auto previous = log::setObserver([](log::Level, std::string_view) {});
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        times.push_back(mergeMs(data, config));
    }
    log::setObserver(previous);
    std::sort(times.begin(), times.end());
    return bench::Result{times[1]};
});

} // namespace
} // namespace tovik
