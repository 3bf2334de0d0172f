#pragma once

#include <cstddef>

#include "platform/render/PixelImage.h"

/// The scene that the render figures draw, the same for the bare loop and the display list: three full-screen layers
/// (an opaque background and two half-transparent ones) and 400 sprites from one atlas of 16 frames, on a 540 by 960
/// screen.
namespace tovik::bench::scene {

inline constexpr int width = 540;
inline constexpr int height = 960;
inline constexpr int layers = 3;
inline constexpr int sprites = 400;
inline constexpr int atlasSize = 256;
inline constexpr int frameSize = 64;
inline constexpr int framesPerRow = atlasSize / frameSize;

[[nodiscard]] PixelImage layerPixels(int layer);
[[nodiscard]] PixelImage atlasPixels();

/// Where sprite `i` stands in frame `frame`: its centre, turn in radians, and its atlas frame (0 to 15).
struct Placement {
    float x, y, rotation;
    int atlasFrame;
};
[[nodiscard]] Placement place(int i, int frame);

/// What one run measured; the frame time is the median, in milliseconds.
struct Timing {
    double firstFrameSeconds = 0;
    double frameMs = 0;
    double drawCalls = 0;
    double unchangedAllocations = 0;
    double residentMb = 0;
    /// Textures and offscreen targets on the graphics card.
    double textureMb = 0;
};

inline constexpr int warmUpFrames = 20;
inline constexpr int timedFrames = 300;

} // namespace tovik::bench::scene
