/*
 * Computes small pictures pixel by pixel, without any image file. Each maker starts from a fully
 * transparent image, measures how far a pixel's centre lies from the shape's edge or middle, turns
 * that into opacity, and blends a few shades of one base colour. Where a shape has an outline it
 * is mixed in last, so no other shade covers it. The helpers work in floats, and put() alone
 * converts to bytes.
 */
#include "app/TestScenePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik::test_scene {
namespace {

// Channels run from 0 to 255 as floats, so that several mixes in a row lose nothing to rounding.
struct Rgb {
    float r, g, b;
};

// For example, 0xE8453C gives 232, 69, 60.
Rgb rgbOf(std::uint32_t color) {
    return {static_cast<float>((color >> 16) & 0xFF), static_cast<float>((color >> 8) & 0xFF),
            static_cast<float>(color & 0xFF)};
}

// At t = 0 the result is a, at t = 1 it is b. t is not clamped here.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

PixelImage blank(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    // The size is widened before multiplying, so the product is not formed in int. Zero alpha
    // makes every pixel transparent, which is what the makers rely on when they skip one.
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return image;
}

// x and y must lie inside the image, as nothing checks them. The colour is stored as it is, not
// multiplied by alpha, and fractions are cut off: an alpha of 0.5 becomes 127.
void put(PixelImage& image, int x, int y, Rgb c, float alpha) {
    std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0F, 255.0F));
    p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0F, 255.0F));
    p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0F, 255.0F));
    p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0F, 1.0F) * 255);
}

/// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
float coverage(float d) {
    // Half a pixel inside gives 1, exactly on the edge 0.5, half a pixel outside 0, so edges are
    // softened over one pixel.
    return std::clamp(0.5F - d, 0.0F, 1.0F);
}

} // namespace

PixelImage ball(int size, std::uint32_t color) {
    PixelImage image = blank(size, size);
    const Rgb base = rgbOf(color);
    const Rgb rim = mix(base, {0, 0, 0}, 0.45F);
    const Rgb light = mix(base, {255, 255, 255}, 0.55F);
    // The one pixel margin leaves room for the soft edge: a size of 256 gives a radius of 127.
    const float radius = static_cast<float>(size) / 2 - 1;
    const float outline = std::max(2.0F, radius * 0.08F);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - static_cast<float>(size) / 2;
            const float dy = static_cast<float>(y) + 0.5F - static_cast<float>(size) / 2;
            const float r = std::hypot(dx, dy);
            const float alpha = coverage(r - radius);
            if (alpha <= 0) {
                continue;
            }
            // Lit from the upper left: paler there, darker towards the lower right.
            const float lit = std::clamp(0.5F - (dx + dy) / (radius * 2.8F), 0.0F, 1.0F);
            Rgb c = mix(mix(base, rim, 0.35F), light, lit * lit);
            // A ring inside the rim, so that the colours differ by more than their hue.
            const float ring = std::abs(r - radius * 0.55F);
            // The ring lies at 55 percent of the radius and reaches 5 percent to either side; at
            // radius 127 that is about 64 to 76 pixels from the middle.
            c = mix(c, mix(base, {255, 255, 255}, 0.25F), coverage(ring - radius * 0.05F) * 0.6F);
            // The highlight: a soft spot up and to the left.
            const float hx = dx + radius * 0.38F;
            const float hy = dy + radius * 0.42F;
            const float spot = std::exp(-(hx * hx + hy * hy * 1.8F) / (radius * radius * 0.035F));
            c = mix(c, {255, 255, 255}, spot * 0.85F);
            c = mix(c, rim, coverage(radius - outline - r));
            put(image, x, y, c, alpha);
        }
    }
    return image;
}

PixelImage button(int width, int height, std::uint32_t color) {
    PixelImage image = blank(width, height);
    const Rgb base = rgbOf(color);
    const Rgb rim = mix(base, {0, 0, 0}, 0.45F);
    const float corner = static_cast<float>(height) * 0.35F;
    const float outline = std::max(2.0F, static_cast<float>(height) * 0.06F);
    const float hw = static_cast<float>(width) / 2 - 1;
    const float hh = static_cast<float>(height) / 2 - 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Taking the absolute value folds the four corners into one; px and py are then
            // measured from the centre of that corner's circle. For 520 by 200 the corner is 70
            // and the circle's centre lies 189 across and 29 down from the middle. At the middle
            // of the top edge px is -189 and py 70, so d is 70 - 70 = 0.
            const float px = std::abs(static_cast<float>(x) + 0.5F - static_cast<float>(width) / 2) - (hw - corner);
            const float py = std::abs(static_cast<float>(y) + 0.5F - static_cast<float>(height) / 2) - (hh - corner);
            const float d =
                std::hypot(std::max(px, 0.0F), std::max(py, 0.0F)) + std::min(std::max(px, py), 0.0F) - corner;
            const float alpha = coverage(d);
            if (alpha <= 0) {
                continue;
            }
            const float t = static_cast<float>(y) / static_cast<float>(height);
            // The paler shade holds for the top eighth, then fades until the plain colour is
            // reached at three quarters of the height.
            Rgb c = mix(mix(base, {255, 255, 255}, 0.35F), base, std::clamp(t * 1.6F - 0.2F, 0.0F, 1.0F));
            c = mix(c, rim, coverage(-outline - d));
            put(image, x, y, c, alpha);
        }
    }
    return image;
}

PixelImage petals(int size, std::uint32_t color) {
    PixelImage image = blank(size, size);
    const Rgb base = rgbOf(color);
    const Rgb rim = mix(base, {0, 0, 0}, 0.4F);
    const float radius = static_cast<float>(size) / 2 - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - static_cast<float>(size) / 2;
            const float dy = static_cast<float>(y) + 0.5F - static_cast<float>(size) / 2;
            const float r = std::hypot(dx, dy);
            // The cosine of three times the angle has three peaks in a turn; its absolute value
            // makes them six. At radius 127 the edge swings between about 79 and 127 pixels.
            const float angle = std::atan2(dy, dx);
            // Six lobes: the edge swings between the inner and the outer radius.
            const float edge = radius * (0.62F + 0.38F * std::abs(std::cos(angle * 3)));
            const float alpha = coverage(r - edge);
            if (alpha <= 0) {
                continue;
            }
            Rgb c = mix(base, {255, 255, 255}, std::clamp(0.45F - r / (radius * 2), 0.0F, 1.0F));
            c = mix(c, rim, coverage(edge - 3 - r));
            put(image, x, y, c, alpha);
        }
    }
    return image;
}

PixelImage spot(int size, std::uint32_t color, float opacity) {
    PixelImage image = blank(size, size);
    const Rgb c = rgbOf(color);
    // No margin is needed here, since the opacity has fallen to zero when the radius is reached.
    const float radius = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - radius;
            const float dy = static_cast<float>(y) + 0.5F - radius;
            const float t = std::clamp(1 - std::hypot(dx, dy) / radius, 0.0F, 1.0F);
            // Squaring makes the fade gentle at the rim: halfway out a quarter of the opacity is
            // left.
            put(image, x, y, c, t * t * opacity);
        }
    }
    return image;
}

} // namespace tovik::test_scene
