/*
 * Paints rounded panels pixel by pixel from a PanelLook and works out the grid by which such a
 * picture can be stretched. drawPanel() takes each pixel's signed distance to the body and to its
 * shadow, turns those distances into soft edges, and lays shadow, fill, gloss and outline over one
 * another in straight alpha. panelGrid() measures the same look in points, so a picture and its
 * grid have to come from one look.
 */
#include "platform/controls/StockPictures.h"

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

Colour rgb(std::uint32_t c, float alpha = 1) {
    return {static_cast<float>((c >> 16) & 0xFF) / 255, static_cast<float>((c >> 8) & 0xFF) / 255,
            static_cast<float>(c & 0xFF) / 255, alpha};
}

Colour mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// `top` laid over `below`, straight alpha.
Colour over(const Colour& top, const Colour& below) {
    // The weighted sum is divided by the joint alpha to get back to straight colour: two layers of
    // alpha 0.5 give 0.5 + 0.5 * 0.5 = 0.75. Two clear layers return early, since that division
    // would be by zero.
    const float a = top.a + below.a * (1 - top.a);
    if (a <= 0) {
        return {};
    }
    const auto channel = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), a};
}

/// Signed distance from a point to a rounded rectangle, negative inside.
float roundedDistance(Point p, const Rect& r, float radius) {
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    // Measures from the rectangle shrunk by the radius. The centre of a 20 by 10 rectangle with
    // radius 2 gives qx = -8 and qy = -3, so the result is -3 - 2 = -5, the way to the nearest
    // edge.
    const float qx = std::abs(p.x - cx) - (r.width / 2 - radius);
    const float qy = std::abs(p.y - cy) - (r.height / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

Rect panelGrid(const PanelLook& look) {
    // Radius 12, outline 2 and shadow 3 on a 48 by 48 look give corners of 14 and a bottom of 17,
    // which leaves a middle of 20 by 17. The middle never drops below 1, even when the corners use
    // up the whole size.
    const float corner = std::ceil(look.radius + look.outlineWidth);
    const float bottom = corner + std::ceil(look.shadow);
    return {corner, corner, std::max(1.0f, look.width - 2 * corner), std::max(1.0f, look.height - corner - bottom)};
}

PixelImage drawPanel(const PanelLook& look) {
    const int width = std::max(1, static_cast<int>(std::lround(look.width * look.scale)));
    const int height = std::max(1, static_cast<int>(std::lround(look.height * look.scale)));
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const Rect body{0.5f, 0.5f, look.width - 1, look.height - 1 - look.shadow};
    const Rect shade{body.x, body.y + look.shadow, body.width, body.height};
    // At most half the shorter side, beyond which the corner arcs would overlap.
    const float radius = std::min(look.radius, std::min(body.width, body.height) / 2);
    const Colour topColour = rgb(look.top, look.fill), bottomColour = rgb(look.bottom, look.fill);
    const Colour outline = rgb(look.outline);
    const Colour shadow = rgb(look.outline, 0.45f);
    const float pixel = 1 / look.scale;

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            Colour c;
            if (look.shadow > 0) {
                const float d = roundedDistance(p, shade, radius);
                // Half strength on the shade's edge, fading out over half the shadow's depth on
                // either side; squaring it makes the falloff gentler.
                const float soft = clamp01(0.5f - d / look.shadow);
                c = {shadow.r, shadow.g, shadow.b, shadow.a * soft * soft};
            }
            const float d = roundedDistance(p, body, radius);
            // Dividing by the pixel size gives a ramp one pixel wide: a pixel centred on the edge
            // is half covered.
            const float coverage = clamp01(0.5f - d / pixel);
            if (coverage > 0) {
                const float t = clamp01((p.y - body.y) / body.height);
                Colour fill = mix(topColour, bottomColour, t);
                // Light from above: the upper half, inside the outline, is washed towards white.
                const float lit = look.gloss * clamp01(1 - t * 2) * clamp01(-(d + look.outlineWidth) / pixel);
                fill = {fill.r + (1 - fill.r) * lit, fill.g + (1 - fill.g) * lit, fill.b + (1 - fill.b) * lit,
                        std::max(fill.a, lit)};
                // Rises from 0 to 1 across the outline's inner border, so the outline covers the
                // fill only near the rim.
                const float edge = clamp01((d + look.outlineWidth) / pixel + 0.5f);
                Colour surface = look.outlineWidth > 0 ? over({outline.r, outline.g, outline.b, edge}, fill) : fill;
                surface.a *= coverage;
                c = over(surface, c);
            }
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = static_cast<std::uint8_t>(std::lround(clamp01(c.r) * 255));
            out[1] = static_cast<std::uint8_t>(std::lround(clamp01(c.g) * 255));
            out[2] = static_cast<std::uint8_t>(std::lround(clamp01(c.b) * 255));
            out[3] = static_cast<std::uint8_t>(std::lround(clamp01(c.a) * 255));
        }
    }
    return image;
}

} // namespace tovik
