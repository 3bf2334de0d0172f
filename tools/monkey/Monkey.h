#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DeviceOptions.h"
#include "platform/display/Geometry.h"

namespace tovik {

class DisplayObject;
class Driver;

/// Plays the whole game with random input from one seed: taps and drags, mostly on the buttons that show, typed
/// text, turns of the window, the game sent to the background and back, the clock moved on and set back, the network
/// switched. After every frame it checks what must always hold, and stops at the first breach with the seed, the
/// frame and the last steps that led there.
class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::int64_t frames = 1'000'000;
        /// Whether a game server is there: best scores may then be replaced by the server's.
        bool online = false;
        /// Frames with the same screen and dialogs, despite input, that count as a screen that cannot be left.
        std::int64_t stuckFrames = 20'000;
        PixelSize window{540, 960};
        /// Told the frames run so far every `progressFrames`, so that a long run shows that it moves.
        std::function<void(std::int64_t)> progress;
        std::int64_t progressFrames = 50'000;
    };

    struct Report {
        std::int64_t frames = 0;
        /// Empty when every frame held.
        std::string breach;
        std::int64_t breachFrame = -1;
        /// The steps before the breach, oldest first.
        std::vector<std::string> lastSteps;
        std::map<std::string, std::int64_t> steps;
        std::map<std::string, std::int64_t> framesOnScreen;
        std::set<std::string> dialogsSeen;
        std::int32_t openLevels = 0;
        /// Folds the screen, the dialogs and the player's counts of every frame: equal runs give equal digests.
        std::uint64_t digest = 0;
    };

    Monkey(Driver& driver, const Options& options);

    Report run();

private:
    struct Target {
        Point window;
        std::string name;
    };

    void step();
    void tapButton();
    void tapAt(Point window, const std::string& name);
    void drag();
    void typeText();
    void resize();
    void backgroundAndBack();
    void moveClock();
    void switchNetwork();
    void idle(int frames);
    void command(const std::string& line, const std::string& kind);

    /// One frame of the game, then the checks; false once a check has failed or the program has exited.
    bool frame();
    void check();
    void fail(const std::string& message);
    [[nodiscard]] bool stopped() const;

    [[nodiscard]] std::vector<Target> targets();
    void collect(DisplayObject& object, std::vector<Target>& found) const;
    [[nodiscard]] Point randomPoint();
    [[nodiscard]] int between(int least, int most);
    [[nodiscard]] bool chance(double p);
    void note(const std::string& step);

    Driver& driver_;
    Options options_;
    std::mt19937_64 random_;
    Report report_;
    PixelSize window_;
    std::int64_t firstFrame_ = 0;
    std::int64_t lastChecked_ = -1;
    std::deque<std::string> trail_;
    std::string signature_;
    std::int64_t sameSince_ = 0;
    std::map<std::string, std::int32_t> bestPoints_;
};

} // namespace tovik
