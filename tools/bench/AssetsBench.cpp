// How long the start-up store takes to load its eleven files and decode the embedded animations, on the content
// build beside the program: the shipped atlases, fonts, clips and tutorial bundle.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Bench.h"
#include "assets/anim/AnimManager.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/store/AssetQueue.h"
#include "assets/store/Assets.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

/// The content build beside the program.
const std::filesystem::path& contentRoot() {
    static const std::filesystem::path root = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    return root;
}

/// Milliseconds from the start of a run to its end, frames as the main loop makes them, the best of three runs.
template <class Start>
bench::Result bestOfThree(Start start) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        HttpClient http(contentRoot());
        AssetServices::setHttp(&http);
        AssetServices::setApplicationDirectory(contentRoot());
        bool done = false;
        const auto began = std::chrono::steady_clock::now();
        [[maybe_unused]] const auto keep = start(done);
        while (!done) { // NOLINT(bugprone-infinite-loop): the load's callback, run by the polls, sets it
            http.poll();
            TimerService::shared().poll();
            AnimationClock::shared().advanceTime(1.0 / 60);
        }
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        Assets::resetInstance();
        AnimManager::resetInstance();
        LoaderManager::resetInstance();
        AssetServices::reset();
    }
    return {best, std::nan("")};
}

const bool startupFigure = bench::figure("assets: start-up files and animations", bench::atMost(400), "ms", [] {
    return bestOfThree([](bool& done) {
        Assets::instance().init(
            [&done] {
                AnimManager::inst().finishDecoding();
                done = true;
            },
            [](const std::string& faults) { throw std::runtime_error(faults); });
        return 0;
    });
});

const bool filesFigure = bench::figure("assets: start-up files alone", bench::shown(), "ms", [] {
    return bestOfThree([](bool& done) {
        auto queue = make<AssetQueue>();
        for (const std::string_view file : Assets::STARTUP_FILES) {
            queue->enqueue(std::string(file));
        }
        queue->loadQueue([&done](double progress) { done = progress >= 1; });
        return queue;
    });
});

} // namespace
} // namespace tovik
