// The monkey: the whole game with no window, as the driver runs it, under seeded random input for a number of frames.
// It prints a summary, or the first breach of the game's invariants with its seed and frame, and exits 1 on a breach.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Driver.h"
#include "Monkey.h"
#include "OffscreenRun.h"
#include "app/Game.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"

namespace {

/// Whether a settings file names a game server.
bool namesServer(const std::filesystem::path& settings) {
    // A file that cannot be opened yields no lines, so the answer is false.
    std::ifstream in(settings);
    for (std::string line; std::getline(in, line);) {
        // "server_url=" is 11 characters long, so a line with nothing after the sign names no
        // server. The key must start the line; an indented one does not count.
        if (line.rfind("server_url=", 0) == 0 && line.size() > 11) {
            return true;
        }
    }
    return false;
}

void printSummary(const tovik::Monkey::Report& report, std::uint64_t seed, bool online, double seconds) {
    // The rate is printed as 0 when no time was measured, which avoids a division by zero.
    std::cout << "monkey: seed " << seed << (online ? ", online" : ", offline") << ": " << report.frames
              << " frames in " << seconds << " s (" << (seconds > 0 ? static_cast<double>(report.frames) / seconds : 0)
              << " frames/s)\n";
    std::cout << "  steps:";
    // The map is sorted by key, so summaries of different runs list their steps in the same order
    // and compare easily.
    for (const auto& [kind, count] : report.steps) {
        std::cout << " " << kind << "=" << count;
    }
    std::cout << "\n  frames by screen:";
    for (const auto& [screen, count] : report.framesOnScreen) {
        std::cout << " " << screen << "=" << count;
    }
    std::cout << "\n  dialogs met (" << report.dialogsSeen.size() << "):";
    for (const std::string& key : report.dialogsSeen) {
        std::cout << " " << key;
    }
    std::cout << "\n  open levels: " << report.openLevels << "\n";
    // The stream keeps its number base, so it is set back to decimal for the breach frame that may
    // follow.
    std::cout << "  digest: " << std::hex << report.digest << std::dec << "\n";
}

} // namespace

// Returns 0 when the checks held, 1 on a breach, 2 when the start fails with a StartupError, or
// the code that option parsing hands back.
int main(int argc, char** argv) {
    using namespace tovik;
    constexpr std::int64_t kDefaultTime = 1'735'689'600'000; // 2025-01-01 00:00 UTC
    DeviceOptions options;
    options.size = PixelSize{540, 960};
    Monkey::Options monkey;
    std::int64_t time = kDefaultTime;
    std::string breachShot;
    const auto exit = parseDeviceOptions(argc, argv, options, [&](CLI::App& app) {
        app.description("Plays the whole game with seeded random input and checks its invariants after every frame.");
        // Only the text is replaced. The option has to be registered before this callback runs, as
        // CLI11 throws for an unknown name.
        app.get_option("--storage")
            ->description("Saves, key/value stores and queues (default: a fresh folder, removed at the end)");
        app.add_option("--seed", monkey.seed, "The random seed of the game and of the input (default: 1)");
        app.add_option("--frames", monkey.frames, "How many frames to run (default: 1000000)")
            ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
        app.add_option("--stuck-frames", monkey.stuckFrames,
                       "Frames on one screen and dialog stack, despite input, that count as stuck (default: 20000)")
            ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
        app.add_option("--progress-frames", monkey.progressFrames,
                       "Frames between the progress lines on standard error (default: 50000)")
            ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
        app.add_option("--breach-shot", breachShot, "Where to write the screen as a PNG on a breach");
        app.add_option("--time", time, "The Unix time at start, in milliseconds (default: 1735689600000)");
    });
    // A value means that the program is to end here with that code, before any host is built.
    if (exit) {
        return *exit;
    }
    // Without a settings file the run counts as offline, and the monkey then also checks that best
    // scores never fall.
    monkey.online = !options.settings.empty() && namesServer(options.settings);
    // The monkey draws its points inside this size, so it has to match the window the host is
    // given.
    monkey.window = options.size.value_or(PixelSize{540, 960});

    // Declared before the host and the driver, so it is destroyed after them; the driver is handed
    // its clock.
    OffscreenRun run(options, "tovik-monkey", time, monkey.seed);
    try {
        Host host(run.takeSetup(), makeGame());
        // What the game prints on standard output is no part of the monkey's report.
        std::ostringstream printed;
        Driver driver(host, run.clock(), printed);
        // The same seed goes to the run, to these commands and to the monkey, so --seed steers all
        // three.
        addDriverCommands(driver, monkey.seed);
        // Real time, apart from the game's clock, which the monkey moves about. It starts after
        // the host is built, so the frame rate leaves out the start of the game.
        const auto started = std::chrono::steady_clock::now();
        monkey.progress = [&](std::int64_t frames) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Goes to standard error to keep the report on standard output free of progress lines.
            // A count of live objects that climbs from line to line hints at objects that are not
            // released.
            std::cerr << "monkey: seed " << monkey.seed << ": " << frames << " frames, "
                      << static_cast<std::int64_t>(static_cast<double>(frames) / seconds) << " frames/s, "
                      << Object::liveCount() << " live objects" << std::endl;
        };
        // The constructor copies the options, so progress has to be set before this line.
        const Monkey::Report report = Monkey(driver, monkey).run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        printSummary(report, monkey.seed, monkey.online, seconds);
        if (report.breach.empty()) {
            return 0;
        }
        std::cout << "monkey: BREACH at seed " << monkey.seed << ", frame " << report.breachFrame << ": "
                  << report.breach << "\n  the steps before it:\n";
        for (const std::string& step : report.lastSteps) {
            std::cout << "    " << step << "\n";
        }
        if (!breachShot.empty()) {
            // A picture that cannot be made is only reported: the breach has been printed by then,
            // and the exit code stays 1.
            try {
                driver.runLine("shot " + breachShot);
                std::cout << "  the screen: " << breachShot << "\n";
            } catch (const std::exception& e) {
                std::cout << "  no picture of the screen: " << e.what() << "\n";
            }
        }
        return 1;
    } catch (const StartupError& e) {
        // A code of its own lets a script tell a game that did not start from one that broke a
        // rule.
        std::cerr << "monkey: " << e.what() << "\n";
        return 2;
    }
}
