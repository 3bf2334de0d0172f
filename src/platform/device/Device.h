#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/NetworkType.h"
#include "platform/device/Settings.h"
#include "platform/device/Window.h"

namespace tovik {

/// The native stage's display state, under the names that the game's data use.
enum class DisplayState { Normal, FullScreen, FullScreenInteractive };

/// The device that the game runs on: what it tells about itself, its life cycle and its network. It raises the
/// events of `DeviceEvents.h` on itself: "activate" and "deactivate" when the window gains or loses the player's
/// attention, the cancelable "exiting" when the window is closed, and "networkChange".
class Device final : public EventDispatcher {
public:
    /// What is known of the device before the game starts.
    struct Facts {
        DeviceOptions options;
        std::vector<std::string> languages;
        std::filesystem::path applicationDirectory;
        std::filesystem::path storageDirectory;
        Settings settings;
        NetworkType network = NetworkType::Wifi;
    };

    /// `window` may be none, for a device without a screen; it must outlive the device.
    Device(Facts facts, Window* window);

    [[nodiscard]] const DeviceOptions& options() const { return facts_.options; }
    [[nodiscard]] DeviceKind kind() const { return facts_.options.device; }
    [[nodiscard]] bool isTablet() const { return kind() == DeviceKind::Tablet; }
    /// Language tags such as "pt-BR", the most preferred first; may be empty.
    [[nodiscard]] const std::vector<std::string>& preferredLanguages() const { return facts_.languages; }
    [[nodiscard]] float screenDpi() const;
    /// The screen's resolution in pixels; zero for a device without a screen.
    [[nodiscard]] PixelSize screenResolution() const;
    /// Read-only: the packaged content with root.json.
    [[nodiscard]] const std::filesystem::path& applicationDirectory() const { return facts_.applicationDirectory; }
    /// Read-write: saves and stores. It exists.
    [[nodiscard]] const std::filesystem::path& storageDirectory() const { return facts_.storageDirectory; }
    [[nodiscard]] const Settings& settings() const { return facts_.settings; }

    [[nodiscard]] NetworkType networkType() const { return facts_.network; }
    /// Raises "networkChange" when the type changes.
    void setNetworkType(NetworkType type);

    void setCursor(Cursor cursor);
    [[nodiscard]] Cursor cursor() const { return cursor_; }
    [[nodiscard]] DisplayState displayState() const;
    /// Both full-screen states fill the display.
    void setDisplayState(DisplayState state);

    [[nodiscard]] bool isActive() const { return active_; }
    /// The platform tells of a change of attention; raises "activate" or "deactivate" when the state changes.
    void setActive(bool active);
    /// Raises "exiting"; true when no listener refused the exit.
    [[nodiscard]] bool requestExit();

private:
    Facts facts_;
    Window* window_;
    Cursor cursor_ = Cursor::Arrow;
    DisplayState displayState_ = DisplayState::Normal;
    bool active_ = true;
};

} // namespace tovik
