/*
 * Opens one SDL window with an OpenGL ES 3 context and answers questions about it and its display.
 * What SDL hands out is kept in `Handles`, whose destructor releases it, also when the constructor
 * throws halfway. The constructor's order matters: video first, then the context attributes, the
 * window, the context, and last the calls that need a current context. Later queries go to SDL
 * through the window handle held at that moment; `resize` may replace it, so the window's id
 * should be asked for again afterwards.
 */
#include "platform/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/core/Log.h"

namespace tovik {
namespace {

/// A 9:16 window that takes most of the display's height and fits its width.
PixelSize fittingSize() {
    // These values serve when neither display query can fill the rectangle.
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    int height = usable.h * 9 / 10;
    int width = height * 9 / 16;
    // A usable area of 1920 by 1080 gives a height of 972 and a width of 546, which fits. One of
    // 400 by 1000 gives 506 by 900; 506 exceeds 360, so the width rules and the result is 360 by
    // 640.
    if (width > usable.w * 9 / 10) {
        width = usable.w * 9 / 10;
        height = width * 16 / 9;
    }
    // The floor is the same 90 by 160 that the constructor sets as the window's minimum size.
    return {std::max(width, 90), std::max(height, 160)};
}

/// The graphics driver keeps caches in memory of its own that only the ending process frees. Unloaded when the context
/// goes, those would show as leaks to the leak checker of a checked build, so there the driver stays loaded.
void keepGraphicsDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The main program is listed with an empty name and is skipped. RTLD_NOLOAD brings in
            // nothing new; it lets RTLD_NODELETE be added to a library that is already in memory.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

} // namespace

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string title;
    Uint32 flags = 0;
    /// The system's cursors, by `Cursor`, made when first shown.
    SDL_Cursor* cursors[3] = {};

    // Releases what depends on something else before the thing it depends on: cursors and context
    // before the window, the video subsystem last. The null checks matter because a constructor
    // that failed early leaves later members unset.
    ~Handles() {
        for (SDL_Cursor* cursor : cursors) {
            if (cursor != nullptr) {
                SDL_FreeCursor(cursor);
            }
        }
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const Setup& setup) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(std::string("no video: ") + SDL_GetError());
    }
    // Made as soon as video has started: from here on a throw destroys this member, which also
    // ends the video subsystem. A failure above has nothing to end.
    handles_ = std::make_unique<Handles>();
    // Without a display SDL falls back to drivers that show nothing: only a caller who asks for one gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        throw StartupError("no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const PixelSize size = setup.size.value_or(fittingSize());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (setup.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    handles_->title = setup.title;
    // Kept for `resize`, which makes its replacement window without full screen.
    handles_->flags = flags & ~static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
    handles_->window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, flags);
    if (handles_->window == nullptr) {
        throw StartupError(std::string("no window with OpenGL ES 3: ") + SDL_GetError());
    }
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (handles_->context == nullptr) {
        throw StartupError(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
    }
    // The attributes are a request; the version string tells what the driver gave. Comparing 11
    // characters accepts "OpenGL ES 3.0" and "OpenGL ES 3.2" alike and rejects "OpenGL ES 2.0". A
    // null string means there is no usable context.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        throw StartupError(std::string("no OpenGL ES 3 context: the driver offers ") +
                           (version != nullptr ? version : "nothing"));
    }
    keepGraphicsDriverLoaded();
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_SetWindowMinimumSize(handles_->window, 90, 160);
    log::debug("Window {}x{} ({}x{} pixels), {} on {}, vsync {}", this->size().width, this->size().height,
               drawableSize().width, drawableSize().height, version,
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), vsync_ ? "on" : "off");
}

// Defined here because destroying the `unique_ptr` needs the complete `Handles`.
Window::~Window() = default;

PixelSize Window::size() const {
    PixelSize s;
    SDL_GetWindowSize(handles_->window, &s.width, &s.height);
    return s;
}

PixelSize Window::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(handles_->window, &s.width, &s.height);
    return s;
}

void Window::resize(PixelSize size) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") != 0) {
        SDL_SetWindowSize(handles_->window, size.width, size.height);
        return;
    }
    // A window without a screen keeps the drawing surface it was made with: one of the new size takes over the
    // context, with everything in it.
    SDL_Window* resized = SDL_CreateWindow(handles_->title.c_str(), 0, 0, size.width, size.height, handles_->flags);
    // The old window is destroyed only after the context has moved. If the move fails, the reason
    // is logged before other SDL calls can overwrite it, and the old window takes the context back
    // at its old size.
    if (resized == nullptr || SDL_GL_MakeCurrent(resized, handles_->context) != 0) {
        log::warn("The window cannot take another size: {}", SDL_GetError());
        if (resized != nullptr) {
            SDL_DestroyWindow(resized);
        }
        SDL_GL_MakeCurrent(handles_->window, handles_->context);
        return;
    }
    SDL_DestroyWindow(handles_->window);
    handles_->window = resized;
    // The interval is applied again now that another window is current, to match what the
    // constructor obtained.
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
}

bool Window::fullscreen() const {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test covers the mode that
    // `setFullscreen` enters.
    return (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(handles_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn("Full screen cannot be {}: {}", fullscreen ? "entered" : "left", SDL_GetError());
    }
}

void Window::setCursor(Cursor cursor) {
    if (cursor == cursor_) {
        return;
    }
    cursor_ = cursor;
    // The order has to follow the `Cursor` enumerators, since their value indexes both this table
    // and `cursors`; a further cursor needs both to grow.
    constexpr SDL_SystemCursor system[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
    const auto index = static_cast<std::size_t>(cursor);
    SDL_Cursor*& handle = handles_->cursors[index];
    if (handle == nullptr) {
        handle = SDL_CreateSystemCursor(system[index]);
    }
    if (handle != nullptr) {
        SDL_SetCursor(handle);
    }
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(handles_->window);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    // The index is negative when SDL cannot tell the display; the first one is asked then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(handles_->window));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

float Window::dpi() const {
    float diagonal = 0;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(handles_->window));
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0) {
        return diagonal;
    }
    // Desktop screens are laid out for 96 dots per inch at single scale.
    const PixelSize window = size();
    // A window of 1080 units backed by 2160 pixels gives 96 * 2160 / 1080 = 192.
    return window.width > 0 ? 96.0F * static_cast<float>(drawableSize().width) / static_cast<float>(window.width)
                            : 96.0F;
}

PixelSize Window::displaySize() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(handles_->window));
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        return {mode.w, mode.h};
    }
    return {};
}

void Window::swap() {
    SDL_GL_SwapWindow(handles_->window);
}

} // namespace tovik
