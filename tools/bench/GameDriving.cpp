/*
 * Plays the game by queueing SDL mouse events and running frames, and learns what happened by
 * searching the display tree. A tap waits until its target shows, turns the middle of its bounds
 * into window coordinates, and then sends a move, a press and a release. Entering a level goes
 * through such taps, while leaving one calls the level's controller directly. The two belong in
 * turns: entering waits for the map, leaving throws unless a level runs and returns once the map
 * is back.
 */
#include "GameDriving.h"

#include <unistd.h>

#include "Bench.h"
#include "RenderScene.h"
#include "map/Map.h"
#include "map/MapComponent.h"
#include "map/elements/LevelFace.h"
#include "map/elements/MapLevelButton.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/services/GameServices.h"
#include "model/world/WorldData.h"
#include "platform/core/Clock.h"
#include "platform/device/DeviceOptions.h"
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

// Walks the tree depth first and prunes a hidden or fully transparent object with all its
// children. Each match overwrites the one before, so a nested or later element wins. `found` is
// left alone when nothing matches, so the caller starts it at null.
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

// Only queues the event; a frame has to run before the game reacts. Fractions of a pixel are cut
// off.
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

/// Presses and releases a point of the window, and lets the game see both.
void tapAt(Host& host, Point at) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = host.window().id();
    move.motion.x = static_cast<Sint32>(at.x);
    move.motion.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&move);
    pushButton(host, at, true);
    // The press gets a frame of its own, so the game sees the button held before it is released.
    host.runFrame();
    pushButton(host, at, false);
    for (int i = 0; i < 10; ++i) {
        host.runFrame();
    }
}

/// Waits for the map, brings the level into view and taps its button.
void tapLevel(Host& host, int number) {
    runUntil(host, "the level map", 30, [&] { return shownMap() != nullptr; });
    MapComponent* map = shownMap();
    WorldData* world = GameServices::world();
    // A missing world, an unknown number and a level without a button all come out as a null
    // `button` and end in the one exception below.
    const LevelPrototypeData* proto = world != nullptr ? world->levelPrototypes().getProtoByNumber(number) : nullptr;
    MapLevelButton* button = proto != nullptr ? map->buttonOf(*proto) : nullptr;
    if (button == nullptr) {
        throw std::runtime_error("the map has no level " + std::to_string(number));
    }
    // The map has to move, and a frame has to run, before the bounds are read; otherwise the tap
    // could land where the button used to be.
    map->moveToLevel(*proto, false);
    host.runFrame();
    DisplayObject& face = button->face() ? static_cast<DisplayObject&>(*button->face()) : *button;
    const Rect r = face.bounds(nullptr);
    tapAt(host, host.geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2}));
}

} // namespace

// The process id keeps runs at the same time apart. A folder left behind under the same name is
// emptied first, so the game starts without old saves.
BenchGame::BenchGame(const std::string& name)
    : storage(std::filesystem::temp_directory_path() / ("tovik-bench-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(storage);
    std::filesystem::create_directories(storage);
}

// The overload with an error code does not throw, since an exception leaving a destructor would
// end the program. Declare the `BenchGame` before its `Host`, so that the host is destroyed before
// the folder goes.
BenchGame::~BenchGame() {
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
}

Host::Setup BenchGame::setup() const {
    Host::Setup setup;
    setup.options.size = PixelSize{scene::width, scene::height};
    // Found from the program's own path, so the working directory does not matter.
    setup.options.content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    setup.options.storage = storage;
    setup.clock = std::make_shared<SystemClock>();
    setup.silent = true;
    return setup;
}

DisplayObject* shown(Host& host, std::string_view name) {
    DisplayObject* found = nullptr;
    findShown(host.stage(), name, found);
    return found;
}

void tap(Host& host, const char* name) {
    runUntil(host, name, 30, [&] { return shown(host, name) != nullptr; });
    // No frame runs between the successful wait and this second search, so the element is still
    // there.
    const Rect r = shown(host, name)->bounds(nullptr);
    tapAt(host, host.geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2}));
}

// Looks before each frame and once more after the last, so zero frames just tests the present
// state. Unlike `runUntil`, it does not throw when time runs out.
bool shownWithin(Host& host, const char* name, int frames) {
    for (int i = 0; i < frames && shown(host, name) == nullptr; ++i) {
        host.runFrame();
    }
    return shown(host, name) != nullptr;
}

// Null when there is no component manager, no map, or a map off the stage or hidden. The result is
// borrowed: `view` lets go of its hold on return.
MapComponent* shownMap() {
    ComponentManager* components = Application::components();
    auto view = components != nullptr ? components->take(ComponentRegistry::MAP) : nullptr;
    auto* map = dynamic_cast<MapComponent*>(view.get());
    return map != nullptr && map->isOnStage() && map->visible() ? map : nullptr;
}

void enterLevel(Host& host, int number) {
    tapLevel(host, number);
    tap(host, "btnPlay");
    // The tutorial is optional, so its absence after 120 frames is no error.
    if (shownWithin(host, "btnOk", 120)) {
        tap(host, "btnOk");
    }
}

void leaveLevel(Host& host) {
    ComponentManager* components = Application::components();
    auto level = components != nullptr ? components->take(ComponentRegistry::SCENE) : nullptr;
    auto* controller = level ? dynamic_cast<GamePrototypeController*>(level->controller()) : nullptr;
    if (controller == nullptr) {
        throw std::runtime_error("no level runs");
    }
    controller->gameOver("bad_quit");
    // Gives up this function's hold on the level before the waits, which would otherwise keep it
    // alive through them.
    level.reset();
    runUntil(host, "the map after the level", 60, [] { return shownMap() != nullptr; });
    // The map can show before its pictures are loaded, and callers measure memory right after
    // this. A map that is gone counts as done.
    runUntil(host, "the map's pictures", 30, [] {
        const MapComponent* map = shownMap();
        return map == nullptr || map->map() == nullptr || !map->map()->picturesPending();
    });
}

} // namespace tovik::bench
