#pragma once

#include <filesystem>
#include <string>

namespace tovik {

class Host;

/// The game as the platform runs it. The launcher makes one, the host prepares it before it opens the window and
/// starts it once the window, the device and the stage exist, steps it 60 times a second while the device is active,
/// and stops it before the window closes.
///
/// The life cycle reaches the game as the device's events ("activate", "deactivate", the cancelable "exiting"), a
/// change of the screen as the stage's "resize", and the options through the device.
class HostedGame {
public:
    virtual ~HostedGame() = default;

    /// The stage's width in stage units; its height follows the screen's shape.
    [[nodiscard]] virtual float stageWidth() const { return 1024; }
    /// Before the window and its graphics context are made, which takes a while: work that needs neither, such as
    /// reading files and decoding them on the workers, may start here, to be ready when `start` wants it.
    virtual void prepare(const std::filesystem::path& applicationDirectory) { (void)applicationDirectory; }
    /// Builds the game on the host's stage.
    virtual void start(Host& host) = 0;
    /// One step of 1/60 s: after the input, the services and the animation clock, before "enterFrame".
    virtual void step() {}
    /// An uncaught error, after the host recorded it: for the game's own report.
    virtual void uncaughtError(const std::string& message) { (void)message; }
    /// The host is about to close the window: the last moment to let go of what the game holds.
    virtual void stop() {}
};

} // namespace tovik
