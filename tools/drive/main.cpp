// The test driver: the whole program with no window to see and no sound to hear, on a clock that the script on
// standard input moves. See Driver.h for the script and addPlatformCommands for its commands.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "Driver.h"
#include "LevelSource.h"
#include "OffscreenRun.h"
#include "app/FieldGame.h"
#include "app/Game.h"
#include "app/PlatformTestScene.h"
#include "field/FieldAssembly.h"
#include "platform/core/Clock.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"

namespace {

/// A level file as the game reads it, or its author writes it (`.lvl`, built to the game's form first); throws
/// with the file's name and the fault.
tovik::LevelFile readLevel(const std::string& path) {
    if (std::filesystem::path(path).extension() != ".lvl") {
        return tovik::FieldAssembly::load(path);
    }
    const std::string name = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw tovik::LevelFileError("level file " + name + ": cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    tovik::LevelFile level =
        tovik::LevelFile::parse(tovik::pack::levelXml(tovik::pack::readLevel(text.str(), name)), name);
    tovik::FieldAssembly::check(level);
    return level;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tovik;
    constexpr std::int64_t kDefaultTime = 1'735'689'600'000; // 2025-01-01 00:00 UTC
    DeviceOptions options;
    options.size = PixelSize{540, 960};
    std::uint64_t seed = 1;
    std::int64_t time = kDefaultTime;
    std::string levelPath;
    bool testScene = false;
    const auto exit = parseDeviceOptions(argc, argv, options, [&](CLI::App& app) {
        app.description("Runs the game with no window on a clock that a script moves: one command a line on standard "
                        "input.");
        app.get_option("--storage")
            ->description("Saves, key/value stores and queues (default: a fresh folder, removed "
                          "at the end)");
        app.add_option("--seed", seed, "The random seed (default: 1)");
        app.add_option("--time", time, "The Unix time at start, in milliseconds (default: 1735689600000)");
        app.add_flag("--test-scene", testScene, "The platform's own test scene instead of the game");
        app.add_option("--level", levelPath, "The play field alone, on that level file (.xml, or .lvl as written)");
    });
    if (exit) {
        return *exit;
    }

    std::optional<LevelFile> level;
    if (!levelPath.empty()) {
        try {
            level = readLevel(levelPath);
        } catch (const std::exception& e) {
            std::cerr << "drive: " << e.what() << "\n";
            return 2;
        }
    }

    OffscreenRun run(options, "tovik-drive", time, seed);
    try {
        std::unique_ptr<HostedGame> game;
        if (testScene) {
            game = std::make_unique<PlatformTestScene>();
        } else if (level) {
            game = std::make_unique<FieldGame>(std::move(*level));
        } else {
            game = makeGame();
        }
        Host host(run.takeSetup(), std::move(game));
        Driver driver(host, run.clock(), std::cout);
        addDriverCommands(driver, seed);
        return driver.run(std::cin, std::cerr);
    } catch (const StartupError& e) {
        std::cerr << "drive: " << e.what() << "\n";
        return 1;
    }
}
