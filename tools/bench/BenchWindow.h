#pragma once

#include <string>

namespace tovik::bench {

/// A hidden window of the given size with a current OpenGL ES 3 context (SDL's offscreen driver under `./bench`).
class BenchWindow {
public:
    /// Throws `std::runtime_error` when no context can be made.
    BenchWindow(int width, int height);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    int width_;
    int height_;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

/// The resident memory of this process in megabytes.
[[nodiscard]] double residentMegabytes();

} // namespace tovik::bench
