#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/NetworkType.h"
#include "platform/device/StageGeometry.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Audio;
class Device;
class HostedGame;
class InputProcessor;
class IoPump;
class Renderer;
class Stage;
class Window;

/// Runs the game on this machine: the window with its graphics context, the device, the stage and the main loop.
///
/// Each step of 1/60 s runs, in this order: the input queued since the last step, the services (files, requests,
/// millisecond timers), the animation clock, the game's step and the stage's "enterFrame"; each under its own guard,
/// so that an exception ends only that part and is reported. The stage is drawn after the steps of a display refresh,
/// only when it needs it. While the device is inactive nothing steps or draws, but the services still run. A change
/// of attention raises "activate" or "deactivate" on the device, then on the stage.
class Host {
public:
    struct Setup {
        DeviceOptions options;
        /// The one clock of the run; installed as the shared clock.
        std::shared_ptr<Clock> clock;
        /// The seed of the shared random source.
        std::uint64_t seed = 1;
        /// Sets the network type instead of watching the system's links.
        std::optional<NetworkType> network;
        /// Plays no sound, whatever the machine has.
        bool silent = false;
        std::string title = "Tovik and Zabble";
    };

    /// Opens everything and starts the game; throws `StartupError` with a one-line reason when it cannot.
    Host(Setup setup, std::unique_ptr<HostedGame> game);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The real main loop, at the display's pace, until an exit is accepted.
    void run();

    /// One pass of the real loop without its wait: the window's events, the steps that are due, and a drawing when
    /// the stage needs one. False once an exit was accepted.
    bool tick();
    /// One pass of the real loop with its wait while the game is inactive; false once an exit was accepted.
    bool tickOrIdle();
    /// Reads the window's events: life cycle and resizes act at once, input waits for the next step.
    void pumpEvents();
    /// One step of the game, whatever the clock says.
    void step();
    /// One frame as a script runs it: the window's events, then a step, or only the services while inactive.
    void runFrame();
    /// Gives the window another size in window units; the stage follows at once.
    void resizeWindow(PixelSize size);
    /// Draws the stage now, needed or not, without showing it; `present` shows what was drawn.
    void draw();
    void present();
    /// The screen's pixels as last drawn, the top row first.
    [[nodiscard]] PixelImage readScreen() const;

    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] Device& device() { return *device_; }
    [[nodiscard]] Stage& stage() { return *stage_; }
    [[nodiscard]] Window& window() { return *window_; }
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    /// Turns the window's input into the stage's touch, mouse and key events.
    [[nodiscard]] InputProcessor& input() { return *input_; }
    [[nodiscard]] Clock& clock() { return *setup_.clock; }
    /// Files, key/value stores and requests; polled each step, also while the device is inactive.
    [[nodiscard]] IoPump& io();
    /// The sound output; silent where there is no sound device.
    [[nodiscard]] Audio& audio();
    [[nodiscard]] Random& random() { return Random::shared(); }
    [[nodiscard]] const StageGeometry& geometry() const { return geometry_; }
    /// The steps run so far.
    [[nodiscard]] std::int64_t frame() const { return frame_; }
    /// The drawings made so far, and the draw calls of the last one.
    [[nodiscard]] std::int64_t drawings() const { return drawings_; }
    [[nodiscard]] std::size_t drawCalls() const { return drawCalls_; }
    /// This thread's processor time in the graphics driver's drawing calls during the last `draw`, in ms.
    [[nodiscard]] double driverMs() const { return driverMs_; }
    /// Every uncaught error reported since the start, oldest first.
    [[nodiscard]] const std::vector<std::string>& errors() const;

private:
    struct Parts;

    void deliverInput();
    void pollServices();
    void updateGeometry();
    void setFocus(bool focused, bool minimised);
    [[nodiscard]] bool needsDrawing() const;

    Setup setup_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Device> device_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<InputProcessor> input_;
    std::unique_ptr<HostedGame> game_;
    StageGeometry geometry_;
    std::int64_t frame_ = 0;
    std::int64_t drawings_ = 0;
    std::size_t drawCalls_ = 0;
    double driverMs_ = 0;
    std::int64_t nextNetworkProbeMs_ = 0;
    bool running_ = true;
    bool focused_ = true;
    bool minimised_ = false;
    bool forceDrawing_ = true;
};

} // namespace tovik
