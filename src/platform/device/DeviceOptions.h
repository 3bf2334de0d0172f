#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tovik {

/// What the phone-or-tablet test answers.
enum class DeviceKind { Phone, Tablet };

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// The command line's description of the device that the game runs on. Empty paths and languages mean "find it".
struct DeviceOptions {
    /// The window's size in window units; none fits a 9:16 window to the display.
    std::optional<PixelSize> size;
    bool fullscreen = false;
    DeviceKind device = DeviceKind::Phone;
    /// The first preferred language, as a tag such as "pt-BR".
    std::string lang;
    /// The application directory, holding root.json.
    std::filesystem::path content;
    /// Where saves and stores go.
    std::filesystem::path storage;
    /// A file of key=value lines for a deployment.
    std::filesystem::path settings;
    bool verbose = false;
};

/// Reads "540x960"; none for anything else, also for sizes out of 1 to 16384.
[[nodiscard]] std::optional<PixelSize> parsePixelSize(const std::string& text);

/// Reads the device's options into `options`, whose values stand as the defaults. `extend` may add the options of a
/// tool. Returns the exit code when the program should end at once: 0 after `--help` (printed on standard output), 2
/// after a wrong option (one line on standard error).
[[nodiscard]] std::optional<int> parseDeviceOptions(int argc, const char* const* argv, DeviceOptions& options,
                                                    const std::function<void(CLI::App&)>& extend = {});

} // namespace tovik
