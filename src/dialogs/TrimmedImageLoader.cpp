/*
 * Rounds off a friend's picture and draws a ring around it by working on the pixels themselves.
 * prepareBitmapData() passes the pixels through trim() and then to the base class, so the base
 * already gets the framed picture. trim() measures each pixel against three rounded rectangles and
 * blends by how far the pixel is covered.
 */
#include "dialogs/TrimmedImageLoader.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

struct RoundRect {
    double x, y, width, height, radius;

    /// How much of the pixel whose centre is (px, py) lies inside, from 0 to 1: a one-pixel soft edge, so that the
    /// curves come out smooth.
    [[nodiscard]] double coverage(double px, double py) const {
        // A radius above half the shorter side would turn the rectangle inside out, so it is
        // capped there.
        const double r = std::min({radius, width / 2, height / 2});
        const double cx = x + width / 2;
        const double cy = y + height / 2;
        const double qx = std::abs(px - cx) - (width / 2 - r);
        const double qy = std::abs(py - cy) - (height / 2 - r);
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        // The signed distance to the edge, negative inside. A pixel centre on the edge gives 0.5,
        // one half a pixel or more inside gives 1, and one as far outside gives 0.
        const double distance = outside + std::min(std::max(qx, qy), 0.0) - r;
        return std::clamp(0.5 - distance, 0.0, 1.0);
    }
};

} // namespace

PixelImage TrimmedImageLoader::trim(PixelImage pixels) {
    // The loop indexes four bytes per pixel, so a buffer too short for its size comes back
    // unchanged.
    if (pixels.isEmpty() || pixels.rgba.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        return pixels;
    }
    const double w = pixels.width;
    const double h = pixels.height;
    // Rounded down to whole pixels: 50 wide gives 2, and anything under 20 gives 0.
    const double mx = std::floor(w * 0.05);
    const double my = std::floor(h * 0.05);
    const RoundRect card{mx, my, w - 2 * mx, h - 2 * my, 8};
    const RoundRect outer{0, 0, w, h, 7};
    const RoundRect inner{mx, my, w - 2 * mx, h - 2 * my, 6};
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            const double px = column + 0.5;
            const double py = row + 0.5;
            std::uint8_t* p = &pixels.rgba[(static_cast<std::size_t>(row) * pixels.width + column) * 4];
            // Everything outside the card is erased.
            double alpha = p[3] / 255.0 * card.coverage(px, py);
            double rgb[3] = {double(p[0]), double(p[1]), double(p[2])};
            // The white ring goes over it.
            const double ring = outer.coverage(px, py) * (1 - inner.coverage(px, py));
            const double out = ring + alpha * (1 - ring);
            for (double& channel : rgb) {
                // Divides by the resulting alpha because the colours are not premultiplied. With
                // half a ring over an opaque pixel, a channel of 100 becomes 127.5 + 50 = 177.5,
                // stored as 178.
                channel = out > 0 ? (255 * ring + channel * alpha * (1 - ring)) / out : 0;
            }
            for (int i = 0; i < 3; ++i) {
                p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[i], 0.0, 255.0)));
            }
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out * 255, 0.0, 255.0)));
        }
    }
    return pixels;
}

DisplayObject* TrimmedImageLoader::hitTest(Point local) {
    return AvatarLoader::hitTest(local) != nullptr ? this : nullptr;
}

PixelImage TrimmedImageLoader::prepareBitmapData(PixelImage pixels) {
    return AvatarLoader::prepareBitmapData(trim(std::move(pixels)));
}

} // namespace tovik
