// The play field's figures, on the heaviest field it meets: 33 rows whose win drop lets some three hundred bubbles
// fall at once. The whole field runs as the game runs it, on a hidden window; three shots win the level.
// TOVIK_BENCH_FRAMES=1 prints every frame (number, whole, step alone, falling bodies, bodies in the physics space,
// monotonic time) on standard error, to set beside a profile.
#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Bench.h"
#include "LevelSource.h"
#include "app/FieldGame.h"
#include "field/FieldAssembly.h"
#include "field/GameScene.h"
#include "platform/core/Clock.h"
#include "platform/device/Host.h"

namespace tovik::bench {
namespace {

/// The processor time of this thread alone, in milliseconds: the graphics driver rasterises on threads of its own,
/// and this thread's waits for them are not the game's work.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The three shots, in field units: the green pair at the bottom left, the blue ones at the right, then the red
/// chain straight above the cannon.
constexpr Point kShots[] = {{58, 468}, {582, 468}, {320, 468}};

LevelFile winDropLevel() {
    const std::filesystem::path path = std::filesystem::path(TOVIK_BENCH_LEVELS) / "win_drop_33.lvl";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    LevelFile level = LevelFile::parse(pack::levelXml(pack::readLevel(text.str(), path.filename().string())),
                                       path.filename().string());
    FieldAssembly::check(level);
    return level;
}

struct Play {
    /// The game's own time of each frame from the field's start to the level's end: input, services, clocks, the
    /// field's step and, when drawing, the walk of the display list that hands the batches to the graphics driver,
    /// as processor time of the game's thread, less what that thread spends inside the driver's drawing calls.
    std::vector<double> frameMs;
    /// That time inside the driver, each frame: the software driver of the test machines does its vertex work there.
    std::vector<double> driverMs;
    std::size_t mostDrawCalls = 0;
    std::string status;
};

Play play(bool drawing) {
    auto clock = std::make_shared<ManualClock>(1'735'689'600'000);
    Host::Setup setup;
    setup.options.size = PixelSize{540, 960};
    setup.clock = clock;
    setup.network = NetworkType::Wifi;
    setup.silent = true;
    auto owned = std::make_unique<FieldGame>(winDropLevel());
    FieldGame& game = *owned;
    Host host(std::move(setup), std::move(owned));
    Play result;
    std::size_t fired = 0;
    std::int64_t carry = 0;
    for (int frame = 0; frame < 20'000; ++frame) {
        carry += 1000;
        clock->advance(carry / 60);
        carry %= 60;
        GameScene* scene = game.scene();
        const bool timed = scene != nullptr && scene->isRunning();
        const double began = threadMs();
        if (timed && fired < std::size(kShots) && !scene->cannonBlocked() && !scene->shot().inFlight()) {
            scene->setCannonAngle(kShots[fired++]);
            scene->fireCannonZoneClick();
        }
        host.runFrame();
        const double stepped = threadMs();
        if (drawing) {
            host.draw();
        }
        const double ended = threadMs();
        if (drawing) {
            // The rasteriser's own work, left out of the figure.
            glFinish();
            result.mostDrawCalls = std::max(result.mostDrawCalls, host.drawCalls());
        }
        if (timed) {
            const double driver = drawing ? host.driverMs() : 0;
            result.frameMs.push_back(ended - began - driver);
            result.driverMs.push_back(driver);
            if (std::getenv("TOVIK_BENCH_FRAMES") != nullptr) {
                timespec mono{};
                clock_gettime(CLOCK_MONOTONIC, &mono);
                std::fprintf(stderr, "%zu %.3f %.3f %zu %zu %ld.%09ld\n", result.frameMs.size(), ended - began,
                             stepped - began, scene->liveObjects().size(), scene->physics().space().bodies().size(),
                             mono.tv_sec, mono.tv_nsec);
            }
            if (scene->gameOverStatus && scene->liveObjects().empty()) {
                result.status = *scene->gameOverStatus;
                break;
            }
        }
    }
    if (result.status != "good") {
        throw std::runtime_error("the level was not won (" + (result.status.empty() ? "no end" : result.status) + ")");
    }
    if (!host.errors().empty()) {
        throw std::runtime_error(host.errors().front());
    }
    return result;
}

const Play& drawn() {
    static const Play once = play(true);
    return once;
}

double percentile(std::vector<double> values, double fraction) {
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

const bool p99Figure = bench::figure("field: game's work a frame, 99th percentile", bench::atMost(1), "ms", [] {
    return Result{percentile(drawn().frameMs, 0.99), std::nan("")};
});

const bool driverFigure =
    bench::figure("field: graphics driver's drawing calls a frame, 99th percentile", bench::shown(), "ms", [] {
        return Result{percentile(drawn().driverMs, 0.99), std::nan("")};
    });
const bool longestFigure = bench::figure("field: game's work a frame, longest", bench::atMost(8), "ms", [] {
    return Result{*std::max_element(drawn().frameMs.begin(), drawn().frameMs.end()), std::nan("")};
});

const bool drawCallsFigure = bench::figure("field: draw calls a frame, most", bench::atMost(40), "", [] {
    return Result{static_cast<double>(drawn().mostDrawCalls), std::nan("")};
});

const bool speedFigure = bench::figure("field: speed without drawing", bench::atLeast(100), "x real time", [] {
    const Play undrawn = play(false);
    double total = 0;
    for (const double ms : undrawn.frameMs) {
        total += ms;
    }
    return Result{static_cast<double>(undrawn.frameMs.size()) * (1000.0 / 60.0) / total, std::nan("")};
});

} // namespace
} // namespace tovik::bench
