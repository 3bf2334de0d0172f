#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/device/DeviceOptions.h"
#include "platform/input/InputProcessor.h"

namespace tovik {

/// A start-up failure that ends the program with one line of text.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The screen: one SDL window with an OpenGL ES 3 context current on it. The window is resizable; its size is in
/// window units, the drawable size in pixels, which differ on a screen at double scale.
class Window {
public:
    struct Setup {
        std::string title = "Tovik and Zabble";
        /// None: a 9:16 window that fits the display.
        std::optional<PixelSize> size;
        bool fullscreen = false;
    };

    /// Opens the window and makes its context current; throws `StartupError` when either cannot be had.
    explicit Window(const Setup& setup);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] PixelSize size() const;
    [[nodiscard]] PixelSize drawableSize() const;
    void resize(PixelSize size);
    [[nodiscard]] bool fullscreen() const;
    void setFullscreen(bool fullscreen);
    void setCursor(Cursor cursor);
    [[nodiscard]] Cursor cursor() const { return cursor_; }
    /// The id that SDL's window events carry.
    [[nodiscard]] std::uint32_t id() const;
    /// The display's refresh rate, 60 when the display does not say.
    [[nodiscard]] int refreshRate() const;
    /// Dots per inch of the display the window is on, a guess from the scale when the display does not say.
    [[nodiscard]] float dpi() const;
    /// The resolution in pixels of the display the window is on; zero when the display does not say.
    [[nodiscard]] PixelSize displaySize() const;
    /// Whether a swap waits for the display's refresh.
    [[nodiscard]] bool vsync() const { return vsync_; }

    /// Shows what was drawn; with vsync it waits for the display's next refresh.
    void swap();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    Cursor cursor_ = Cursor::Arrow;
    bool vsync_ = false;
};

} // namespace tovik
