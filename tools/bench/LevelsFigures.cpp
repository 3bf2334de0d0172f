// The memory of a long run: a player with the first thirty levels open plays each of them in turn, from the map and
// back, as the lands go by. What the run holds on the map after the last level, beside what it held after the first,
// is what thirty levels added.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "Bench.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "GameDriving.h"
#include "GameFigures.h"
#include "MemoryUse.h"
#include "app/Game.h"
#include "model/user/UserData.h"
#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/io/Files.h"

namespace tovik::bench {
namespace {

constexpr int kLevels = 30;
/// Frames each level runs before the player leaves it.
constexpr int kFramesInLevel = 60;

struct Reply {
    LevelsRun run;
    char error[240] = {};
};

/// A saved player who has passed the first thirty levels: the thirty-first is open, and play leads to the map.
void writePlayer(const std::filesystem::path& storage) {
    const auto seed =
        files::readText(std::filesystem::canonical("/proc/self/exe").parent_path() / "content/data/state.json");
    const auto parsed = seed ? json::parse(*seed) : std::nullopt;
    if (!parsed || !parsed->isObject()) {
        throw std::runtime_error("the content build has no readable seed state");
    }
    Value player = *parsed;
    Value levels = Value::array();
    for (int n = 1; n <= kLevels; ++n) {
        levels.push(Value::object({{"ident", std::to_string(n)}, {"points", 3000}, {"starsNum", 1}}));
    }
    levels.push(Value::object({{"ident", std::to_string(kLevels + 1)}}));
    player["levels"] = levels;
    Value list = Value::array();
    list.push(player);
    std::filesystem::create_directories(storage / "data");
    if (!files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(list)))) {
        throw std::runtime_error("the player's state cannot be written");
    }
}

void play(Host& host, int number, LevelsRun& run) {
    if (UserData* god = UserData::current()) {
        // A quit costs a life; it comes back at once for the next level.
        god->readExternal(Value::object({{"lives", 5}}));
    }
    enterLevel(host, number);
    for (int f = 0; f < kFramesInLevel; ++f) {
        host.runFrame();
    }
    run.peakMb = std::max(run.peakMb, measureMemory().resident);
    leaveLevel(host);
    run.peakMb = std::max(run.peakMb, measureMemory().resident);
}

LevelsRun runLevels() {
    const BenchGame game("levels");
    writePlayer(game.storage);
    LevelsRun run;
    run.peakMb = 0;
    Host host(game.setup(), makeGame());
    tap(host, "startBtn");
    play(host, 1, run);
    run.firstMb = measureMemory().resident;
    for (int n = 2; n <= kLevels; ++n) {
        play(host, n, run);
    }
    run.lastMb = measureMemory().resident;
    return run;
}

LevelsRun inChild() {
    Reply reply{};
    runChild({kLevelsChildOption}, &reply, sizeof reply, "the thirty levels' process");
    if (reply.error[0] != '\0') {
        throw std::runtime_error(reply.error);
    }
    return reply.run;
}

const bool growthFigure = figure("game: memory growth over " + std::to_string(kLevels) + " levels", atMost(10), "MB",
                                 [] { return Result{levelsRun().lastMb - levelsRun().firstMb}; });

} // namespace

const LevelsRun& levelsRun() {
    static const LevelsRun measured = inChild();
    return measured;
}

int levelsChildMain(const char* fd) {
    Reply reply{};
    try {
        reply.run = runLevels();
    } catch (const std::exception& e) {
        std::strncpy(reply.error, e.what(), sizeof reply.error - 1);
    }
    const ssize_t written = write(std::atoi(fd), &reply, sizeof reply);
    return written == static_cast<ssize_t>(sizeof reply) ? 0 : 1;
}

} // namespace tovik::bench
