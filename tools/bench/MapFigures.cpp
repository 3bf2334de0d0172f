// The level map with all 180 levels open, built from the shipped records over the content build: how long the build
// takes, and what a frame costs while the map scrolls from the first level to the cloud.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Bench.h"
#include "BenchWindow.h"
#include "assets/anim/AnimManager.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/resources/TextureResource.h"
#include "assets/store/Assets.h"
#include "assets/store/FontManager.h"
#include "map/Map.h"
#include "map/MapBuilder.h"
#include "map/elements/MapLevelButton.h"
#include "map/elements/MapTile.h"
#include "model/services/GameServices.h"
#include "model/tree/DataContainer.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the wall clock against a start taken from the same steady clock, so the interval includes
// waiting and whatever else the machine was doing.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time that this thread has used, in milliseconds: the game's own work, without the time that other
/// programs of a busy machine took from it.
double threadMs() {
    // The reading covers the calling thread alone, so both readings of an interval must come from
    // the same thread. Seconds and nanoseconds are joined into milliseconds: 2 s and 500000 ns
    // give 2000.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The content build beside the program, its start-up store loaded, and a player who has passed levels 1 to 179.
struct MapWorld {
    // The content folder is found from the running program's own path, so the working directory
    // doesn't matter.
    MapWorld() : window(540, 960), folder(std::filesystem::canonical("/proc/self/exe").parent_path() / "content") {
        http = std::make_unique<HttpClient>(folder);
        // The HTTP client and the directory are handed to the asset services before the store's
        // init, which runs its loading on top of them.
        AssetServices::setHttp(http.get());
        AssetServices::setApplicationDirectory(folder);
        static const FontManager fonts;
        (void)fonts;
        // Both callbacks set the flag, so the wait ends on failure as well as on success. The
        // texture check further down is what tells the two apart.
        bool ready = false;
        Assets::instance().init([&ready] { ready = true; }, [&ready](const std::string&) { ready = true; });
        for (int i = 0; i < 100000 && !ready; ++i) {
            frame();
        }
        // The level buttons show the bear.
        AnimManager::inst().finishDecoding();
        if (!Assets::instance().getTexture("green_up")) {
            throw std::runtime_error("the level-button atlas is missing from " + folder.string());
        }
        const auto config = files::readText(folder / "data/main_config.json");
        if (!config) {
            throw std::runtime_error("no main configuration in " + folder.string());
        }
        // The level records are kept as a member because the same value configures the world here
        // and feeds every MapBuilder later.
        records = json::parse(*config).value()["level_protos"];
        root->addChild(world);
        GameServices::setWorld(world);
        Value section = Value::object();
        section["level_protos"] = records;
        world->readConfiguration(section);
        auto player = make<UserData>(true);
        Value levels = Value::array();
        // The star counts cycle through 2, 3, 1: level 1 gets 1 + 1 % 3 = 2, level 2 gets 3 and
        // level 3 gets 1. All three counts therefore appear on the map.
        for (int number = 1; number < 180; ++number) {
            levels.push(
                Value::object({{"ident", std::to_string(number)}, {"points", 1000}, {"starsNum", 1 + number % 3}}));
        }
        // The id is read before the player joins the world and the levels after it, so the player
        // already has its place in the tree when the levels are read.
        player->readExternal(Value::object({{"id", "player"}}));
        world->addChild(player);
        player->readExternal(Value::object({{"levels", levels}}));
    }
    // Stands in for one turn of the main loop: finished requests first, then timers, then
    // animations. The animation step is a fixed 1/60 s whatever the real time, so each run plays
    // the same animation time per frame.
    void frame() {
        http->poll();
        TimerService::shared().poll();
        AnimationClock::shared().advanceTime(1.0 / 60);
    }

    // Members are constructed in this order, so the window exists before the rest of the world is
    // built.
    bench::BenchWindow window;
    std::filesystem::path folder;
    std::unique_ptr<HttpClient> http;
    Value records;
    std::shared_ptr<DataBase> root = make<DataBase>();
    std::shared_ptr<WorldData> world = make<WorldData>();
};

// Built on the first call and shared by the figures. The object is never deleted, so its
// destructor doesn't run among the other statics at exit.
MapWorld& mapWorld() {
    static MapWorld* shared = new MapWorld();
    return *shared;
}

bench::Result buildTime() {
    MapWorld& w = mapWorld();
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        // The clock covers making the builder and the map. Disposing of the map and running a
        // frame come after the reading, so neither counts, and each run starts with the previous
        // map disposed of.
        const auto start = Clock::now();
        auto map = MapBuilder::fromValue(w.records, *w.world).getResult();
        times.push_back(msSince(start));
        map->dispose();
        w.frame();
    }
    // With five runs the median is the sorted value at index 2, so a single slow first run doesn't
    // decide the figure.
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], std::nan("")};
}

/// A scroll over the whole map, the way the map screen shows it on a phone: scaled to the stage's width, every button
/// on the frame clock, the viewport moved each frame.
struct Scroll {
    // One entry for each frame, sorted ascending by the time scroll() returns, so an index no
    // longer names a frame.
    std::vector<double> workMs;
    std::size_t mostDrawCalls = 0;
    double renderMs = 0;
};

// The lambda runs once, on the first call, and the figures that follow read the same stored
// result. Its cost falls on whichever figure asks first.
const Scroll& scroll() {
    static const Scroll result = [] {
        MapWorld& w = mapWorld();
        MapBuilder builder = MapBuilder::fromValue(w.records, *w.world);
        auto map = builder.getResult();
        const auto tiles = builder.getObjectByType<MapTile>();
        // Tiles still loading would distort the scroll, so frames run until each tile has its
        // image or its resource has stopped processing. A tile that failed doesn't hold the loop,
        // and 2000 frames is the limit.
        for (int i = 0;
             i < 2000 && std::any_of(tiles.begin(), tiles.end(),
                                     [](const auto& t) { return !t->image() && t->resource()->isProcessing(); });
             ++i) {
            w.frame();
        }
        auto stage = make<Stage>(1024, 1820, 0x7EC8F0);
        Renderer renderer;
        renderer.setViewport(540, 960);
        // The stage is 1024 units wide and the viewport 540 pixels, so text is given about 0.527
        // pixels for each unit.
        TextSprite::setDefaultPixelScale(540.0f / 1024);
        const Rect bounds = map->mapBounds();
        const float scale = 1024 / bounds.width;
        map->setScale(scale);
        stage->addChild(map);
        for (const auto& button : builder.getObjectByType<MapLevelButton>()) {
            AnimationClock::shared().add(std::static_pointer_cast<Animatable>(button));
        }
        // The view is in map units, so the stage height is divided by the scale. For a map 2880
        // wide the scale is about 0.356 and the view 5118.75 high, starting with its lower edge at
        // y = 0 and moving towards negative y.
        Rect view{bounds.x, -1820 / scale, bounds.width, 1820 / scale};
        const int frames = 900;
        // The distance is the map's height less one view, so the last frame stops at the map's far
        // end. A height of 31200 with that view gives steps of about 28.98.
        const float stepY = (bounds.height - view.height) / frames;
        Scroll out;
        double renderTotal = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const double start = threadMs();
            view.y -= stepY;
            map->setViewport(view);
            w.frame();
            // Asking the culling layers for their visible children here puts the cost of that call
            // in the game's work and not in the drawing time.
            for (const auto& layer : map->layers().layers()) {
                if (auto* culling = dynamic_cast<CullingContainer*>(layer.get())) {
                    (void)culling->visibleChildren();
                }
            }
            out.workMs.push_back(threadMs() - start);
            // Drawing is timed by the wall clock, unlike the work above, so time spent outside
            // this thread counts too.
            const auto drawStart = Clock::now();
            renderer.render(*stage);
            renderTotal += msSince(drawStart);
            out.mostDrawCalls = std::max(out.mostDrawCalls, renderer.drawCalls());
        }
        out.renderMs = renderTotal / frames;
        std::sort(out.workMs.begin(), out.workMs.end());
        map->dispose();
        stage->dispose();
        // The level buttons were added to the shared clock, which every later frame() advances, so
        // they are taken off once the map is disposed of.
        AnimationClock::shared().clear();
        return out;
    }();
    return result;
}

// The initialiser registers the figure, and the variable exists to make that call happen at
// start-up. The lambda is handed over, not its result.
const bool buildFigure =
    bench::figure("map: 180-level map built", bench::atMost(300), "ms", [] { return buildTime(); });

const bool workFigure =
    bench::figure("map: game's work a frame while scrolling, 99th percentile", bench::atMost(1), "ms", [] {
        const auto& work = scroll().workMs;
        // Relies on the ascending sort: of 900 frames, index 900 * 99 / 100 = 891 is taken, which
        // leaves eight entries above it.
        return bench::Result{work[work.size() * 99 / 100], std::nan("")};
    });

const bool callsFigure = bench::figure("map: draw calls a frame while scrolling, most", bench::atMost(40), "", [] {
    return bench::Result{static_cast<double>(scroll().mostDrawCalls), std::nan("")};
});

const bool renderFigure = bench::figure("map: drawing a frame while scrolling, mean", bench::shown(), "ms", [] {
    return bench::Result{scroll().renderMs, std::nan("")};
});

} // namespace
} // namespace tovik
