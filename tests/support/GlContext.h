#pragma once

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace tovik::testing {

/// The hidden window with its OpenGL ES 3 context that every drawing test of the binary shares, made on first use
/// with SDL's offscreen video driver.
class GlContext {
public:
    static constexpr int size = 256;

    /// Makes the context current; false (with the reason in `error()`) when none could be made.
    static bool ensure();
    [[nodiscard]] static const char* error();
    /// Throws the context away with everything in it and makes a new one current, as a lost context does.
    static void replace();
};

/// A hidden window of a screen's size that shares the tests' graphics context, current while it lives; the shared
/// window is current again after it.
class ScreenWindow {
public:
    ScreenWindow(int width, int height);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;
    [[nodiscard]] bool ok() const { return window_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
};

/// A test that draws: a current context and a renderer whose viewport is the window.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Renders the stage and reads the screen back.
    PixelImage draw(Stage& stage);

    std::unique_ptr<Renderer> renderer;
};

/// The pixel at (x, y) as 0xRRGGBBAA.
[[nodiscard]] std::uint32_t pixelAt(const PixelImage& image, int x, int y);

/// Pixels of one colour (0xRRGGBBAA), straight alpha.
[[nodiscard]] PixelImage solidPixels(int width, int height, std::uint32_t rgba);

} // namespace tovik::testing
