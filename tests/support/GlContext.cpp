/*
 * Keeps one hidden window and OpenGL ES context for the whole process and gives drawing tests a
 * renderer and pixel helpers on top of it. The first ensure() builds both; later calls make them
 * current again, or go on returning false once an attempt has failed. Renderers and ScreenWindows
 * borrow that context, so ensure() has to succeed before either is made.
 */
#include "support/GlContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>

#include "platform/display/Stage.h"

namespace tovik::testing {
namespace {

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::string error;

    // Undone in the reverse order of making: the context before its window, and both before the
    // video subsystem they live in.
    ~Context() {
        if (gl != nullptr) {
            SDL_GL_DeleteContext(gl);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Context& context() {
    static Context instance;
    return instance;
}

// The graphics driver's libraries are loaded and unloaded at run time; unloaded, the memory they still point to
// would look leaked to the leak checker. Keeping them loaded to the end lets it see that the memory is held.
int keepLoaded(dl_phdr_info* info, std::size_t, void*) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/') {
        // RTLD_NOLOAD loads nothing new; it finds the library already in memory so that
        // RTLD_NODELETE can pin it.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    // Any other value would stop dl_iterate_phdr at this library.
    return 0;
}

bool makeContext(Context& c) {
    // Another window of this process (the host's) may have set attributes this context cannot match.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    c.gl = SDL_GL_CreateContext(c.window);
    if (c.gl == nullptr) {
        c.error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return false;
    }
    // Runs after the context is made, when the driver's libraries have been loaded and can be
    // found.
    dl_iterate_phdr(keepLoaded, nullptr);
    return true;
}

} // namespace

bool GlContext::ensure() {
    Context& c = context();
    if (c.gl != nullptr) {
        SDL_GL_MakeCurrent(c.window, c.gl);
        return true;
    }
    // A recorded error is final: without this, each later test would start SDL and open a window
    // again.
    if (!c.error.empty()) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        c.error = std::string("no video: ") + SDL_GetError() + " (set SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    c.window = SDL_CreateWindow("tests", 0, 0, size, size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (c.window == nullptr) {
        c.error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    return makeContext(c);
}

const char* GlContext::error() {
    return context().error.c_str();
}

// Needs an earlier successful ensure(). If no new context can be made, gl stays null and the error
// is set, so ensure() returns false from then on.
void GlContext::replace() {
    Context& c = context();
    SDL_GL_MakeCurrent(c.window, nullptr);
    SDL_GL_DeleteContext(c.gl);
    c.gl = nullptr;
    makeContext(c);
    SDL_GL_MakeCurrent(c.window, c.gl);
}

void GlTest::SetUp() {
    // ASSERT_TRUE leaves SetUp on failure; googletest then skips the test body but still calls
    // TearDown, where resetting a null renderer does nothing.
    ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
    renderer = std::make_unique<Renderer>();
    renderer->setViewport(GlContext::size, GlContext::size);
}

void GlTest::TearDown() {
    renderer.reset();
}

PixelImage GlTest::draw(Stage& stage) {
    renderer->render(stage);
    return renderer->readPixels();
}

std::uint32_t pixelAt(const PixelImage& image, int x, int y) {
    // Four bytes a pixel, row after row: in an image 256 wide, (3, 2) starts at byte (2 * 256 + 3)
    // * 4 = 2060. x and y must lie inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 4;
    return static_cast<std::uint32_t>(image.rgba[i]) << 24 | static_cast<std::uint32_t>(image.rgba[i + 1]) << 16 |
           static_cast<std::uint32_t>(image.rgba[i + 2]) << 8 | image.rgba[i + 3];
}

PixelImage solidPixels(int width, int height, std::uint32_t rgba) {
    PixelImage image{width, height, {}};
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        // The casts keep the low byte: 0x11223344 is stored as 11, 22, 33, 44, the order pixelAt
        // reads back.
        image.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        image.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return image;
}

ScreenWindow::ScreenWindow(int width, int height) {
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    window_ = SDL_CreateWindow("screen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) {
        SDL_GL_MakeCurrent(window_, context);
    }
}

ScreenWindow::~ScreenWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // The context was current on the window just destroyed; this binds it to the shared window
    // again for whatever draws next.
    GlContext::ensure();
}

} // namespace tovik::testing
