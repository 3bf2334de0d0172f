#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/Host.h"

namespace tovik {
class DisplayObject;
class MapComponent;
} // namespace tovik

/// Plays the whole game as a finger would, for the game's figures: waits for an element, taps it, takes a level from
/// the map and leaves it again.
namespace tovik::bench {

/// The game as the bench runs it: on the content build beside this program, with a storage folder of its own that
/// goes with it. `prepare` may put files into the storage folder before the game starts.
struct BenchGame {
    explicit BenchGame(const std::string& name);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    [[nodiscard]] Host::Setup setup() const;

    std::filesystem::path storage;
};

/// The last layout element of that ident in drawing order whose chain of ancestors shows, as a player sees it.
[[nodiscard]] DisplayObject* shown(Host& host, std::string_view name);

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

/// Presses and releases the middle of a shown object, and lets the game see both.
void tap(Host& host, const char* name);
/// Whether that element shows within that many frames.
[[nodiscard]] bool shownWithin(Host& host, const char* name, int frames);
/// The map while it shows.
[[nodiscard]] MapComponent* shownMap();
/// From the map into the level of that number and past its tutorial, if it shows one.
void enterLevel(Host& host, int number);
/// Ends the running level as the quit question does, and lets the map come back with the pictures of its view.
void leaveLevel(Host& host);

} // namespace tovik::bench
