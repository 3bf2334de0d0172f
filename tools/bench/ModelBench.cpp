// How long the player's model takes at start and at every save: reading the main configuration and a 180-level
// state, writing that state, and reading the states of many friends during a synchronisation.

#include "model/services/GameServices.h"
#include "model/tree/DataContainer.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Bench.h"

namespace tovik {
namespace {

// Used for both the configuration and the player states, so each level in a state has a record in
// the world.
constexpr int kLevels = 180;

// The shipped sections with the whole map's level records.
std::string configurationText() {
    // The background's numbers agree with one another: a tile of 512 at scale 0.9375 covers 480,
    // so 6 columns make the width 2880 and 65 rows the height 31200. Changing one means changing
    // the others.
    Value levels = Value::array();
    levels.push(Value::object({{"type", "background"},
                               {"tileAsset", "map_{0}.ctex"},
                               {"tileSize", 512},
                               {"tileColumns", 6},
                               {"tileRows", 65},
                               {"tileScale", 0.9375},
                               {"x", 0},
                               {"y", -31200},
                               {"width", 2880},
                               {"height", 31200}}));
    // Levels climb by 170 towards negative y, so level 180 sits at -30600, still inside the
    // background. The x values cycle through seven columns from 1440 to 1920.
    for (int number = 1; number <= kLevels; ++number) {
        levels.push(Value::object({{"type", "level"},
                                   {"ident", std::to_string(number)},
                                   {"x", 1440 + number % 7 * 80},
                                   {"y", -170 * number}}));
        // Every fourth level adds a bubble, 45 in all, so the section holds 226 records with the
        // background and the levels.
        if (number % 4 == 0) {
            levels.push(Value::object({{"type", "bubble"}, {"x", 300}, {"y", -170 * number}}));
        }
    }
    Value config = *json::parse(R"({
        "booster_prototypes": [
            {"ident": "11", "lockLevelIdent": "9", "packSize": 3, "price": {"type": "cash", "value": 5},
             "pricePackPlusOne": {"type": "cash", "value": 18}, "pricePackPlusLife": {"type": "cash", "value": 19},
             "pricePackPlusBubbles": {"type": "cash", "value": 19}},
            {"ident": "12", "lockLevelIdent": "11", "packSize": 5, "price": {"type": "cash", "value": 3},
             "pricePackPlusOne": {"type": "cash", "value": 17}, "pricePackPlusLife": {"type": "cash", "value": 19},
             "pricePackPlusBubbles": {"type": "cash", "value": 19}},
            {"ident": "13", "lockLevelIdent": "13", "packSize": 3, "price": {"type": "cash", "value": 6},
             "pricePackPlusOne": {"type": "cash", "value": 22}, "pricePackPlusLife": {"type": "cash", "value": 23},
             "pricePackPlusBubbles": {"type": "cash", "value": 23}},
            {"ident": "14"}],
        "collection_prototypes": [], "comix_prototypes": [], "promo_prototypes": [],
        "game_settings": [{"ident": "noBubblesLeftTimer", "value": 3000}],
        "bubble_settings": [{"ident": "gameOverDialogTimer", "value": 15}, {"ident": "gameOverFragCostBase", "value": 9},
            {"ident": "gameOverFragCostAddition", "value": 6}, {"ident": "gameOverTimeoutCostBase", "value": 9},
            {"ident": "gameOverTimeoutCostAddition", "value": 6}],
        "lucky_random_settings": [{"ident": "luckyBaseChance", "value": 0.1},
            {"ident": "luckyChanceAddition", "value": 0.05}]})");
    // The generated records join the parsed sections before the whole is turned into text, so that
    // a caller timing the read also pays for parsing them.
    config["level_protos"] = levels;
    return json::stringify(config);
}

// A player who has passed every level, as the state file holds it.
Value stateOf(const std::string& id) {
    Value levels = Value::array();
    for (int number = 1; number <= kLevels; ++number) {
        // Stars, points and attempts vary by level so that the records aren't all alike. Each star
        // count from 1 to 3 comes up 60 times, 360 stars in total.
        levels.push(Value::object({{"ident", std::to_string(number)},
                                   {"points", 1000 * number},
                                   {"starsNum", 1 + number % 3},
                                   {"attempts", number % 4}}));
    }
    Value boosters = Value::array();
    for (const char* ident : {"0", "1", "2", "3", "4", "5", "6", "8", "10", "11", "12", "13"}) {
        boosters.push(Value::object({{"ident", ident}, {"num", 2}, {"level", 0}}));
    }
    Value state = Value::object({{"id", id},
                                 {"cash", 120},
                                 {"coin", 5},
                                 {"lives", 3},
                                 {"lastLifeTimer", 1.7e12},
                                 {"lastLoginTime", 1.7e12},
                                 {"dateCreated", 1.6e12},
                                 {"installed", true}});
    state["levels"] = levels;
    state["boosters"] = boosters;
    state["settings"] = Value::object({{"muteMusic", 0}, {"muteSounds", 1}});
    return state;
}

// A world set up for one measurement and published through GameServices for as long as the object
// lives. Just one should exist at a time: a second would replace the first as the global world,
// and the destruction of either resets the services for both.
struct Game {
    Ref<DataBase> root = make<DataBase>();
    Ref<WorldData> world = make<WorldData>();
    explicit Game(const std::string& configuration) {
        root->addChild(world);
        GameServices::setWorld(world);
        world->readConfiguration(*json::parse(configuration));
    }
    // The body of a destructor runs before the members are released, so the services are reset
    // while root and world are still held here.
    ~Game() { GameServices::reset(); }
};

// Start-up: the main configuration's text into the world, then the saved state's text into the player.
void readStartUp(const std::string& configuration, const std::string& saved) {
    // The world must be configured before the player's state is read. The Game is local, so its
    // teardown falls inside the time a caller measures.
    Game game(configuration);
    auto player = make<UserData>(true);
    game.world->addChild(player);
    // The saved text is an array holding one state, the same shape that writeOnce produces, hence
    // the index 0.
    player->readExternal((*json::parse(saved))[0]);
    // Using the star count keeps the compiler from treating the work's outcome as unused.
    benchmark::DoNotOptimize(player->stars());
}

// A save: the player's state written and turned into the state file's text.
void writeOnce(const UserData& player) {
    Value out = Value::object();
    player.writeExternal(out);
    // The state is wrapped in a one-element array before it becomes text, so the measured time
    // covers both the writing of the values and the conversion.
    benchmark::DoNotOptimize(json::stringify(Value(Value::Array{out})));
}

std::vector<Value> friendStates(int count) {
    std::vector<Value> friends;
    for (int i = 0; i < count; ++i) {
        // The ids differ, "friend0", "friend1" and so on, so no two friends in a world share one.
        friends.push_back(stateOf("friend" + std::to_string(i)));
    }
    return friends;
}

// A synchronisation: friends, each with 180 levels, added and read into the world.
void readFriendsInto(WorldData& world, const std::vector<Value>& friends) {
    for (const Value& friendState : friends) {
        auto friendUser = make<UserData>(false);
        // Just the id is read first, then the friend joins the world, and the full state follows
        // once it is in the tree. The id is read again with the full state.
        friendUser->readExternal(Value::object({{"id", friendState["id"]}}));
        world.addChild(friendUser);
        friendUser->readExternal(friendState);
    }
}

void readConfigurationAndState(benchmark::State& state) {
    const std::string configuration = configurationText();
    const std::string saved = "[" + json::stringify(stateOf("player")) + "]";
    // An empty observer takes the log messages, which keeps the cost of reporting them out of the
    // reading time.
    log::setObserver([](log::Level, std::string_view) {});
    for (auto _ : state) {
        readStartUp(configuration, saved);
    }
}
BENCHMARK(readConfigurationAndState)->Unit(benchmark::kMillisecond);

void writeState(benchmark::State& state) {
    // The game and the player are prepared once, outside the loop, so an iteration holds nothing
    // but the write. The game must stay alive throughout, as the player belongs to its world.
    Game game(configurationText());
    auto player = make<UserData>(true);
    game.world->addChild(player);
    player->readExternal(stateOf("player"));
    for (auto _ : state) {
        writeOnce(*player);
    }
}
BENCHMARK(writeState)->Unit(benchmark::kMicrosecond);

void readFriends(benchmark::State& state) {
    const std::string configuration = configurationText();
    const std::vector<Value> friends = friendStates(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration needs a world without friends, since reading into the last one would find
        // them already there. Building and destroying it happen with the timer paused, so the
        // reading of the friends is what counts.
        state.PauseTiming();
        auto game = std::make_unique<Game>(configuration);
        state.ResumeTiming();
        readFriendsInto(*game->world, friends);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    // Tells the library the number of friends, from which it fits the linear growth asked for at
    // registration. The sizes 125, 250 and 500 double each time, so linear work should double as
    // well.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readFriends)->Arg(125)->Arg(250)->Arg(500)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

/// The median of several runs, in milliseconds.
template <class F>
double medianMs(int runs, F&& work) {
    // Needs at least one run. The callers pass odd counts, which have a true middle: 21 runs take
    // index 10, 51 take index 25 and 3 take index 1.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

const bool startUpFigure =
    bench::figure("model: main configuration and 180-level state read", bench::atMost(10), "ms", [] {
        const std::string configuration = configurationText();
        const std::string saved = "[" + json::stringify(stateOf("player")) + "]";
        // The previous observer is kept and put back after the runs, so that later figures log as
        // before.
        const auto previous = log::setObserver([](log::Level, std::string_view) {});
        const double ms = medianMs(21, [&] { readStartUp(configuration, saved); });
        log::setObserver(previous);
        return bench::Result{ms};
    });

const bool saveFigure = bench::figure("model: 180-level state written", bench::atMost(1), "ms", [] {
    Game game(configurationText());
    auto player = make<UserData>(true);
    game.world->addChild(player);
    player->readExternal(stateOf("player"));
    // All 51 runs write the same unchanged player, so they differ in timing and not in the amount
    // of work.
    return bench::Result{medianMs(51, [&] { writeOnce(*player); })};
});

const bool friendsFigure = bench::figure("model: 500 friends with 180 levels read", bench::atMost(500), "ms", [] {
    const std::string configuration = configurationText();
    const std::vector<Value> friends = friendStates(500);
    // A new Game for each run keeps the friends of one run out of the next. It is made inside the
    // timed work, so reading the configuration and tearing the world down count here, unlike in
    // readFriends.
    return bench::Result{medianMs(3, [&] {
        Game game(configuration);
        readFriendsInto(*game.world, friends);
    })};
});

} // namespace
} // namespace tovik
