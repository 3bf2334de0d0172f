/*
 * Opens a hidden SDL window with an OpenGL ES context to draw into, and reads the process's memory
 * use from /proc. The constructor acquires video, window and context in that order, and the
 * destructor releases them in reverse.
 */
#include "BenchWindow.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tovik::bench {

BenchWindow::BenchWindow(int width, int height) : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    }
    // SDL applies these attributes when the window and context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    window_ = window;
    context_ = SDL_GL_CreateContext(window);
    if (context_ == nullptr) {
        throw std::runtime_error(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
    }
    // Without this, a buffer swap could wait for the display's refresh and the wait would enter
    // the timings.
    SDL_GL_SetSwapInterval(0);
}

BenchWindow::~BenchWindow() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            // The kernel gives this entry in kilobytes: 51200 becomes 50.
            return kilobytes / 1024;
        }
        // Skips the rest of the line, so that the next word read is a key again.
        status.ignore(1 << 12, '\n');
    }
    return std::nan("");
}

} // namespace tovik::bench
