// The whole game's figures beside the render floor: from the start of a process to the start screen, one frame of a
// running level (its step and its drawing), the memory on the map and in a level and where it goes, and the processor
// time while the game is deactivated. The game runs in a process of its own, on the content build beside the program
// and a storage folder made for the run.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "GameDriving.h"
#include "GameFigures.h"
#include "MemoryUse.h"
#include "RenderLoops.h"
#include "app/Game.h"
#include "model/user/UserData.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"

namespace tovik::bench {
namespace {

struct GameTiming {
    double startSeconds = std::nan("");
    double levelFrameMs = std::nan("");
    double inactiveCorePercent = std::nan("");
    /// The most resident memory held in a level or on the map, each time measured once the driver has drawn all.
    double peakMb = std::nan("");
    // Resident memory and live objects on the map after the warm-up rounds and after the last.
    double warmMb = std::nan("");
    double lastMb = std::nan("");
    double warmObjects = std::nan("");
    double lastObjects = std::nan("");
    MemoryUse onMap;
    MemoryUse inLevel;
};

/// Rounds of map, level and map for the memory figures; the first few warm the caches up.
constexpr int kRounds = 50;
constexpr int kWarmRounds = 5;

struct Reply {
    GameTiming timing;
    char error[240] = {};
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

GameTiming runGame(const std::chrono::steady_clock::time_point started) {
    const BenchGame game("game");
    GameTiming timing;
    {
        Host host(game.setup(), makeGame());
        runUntil(host, "start screen", 60, [&] { return shown(host, "startBtn") != nullptr; });
        timing.startSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        tap(host, "startBtn");
        // A new player's play leads straight into the first level, which opens with its tutorial over the field.
        tap(host, "btnOk");
        timing.levelFrameMs = medianFrameMs([&host](int) {
            host.step();
            host.draw();
            glFinish();
        });
        timing.inLevel = measureMemory();

        // Rounds of level, map and level again; a quit costs a life, which comes back at once for the next round.
        timing.peakMb = timing.inLevel.resident;
        for (int round = 1; round <= kRounds; ++round) {
            leaveLevel(host);
            if (round == 1) {
                timing.onMap = measureMemory();
            }
            if (round == kWarmRounds || round == kRounds) {
                // What the allocator keeps free for later is handed back first: the growth counts what is held.
                malloc_trim(0);
            }
            if (round == kWarmRounds) {
                timing.warmMb = residentMegabytes();
                timing.warmObjects = static_cast<double>(Object::liveCount());
            } else if (round == kRounds) {
                timing.lastMb = residentMegabytes();
                timing.lastObjects = static_cast<double>(Object::liveCount());
            }
            if (UserData* god = UserData::current()) {
                god->readExternal(Value::object({{"lives", 5}}));
            }
            enterLevel(host, 1);
            timing.peakMb = std::max(timing.peakMb, measureMemory().resident);
        }

        SDL_Event lost{};
        lost.type = SDL_WINDOWEVENT;
        lost.window.windowID = host.window().id();
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        host.pumpEvents();
        if (host.device().isActive()) {
            throw std::runtime_error("the game stayed active after losing the focus");
        }
        // The real loop's inactive passes: the services, then a sleep until an event or the next wake.
        constexpr double measuredSeconds = 3;
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        double wall = 0;
        while (wall < measuredSeconds) {
            if (!host.tickOrIdle()) {
                break;
            }
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        }
        timing.inactiveCorePercent = (cpuSeconds() - cpuBefore) / wall * 100;
    }
    return timing;
}

GameTiming inChild() {
    Reply reply{};
    runChild({kGameChildOption}, &reply, sizeof reply, "the game's process");
    if (reply.error[0] != '\0') {
        throw std::runtime_error(reply.error);
    }
    return reply.timing;
}

const GameTiming& game() {
    static const GameTiming measured = inChild();
    return measured;
}

const bool startFigure = figure("game: process start to the start screen", atMostTimesFloor(2), "s", [] {
    return Result{game().startSeconds, renderFloor().firstFrameSeconds};
});
const bool levelFrameFigure = figure("game: a level's frame, step and drawing", atMostTimesFloor(2), "ms", [] {
    return Result{game().levelFrameMs, renderFloor().frameMs};
});
const bool memoryFigure = figure("game: resident memory, map and level", atMostAboveFloor(100), "MB", [] {
    return Result{std::max(game().peakMb, levelsRun().peakMb), renderFloor().residentMb};
});

/// Where the memory goes, on the map and in a level; the floor's resident memory stands beside the resident figure.
bool memoryRows(const std::string& place, MemoryUse GameTiming::*use) {
    const auto row = [&](const std::string& what, double MemoryUse::*part, bool withFloor = false) {
        figure("memory " + place + ": " + what, shown(), "MB", [use, part, withFloor] {
            return Result{game().*use.*part, withFloor ? renderFloor().residentMb : std::nan("")};
        });
    };
    row("resident", &MemoryUse::resident, true);
    row("textures, graphics side", &MemoryUse::textures);
    row("pictures kept on the processor", &MemoryUse::keptPictures);
    row("decoded sounds", &MemoryUse::sounds);
    row("heap in use, all of these in it", &MemoryUse::heapInUse);
    figure("memory " + place + ": heap, the rest", shown(), "MB", [use] {
        const MemoryUse& m = game().*use;
        return Result{m.heapInUse - m.textures - m.keptPictures - m.sounds};
    });
    row("anonymous mappings, resident", &MemoryUse::anonymous);
    row("graphics driver's files, resident", &MemoryUse::driverFiles);
    row("other files, resident", &MemoryUse::otherFiles);
    return true;
}
const bool mapMemoryRows = memoryRows("on the map", &GameTiming::onMap);
const bool levelMemoryRows = memoryRows("in a level", &GameTiming::inLevel);

const bool memoryGrowthFigure =
    figure("game: memory growth, rounds " + std::to_string(kWarmRounds) + " to " + std::to_string(kRounds), atMost(8),
           "MB", [] { return Result{game().lastMb - game().warmMb}; });
const bool objectsGrowthFigure =
    figure("game: live objects growth, rounds " + std::to_string(kWarmRounds) + " to " + std::to_string(kRounds),
           atMost(0), "", [] { return Result{game().lastObjects - game().warmObjects}; });
const bool inactiveFigure = figure("game: processor while deactivated", atMost(1), "% of a core",
                                   [] { return Result{game().inactiveCorePercent}; });

} // namespace

int gameChildMain(const char* fd) {
    Reply reply{};
    try {
        reply.timing = runGame(std::chrono::steady_clock::now());
    } catch (const std::exception& e) {
        std::strncpy(reply.error, e.what(), sizeof reply.error - 1);
    }
    const ssize_t written = write(std::atoi(fd), &reply, sizeof reply);
    return written == static_cast<ssize_t>(sizeof reply) ? 0 : 1;
}

} // namespace tovik::bench
