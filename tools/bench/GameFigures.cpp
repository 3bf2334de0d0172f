// The whole game's figures beside the render floor: from the start of a process to the start screen, one frame of a
// running level (its step and its drawing), and the processor time while the game is deactivated. The game runs in
// a process of its own, on the content build beside the program and a storage folder made for the run.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "GameFigures.h"
#include "RenderLoops.h"
#include "app/Game.h"
#include "map/MapComponent.h"
#include "map/elements/LevelFace.h"
#include "map/elements/MapLevelButton.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/services/GameServices.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/level/GamePrototypeController.h"
#include "ui/view/UIComponent.h"

namespace tovik::bench {
namespace {

struct GameTiming {
    double startSeconds = std::nan("");
    double levelFrameMs = std::nan("");
    double inactiveCorePercent = std::nan("");
    double peakMb = std::nan("");
    // Resident memory and live objects on the map after the warm-up rounds and after the last.
    double warmMb = std::nan("");
    double lastMb = std::nan("");
    double warmObjects = std::nan("");
    double lastObjects = std::nan("");
};

/// Rounds of map, level and map for the memory figures; the first few warm the caches up.
constexpr int kRounds = 50;
constexpr int kWarmRounds = 5;

struct Reply {
    GameTiming timing;
    char error[240] = {};
};

/// The last layout element of that ident in drawing order whose chain of ancestors shows, as a player sees it.
void findShown(DisplayObject& object, std::string_view name, DisplayObject*& found) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (auto* element = dynamic_cast<UIComponent*>(&object); element != nullptr && element->ident() == name) {
        found = &object;
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            findShown(*child, name, found);
        }
    }
}

DisplayObject* shown(Host& host, std::string_view name) {
    DisplayObject* found = nullptr;
    findShown(host.stage(), name, found);
    return found;
}

/// Runs the real loop's passes until `done` holds; throws after `seconds`.
template <class Done>
void runUntil(Host& host, const char* what, double seconds, Done done) {
    const auto began = std::chrono::steady_clock::now();
    while (!done()) {
        if (!host.tick()) {
            throw std::runtime_error(std::string("the game ended while waiting for ") + what);
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > seconds) {
            throw std::runtime_error(std::string("no ") + what + " after " + std::to_string(seconds) + " s");
        }
        SDL_Delay(1);
    }
}

void pushButton(Host& host, Point at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = host.window().id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
}

/// Presses and releases the middle of a shown object, and lets the game see both.
void tap(Host& host, const char* name) {
    runUntil(host, name, 30, [&] { return shown(host, name) != nullptr; });
    const Rect r = shown(host, name)->bounds(nullptr);
    const Point at = host.geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = host.window().id();
    move.motion.x = static_cast<Sint32>(at.x);
    move.motion.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&move);
    pushButton(host, at, true);
    host.runFrame();
    pushButton(host, at, false);
    for (int i = 0; i < 10; ++i) {
        host.runFrame();
    }
}

MapComponent* shownMap() {
    ComponentManager* components = Application::components();
    auto view = components != nullptr ? components->take(ComponentRegistry::MAP) : nullptr;
    auto* map = dynamic_cast<MapComponent*>(view.get());
    return map != nullptr && map->isOnStage() && map->visible() ? map : nullptr;
}

/// Waits for the map, brings level 1 into view and taps its button as a finger would.
void tapFirstLevel(Host& host) {
    runUntil(host, "the level map", 30, [&] { return shownMap() != nullptr; });
    MapComponent* map = shownMap();
    WorldData* world = GameServices::world();
    const LevelPrototypeData* proto = world != nullptr ? world->levelPrototypes().getProtoByNumber(1) : nullptr;
    MapLevelButton* button = proto != nullptr ? map->buttonOf(*proto) : nullptr;
    if (button == nullptr) {
        throw std::runtime_error("the map has no level 1");
    }
    map->moveToLevel(*proto, false);
    host.runFrame();
    DisplayObject& face = button->face() ? static_cast<DisplayObject&>(*button->face()) : *button;
    const Rect r = face.bounds(nullptr);
    const Point at = host.geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2});
    pushButton(host, at, true);
    host.runFrame();
    pushButton(host, at, false);
    for (int i = 0; i < 10; ++i) {
        host.runFrame();
    }
}

bool shownWithin(Host& host, const char* name, int frames) {
    for (int i = 0; i < frames && shown(host, name) == nullptr; ++i) {
        host.runFrame();
    }
    return shown(host, name) != nullptr;
}

/// Ends the running level as the quit question does, and lets the map come back.
void leaveLevel(Host& host) {
    ComponentManager* components = Application::components();
    auto level = components != nullptr ? components->take(ComponentRegistry::SCENE) : nullptr;
    auto* controller = level ? dynamic_cast<GamePrototypeController*>(level->controller()) : nullptr;
    if (controller == nullptr) {
        throw std::runtime_error("no level runs");
    }
    controller->gameOver("bad_quit");
    level.reset();
    runUntil(host, "the map after the level", 60, [] { return shownMap() != nullptr; });
}

/// From the map into level 1 and past its tutorial, if it shows one.
void enterLevel(Host& host) {
    tapFirstLevel(host);
    tap(host, "btnPlay");
    if (shownWithin(host, "btnOk", 120)) {
        tap(host, "btnOk");
    }
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

GameTiming runGame(const std::chrono::steady_clock::time_point started) {
    const std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("tovik-bench-game-" + std::to_string(getpid()));
    std::filesystem::remove_all(storage);
    Host::Setup setup;
    setup.options.size = PixelSize{scene::width, scene::height};
    setup.options.content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    setup.options.storage = storage;
    setup.clock = std::make_shared<SystemClock>();
    setup.silent = true;
    GameTiming timing;
    {
        Host host(std::move(setup), makeGame());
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

        // Rounds of level, map and level again; a quit costs a life, which comes back at once for the next round.
        timing.peakMb = residentMegabytes();
        for (int round = 1; round <= kRounds; ++round) {
            leaveLevel(host);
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
            enterLevel(host);
            timing.peakMb = std::max(timing.peakMb, residentMegabytes());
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
    std::filesystem::remove_all(storage);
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

const bool startFigure = figure("game: process start to the start screen", atMostTimesFloor(4), "s", [] {
    return Result{game().startSeconds, renderFloor().firstFrameSeconds};
});
const bool levelFrameFigure = figure("game: a level's frame, step and drawing", atMostTimesFloor(2), "ms", [] {
    return Result{game().levelFrameMs, renderFloor().frameMs};
});
const bool memoryFigure = figure("game: resident memory, map and level", atMostAboveFloor(200), "MB", [] {
    return Result{game().peakMb, renderFloor().residentMb};
});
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
