#pragma once

#include <cstddef>

namespace tovik {

/// An offscreen texture with its framebuffer, which filters draw a subtree into. Its size is rounded up so that one
/// target serves for pictures of a range of sizes.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] unsigned framebuffer() const { return framebuffer_; }
    [[nodiscard]] unsigned texture() const { return texture_; }
    [[nodiscard]] std::size_t bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    /// The context is gone: drop the names without deleting them.
    void forget() { framebuffer_ = texture_ = 0; }

    bool inUse = false;

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
};

} // namespace tovik
