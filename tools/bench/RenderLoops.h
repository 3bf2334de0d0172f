#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "RenderScene.h"

namespace tovik::bench {

using Clock = std::chrono::steady_clock;

/// The scene drawn with bare graphics calls, and through the display list; `started` is when the process began.
[[nodiscard]] scene::Timing runFloor(Clock::time_point started);
[[nodiscard]] scene::Timing runDisplayList(Clock::time_point started);

/// The option that starts this program as the child that runs one render loop and writes its result to a pipe.
inline constexpr const char* kRenderChildOption = "--render-child";
/// The child's whole work: runs the loop named "floor" or "displayList" and writes its reply to the descriptor `fd`.
int renderChildMain(const char* loop, const char* fd);

/// The floor's timing, measured once in a process of its own; other figures compare with it.
[[nodiscard]] const scene::Timing& renderFloor();

/// Draws the warm-up frames, then the timed ones, and gives the median time of one.
template <class DrawFrame>
double medianFrameMs(DrawFrame&& drawFrame) {
    for (int f = 1; f <= scene::warmUpFrames; ++f) {
        drawFrame(f);
    }
    std::vector<double> times;
    times.reserve(scene::timedFrames);
    for (int f = 0; f < scene::timedFrames; ++f) {
        const auto start = Clock::now();
        drawFrame(scene::warmUpFrames + 1 + f);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace tovik::bench
