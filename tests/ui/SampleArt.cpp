/*
 * Draws sample pictures in code: a shaded panel, a star and a round close button. Each function
 * hands shape() a signed distance, negative inside the outline, and a fill colour. shape()
 * evaluates both at the centre of each pixel, lays the outlined face over a soft shadow and passes
 * the float colours to toPixels(), which turns them into RGBA bytes. Edges are smoothed by
 * blending over a narrow band around distance 0. No state is kept between calls.
 */
#include "SampleArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tovik::testing::sample_art {
namespace {

// Channels run from 0 to 1 and alpha is straight: r, g and b are not multiplied by a.
struct Colour {
    float r, g, b, a;
};

Colour rgb(std::uint32_t c, float a = 1) {
    // Shifts bind tighter than &, so each term isolates one byte: 0xFF7A6B gives 255, 122 and 107
    // before the division.
    return {static_cast<float>(c >> 16 & 0xFF) / 255, static_cast<float>(c >> 8 & 0xFF) / 255,
            static_cast<float>(c & 0xFF) / 255, a};
}

// t is not clamped here, so callers must keep it within 0 to 1 or the result overshoots both
// colours.
Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Lays `top` over `under`, straight alpha.
Colour over(Colour top, Colour under) {
    const float a = top.a + under.a * (1 - top.a);
    // Two fully transparent colours would otherwise divide by 0 below.
    if (a <= 0) {
        return {0, 0, 0, 0};
    }
    const auto channel = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

float smooth(float edge0, float edge1, float x) {
    // The result is 0 up to edge0, 1 from edge1 on and 0.5 halfway. The edges must differ, or this
    // divides by 0.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Signed distance to a rounded rectangle centred at (cx, cy) with half sizes (hx, hy).
float roundedBox(float x, float y, float cx, float cy, float hx, float hy, float radius) {
    // The box is shrunk by the radius, measured, and grown again by the final subtraction, which
    // rounds the corners. With half sizes of 10 and a radius of 4, a point 10 to the right of the
    // centre gives 4 - 4 = 0, on the edge, and the centre itself gives -6 - 4 = -10.
    const float qx = std::abs(x - cx) - (hx - radius), qy = std::abs(y - cy) - (hy - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

PixelImage toPixels(int width, int height, const std::vector<Colour>& colours) {
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Colour& c = colours[i];
        // Clamping first keeps the value within a byte. lround goes to the nearest step, so 0.5
        // gives 128 where a plain cast would cut 127.5 to 127.
        image.rgba[i * 4] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
        image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
    }
    return image;
}

/// A shape given by its signed distance, filled by `fill` (at a point, from 0 at the top to 1 at the bottom),
/// outlined and shadowed below.
template <class Distance, class Fill>
PixelImage shape(int width, int height, Distance distance, Fill fill, Colour outline, float outlineWidth,
                 float shadowOffset) {
    std::vector<Colour> colours(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float d = distance(px, py);
            // Asking for the distance higher up moves the shadow down by shadowOffset.
            const float shadowD = distance(px, py - shadowOffset);
            Colour c{0, 0, 0, 0.35f * (1 - smooth(-2, 5, shadowD))};
            const float inside = 1 - smooth(-0.75f, 0.75f, d);
            // The same edge moved inwards by the outline's width. With a width of 4, a point at -2
            // is pure outline and one at -5 is pure fill.
            const float body = 1 - smooth(-outlineWidth - 0.75f, -outlineWidth + 0.75f, d);
            Colour face = mix(outline, fill(px, py), body);
            // Only alpha is scaled, since over() expects straight alpha; scaling the colours too
            // would darken the edge.
            face.a *= inside;
            c = over(face, c);
            colours[static_cast<std::size_t>(y) * width + x] = c;
        }
    }
    return toPixels(width, height, colours);
}

} // namespace

PixelImage panel(int width, int height, float radius, std::uint32_t top, std::uint32_t bottom, std::uint32_t outline,
                 float outlineWidth) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float shadow = 4;
    const auto distance = [=](float x, float y) {
        // The box leaves 2 free at each side and room for the shadow below. At a height of 60 it
        // spans 2 to 54, and the shadow's own edge lies at 58.
        return roundedBox(x, y, w / 2, (h - shadow) / 2, w / 2 - 2, (h - shadow) / 2 - 2, radius);
    };
    const Colour lit = rgb(top), dark = rgb(bottom);
    const auto fill = [=](float x, float y) {
        const float t = std::clamp(y / (h - shadow), 0.0f, 1.0f);
        Colour c = mix(lit, dark, t);
        // A soft sheen across the upper part.
        const float sheen =
            (1 - smooth(0.05f, 0.45f, t)) * 0.35f * (1 - smooth(0.6f, 1.0f, std::abs(x - w / 2) / (w / 2)));
        // The sheen is at most 0.35, around the top centre, and fades to nothing at the sides and
        // from 45% of the way down.
        return mix(c, Colour{1, 1, 1, 1}, sheen);
    };
    return shape(width, height, distance, fill, rgb(outline), outlineWidth, shadow);
}

PixelImage star(int size, bool lit) {
    const float s = static_cast<float>(size), cx = s / 2, cy = s / 2 + 2;
    // size must be above 16: at 16 outer reaches 0, and the fill below divides by s - 16.
    const float outer = s / 2 - 8, inner = outer * 0.5f;
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        // y grows downwards, so starting at -pi / 2 puts the first tip at the top. Steps of 36
        // degrees then alternate between outer and inner corners.
        const float angle = static_cast<float>(-std::numbers::pi / 2 + i * std::numbers::pi / 5);
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    const auto distance = [points](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        // j trails one corner behind i and starts at the last one, so the closing edge is covered
        // too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // Each edge crossed by a ray to the right flips inside, so an odd count means within.
            // The first test has to stay first: it holds only if yi and yj differ, which keeps the
            // division from meeting 0.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
            const float ex = xj - xi, ey = yj - yi;
            // t is the nearest place along the edge. The clamp keeps it between the two corners,
            // so a point past an end is measured to the corner.
            const float t = std::clamp(((x - xi) * ex + (y - yi) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            const float dx = x - (xi + t * ex), dy = y - (yi + t * ey);
            best = std::min(best, std::sqrt(dx * dx + dy * dy));
        }
        // Rounded points: the star grows a little and its corners soften.
        return (inside ? -best : best) - 2.5f;
    };
    const Colour top = lit ? rgb(0xFFF27A) : rgb(0xD7DCE3), bottom = lit ? rgb(0xF5A300) : rgb(0x9AA3AE);
    const auto fill = [=](float, float y) { return mix(top, bottom, std::clamp((y - 8) / (s - 16), 0.0f, 1.0f)); };
    return shape(size, size, distance, fill, lit ? rgb(0xA5520B) : rgb(0x5E6670), 4, 3);
}

PixelImage closeButton(int size) {
    const float s = static_cast<float>(size), c = s / 2, r = s / 2 - 4;
    const auto distance = [=](float x, float y) {
        // Adding 1.5 to y puts the disc's centre that much above the middle. At a size of 64 the
        // radius is 28 and the disc spans 2.5 to 58.5.
        return std::sqrt((x - c) * (x - c) + (y - c + 1.5f) * (y - c + 1.5f)) - r;
    };
    const Colour top = rgb(0xFF7A6B), bottom = rgb(0xC9241B);
    const auto fill = [=](float x, float y) {
        Colour face = mix(top, bottom, std::clamp(y / s, 0.0f, 1.0f));
        // The cross: two bars at right angles, white.
        const float u = ((x - c) + (y - c)) / std::numbers::sqrt2_v<float>;
        const float v = ((x - c) - (y - c)) / std::numbers::sqrt2_v<float>;
        const float arm = r * 0.55f, thick = s * 0.075f;
        // u and v are the axes turned by 45 degrees. Each max is negative inside one bar, long
        // along one axis and thin across the other, and the min joins the two bars. At a size of
        // 64 a bar reaches 15.4 from the centre and 4.8 to each side.
        const float bar = std::min(std::max(std::abs(u) - arm, std::abs(v) - thick),
                                   std::max(std::abs(v) - arm, std::abs(u) - thick));
        return mix(face, Colour{1, 1, 1, 1}, 1 - smooth(-0.75f, 0.75f, bar));
    };
    return shape(size, size, distance, fill, rgb(0x7A1410), 4, 3);
}

} // namespace tovik::testing::sample_art
