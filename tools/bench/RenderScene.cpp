/*
 * Computes the images and sprite positions of the benchmark scene from fixed formulas, with no
 * files or random numbers. Equal arguments therefore give equal results, and render loops that ask
 * for the same frame number can be compared. The sprite placement also yields a frame number that
 * follows the row by row order in which the atlas is painted.
 */
#include "RenderScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tovik::bench::scene {

// Layer 1 changes band every 60 rows and layer 2 every 80, so in layer 1 rows 0 to 59 have alpha
// 140 and rows 60 to 119 have 0.
PixelImage layerPixels(int layer) {
    PixelImage image{width, height, {}};
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(40 + layer * 60 + x * 100 / width);
            p[1] = static_cast<std::uint8_t>(80 + y * 120 / height);
            p[2] = static_cast<std::uint8_t>(200 - layer * 50);
            // The upper layers are bands of half transparency, as far scenery over a sky.
            p[3] = layer == 0 ? 255 : static_cast<std::uint8_t>(((y / (40 + layer * 20)) % 2 == 0) ? 140 : 0);
        }
    }
    return image;
}

PixelImage atlasPixels() {
    PixelImage image{atlasSize, atlasSize, {}};
    image.rgba.resize(static_cast<std::size_t>(atlasSize) * atlasSize * 4);
    for (int y = 0; y < atlasSize; ++y) {
        for (int x = 0; x < atlasSize; ++x) {
            // Frames count along the rows of the atlas: pixel (70, 130) lies in frame 2 * 4 + 1 =
            // 9.
            const int frame = (y / frameSize) * framesPerRow + x / frameSize;
            const float dx = static_cast<float>(x % frameSize) - 31.5f, dy = static_cast<float>(y % frameSize) - 31.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * atlasSize + x) * 4];
            // A lit ball of the frame's own hue with a soft rim.
            const float light = std::clamp(1.2f - std::hypot(dx + 10, dy + 10) / 40, 0.3f, 1.0f);
            p[0] = static_cast<std::uint8_t>(std::min(255.0f, (frame * 53 % 256) * light + 40));
            p[1] = static_cast<std::uint8_t>(std::min(255.0f, (frame * 97 % 256) * light + 40));
            p[2] = static_cast<std::uint8_t>(std::min(255.0f, (frame * 151 % 256) * light + 40));
            // Alpha is full up to 30 pixels from the centre and zero from 31, so at 30.5 it is
            // 127.
            p[3] = static_cast<std::uint8_t>(std::clamp((31.0f - d) * 255, 0.0f, 255.0f));
        }
    }
    return image;
}

// Depends on the frame number alone, with no stored motion. Sprite 20 in frame 0 stands at x = 740
// - 540 = 200 and y = 1074 - 960 = 114, turned by 2 radians, with atlas frame 4.
Placement place(int i, int frame) {
    const float t = static_cast<float>(frame);
    const float x = std::fmod(static_cast<float>(i * 37) + t * 0.7f, static_cast<float>(width));
    const float y = std::fmod(static_cast<float>(i * 53 + i / 10 * 7) + t * 0.4f, static_cast<float>(height));
    return {x, y, static_cast<float>(i) * 0.1f + t * 0.02f, i % (framesPerRow * framesPerRow)};
}

} // namespace tovik::bench::scene
