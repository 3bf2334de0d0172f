/*
 * Works out how far glow and shadow filters spread, and draws them into a canvas of float RGBA
 * pixels. `filterReach` and `filterRect` give the margins and areas, and `applyFilter` turns
 * either kind of filter into one `Effect` for `apply`. There the canvas's alpha is copied to a
 * plane, shifted, blurred, strengthened and laid back into the canvas in place. Measuring and
 * drawing share the helpers for radius, pass count and shadow offset, so a change to one of these
 * moves both together. The canvas is not enlarged here, so what spreads past its edges is lost.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/FilterCanvas.h"

namespace tovik {

namespace {

// Limits the blur before scaling, so at a scale above 1 the radius in pixels may still exceed
// 127.5.
constexpr float MAX_BLUR = 255;
constexpr int MAX_QUALITY = 15;
constexpr float MAX_STRENGTH = 255;

// NaN and infinity both become 0. This has to run before the clamps, which let NaN through, and
// before the casts to int, which are undefined for it.
[[nodiscard]] float finite(float v) {
    return std::isfinite(v) ? v : 0;
}

/// The radius in pixels of one box blur.
[[nodiscard]] float radius(float blur, float scale) {
    // Half the blur on each side of a pixel: a blur of 6 at scale 2 gives a radius of 6 pixels. A
    // negative blur or scale gives 0, which means no blur along that axis.
    return std::clamp(finite(blur), 0.0f, MAX_BLUR) * std::max(finite(scale), 0.0f) / 2;
}

[[nodiscard]] int passes(int quality) {
    return std::clamp(quality, 0, MAX_QUALITY);
}

// Each pass reads up to `ceil(r)` pixels further, because `blurLine` gives a part weight to the
// pixel after the whole ones. A radius of 2.5 in 3 passes reaches 3 * 3 = 9 pixels.
[[nodiscard]] int reach(float r, int count) {
    return r > 0 ? count * static_cast<int>(std::ceil(r)) : 0;
}

struct Colour {
    float r, g, b;
};

// Takes 0xRRGGBB and ignores the bits above: 0xFF8000 becomes about (1, 0.5, 0).
[[nodiscard]] Colour colour(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255};
}

/// The offset of a shadow in pixels.
[[nodiscard]] Point shadowOffset(const DropShadowFilter& f, float scale) {
    const double radians = static_cast<double>(finite(f.angle)) * std::numbers::pi / 180;
    // A negative distance is kept and casts the shadow the opposite way. A distance of 4 at 45
    // degrees and scale 1 gives about (2.83, 2.83).
    const double distance = static_cast<double>(finite(f.distance) * std::max(finite(scale), 0.0f));
    return {static_cast<float>(distance * std::cos(radians)), static_cast<float>(distance * std::sin(radians))};
}

/// A box blur of a fractional radius along one row or column: whole weight within the radius, the fraction at the
/// next pixel on each side. Values beyond the ends are `pad`.
void blurLine(float* data, int count, int stride, float r, float pad, std::vector<double>& prefix) {
    const int n = static_cast<int>(std::floor(r));
    const double f = r - static_cast<float>(n);
    // One pixel more than the whole radius, so that the part-weighted neighbours of the first and
    // last pixel still fall inside the prefix sums.
    const int border = n + 1;
    const int total = count + 2 * border;
    // Running sums make the cost of a pixel independent of the radius. They are complete before
    // the first result is written, which is what allows the line to be blurred in place.
    prefix.assign(static_cast<std::size_t>(total) + 1, 0.0);
    for (int i = 0; i < total; ++i) {
        const int k = i - border;
        const double v = k >= 0 && k < count ? data[static_cast<std::ptrdiff_t>(k) * stride] : pad;
        prefix[i + 1] = prefix[i] + v;
    }
    const auto value = [&](int k) { return prefix[k + border + 1] - prefix[k + border]; };
    // The sum of the weights, so that an even area keeps its value. For a radius of 1.5, n is 1
    // and f is 0.5, which gives 3 + 1 = 4: a lone 4 among zeros becomes 0.5, 1, 1, 1, 0.5.
    const double norm = 2 * n + 1 + 2 * f;
    for (int k = 0; k < count; ++k) {
        const double full = prefix[k + n + border + 1] - prefix[k - n + border];
        const double edges = f > 0 ? f * (value(k - n - 1) + value(k + n + 1)) : 0.0;
        data[static_cast<std::ptrdiff_t>(k) * stride] = static_cast<float>((full + edges) / norm);
    }
}

// Blurs rows, then columns, in every pass; a column is a line whose stride is the plane's width. A
// radius of 0 skips its axis, and a count of 0 leaves the plane as it is. The prefix buffer is
// shared by all lines to save allocations.
void blurPlane(std::vector<float>& plane, int width, int height, float rx, float ry, int count, float pad) {
    std::vector<double> prefix;
    for (int pass = 0; pass < count; ++pass) {
        if (rx > 0) {
            for (int y = 0; y < height; ++y) {
                blurLine(plane.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, rx, pad, prefix);
            }
        }
        if (ry > 0) {
            for (int x = 0; x < width; ++x) {
                blurLine(plane.data() + x, height, width, ry, pad, prefix);
            }
        }
    }
}

/// The plane moved by (dx, dy) pixels, sampled between pixels; what comes in from outside is `pad`.
[[nodiscard]] std::vector<float> shifted(const std::vector<float>& plane, int width, int height, Point d, float pad) {
    if (d.x == 0 && d.y == 0) {
        return plane;
    }
    std::vector<float> out(plane.size());
    const auto sample = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height ? plane[static_cast<std::size_t>(y) * width + x] : pad;
    };
    // Each result pixel looks back by the offset, split into whole pixels and a fraction from 0 to
    // 1. With d.x = 2.5, ox is -3 and fx is 0.5, so pixel 10 takes the mean of pixels 7 and 8.
    const float fx = -d.x - std::floor(-d.x);
    const float fy = -d.y - std::floor(-d.y);
    const int ox = static_cast<int>(std::floor(-d.x));
    const int oy = static_cast<int>(std::floor(-d.y));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x + ox;
            const int sy = y + oy;
            const float top = sample(sx, sy) * (1 - fx) + sample(sx + 1, sy) * fx;
            const float bottom = sample(sx, sy + 1) * (1 - fx) + sample(sx + 1, sy + 1) * fx;
            out[static_cast<std::size_t>(y) * width + x] = top * (1 - fy) + bottom * fy;
        }
    }
    return out;
}

// A filter with its values already limited and its lengths in pixels. `applyFilter` fills it by
// position, so the order of the fields matters: swapped flags would still compile.
struct Effect {
    Colour colour{};
    float alpha = 0;
    float rx = 0, ry = 0;
    int passes = 0;
    float strength = 0;
    Point offset;
    bool inner = false, knockout = false, hideObject = false;
};

/// Glow and shadow are one effect: a blurred, strengthened, coloured coverage, placed under the picture or over
/// its inside.
void apply(FilterCanvas& canvas, const Effect& e) {
    const int w = canvas.width;
    const int h = canvas.height;
    const std::size_t size = static_cast<std::size_t>(w) * h;
    if (size == 0) {
        return;
    }
    // Outside the canvas everything is transparent: an outer effect spreads the coverage, an inner one the lack of it.
    const float pad = e.inner ? 1.0f : 0.0f;
    // A separate plane, since the canvas is overwritten below while the blur needs the coverage as
    // it was.
    std::vector<float> plane(size);
    for (std::size_t i = 0; i < size; ++i) {
        const float a = canvas.rgba[i * 4 + 3];
        plane[i] = e.inner ? 1 - a : a;
    }
    plane = shifted(plane, w, h, e.offset, pad);
    blurPlane(plane, w, h, e.rx, e.ry, e.passes, pad);
    for (std::size_t i = 0; i < size; ++i) {
        float* p = canvas.rgba.data() + i * 4;
        // Strength is capped at 1 before alpha is applied, so alpha remains the highest opacity
        // the effect can have. Coverage 0.8 with strength 2 and alpha 0.5 gives 0.5, not 0.8.
        const float g = std::min(1.0f, plane[i] * e.strength) * e.alpha;
        const float sa = p[3];
        if (e.inner) {
            // The effect lies over the picture, within its coverage.
            const float keep = e.knockout || e.hideObject ? 0.0f : 1 - g;
            // Colours are written multiplied by their alpha. Scaling the effect by `sa` confines
            // it to the picture, and the picture's own alpha stays the same: for sa = 0.5 and g =
            // 0.4, 0.2 + 0.5 * 0.6 is 0.5 again.
            p[0] = e.colour.r * g * sa + p[0] * keep;
            p[1] = e.colour.g * g * sa + p[1] * keep;
            p[2] = e.colour.b * g * sa + p[2] * keep;
            p[3] = e.knockout || e.hideObject ? g * sa : sa;
        } else if (e.knockout) {
            // Knockout is tested before `hideObject` and so wins when both are set: the effect
            // remains only where the picture does not cover it.
            const float ga = g * (1 - sa);
            p[0] = e.colour.r * ga, p[1] = e.colour.g * ga, p[2] = e.colour.b * ga, p[3] = ga;
        } else if (e.hideObject) {
            p[0] = e.colour.r * g, p[1] = e.colour.g * g, p[2] = e.colour.b * g, p[3] = g;
        } else {
            // The effect fills just what the picture leaves uncovered. With sa = 0.25 and g = 0.8,
            // `under` is 0.6 and the alpha becomes 0.85; an opaque pixel does not change.
            const float under = g * (1 - sa);
            p[0] += e.colour.r * under;
            p[1] += e.colour.g * under;
            p[2] += e.colour.b * under;
            p[3] += under;
        }
    }
}

[[nodiscard]] float unitAlpha(float alpha) {
    return std::clamp(finite(alpha), 0.0f, 1.0f);
}

[[nodiscard]] float strengthOf(float strength) {
    return std::clamp(finite(strength), 0.0f, MAX_STRENGTH);
}

} // namespace

PixelMargins filterReach(const BitmapFilter& filter, float scale) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        const int x = reach(radius(glow->blurX, scale), passes(glow->quality));
        const int y = reach(radius(glow->blurY, scale), passes(glow->quality));
        return {x, y, x, y};
    }
    // Whatever is not a glow is taken for a shadow; a third type in the variant would make
    // `std::get` throw here.
    const auto& shadow = std::get<DropShadowFilter>(filter);
    const Point d = shadowOffset(shadow, scale);
    // The offset counts on both sides, because a shadow cast to the right reads pixels from the
    // left. The default shadow at scale 1 needs 2 for the blur and 3 for the offset of 2.83, 5 in
    // all.
    const int x =
        reach(radius(shadow.blurX, scale), passes(shadow.quality)) + static_cast<int>(std::ceil(std::abs(d.x)));
    const int y =
        reach(radius(shadow.blurY, scale), passes(shadow.quality)) + static_cast<int>(std::ceil(std::abs(d.y)));
    return {x, y, x, y};
}

PixelMargins filterReach(const std::vector<BitmapFilter>& filters, float scale) {
    PixelMargins total;
    for (const BitmapFilter& filter : filters) {
        // Margins add up, since each filter reads around pixels that the one before has already
        // spread. An empty list gives no margins.
        total = total + filterReach(filter, scale);
    }
    return total;
}

Rect filterRect(const BitmapFilter& filter, const Rect& area, float scale) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        return glow->inner ? area : filterReach(filter, scale).expand(area);
    }
    const auto& shadow = std::get<DropShadowFilter>(filter);
    if (shadow.inner) {
        return area;
    }
    const Point d = shadowOffset(shadow, scale);
    const auto x = static_cast<float>(reach(radius(shadow.blurX, scale), passes(shadow.quality)));
    const auto y = static_cast<float>(reach(radius(shadow.blurY, scale), passes(shadow.quality)));
    // The start is rounded down, and one pixel is added to the size for the fraction cut off. An
    // area from 0 to 10 with the default shadow at scale 1 gives 0 to 15, which holds the true
    // 0.83 to 14.83.
    const Rect cast{std::floor(area.x + d.x) - x, std::floor(area.y + d.y) - y, std::ceil(area.width) + 2 * x + 1,
                    std::ceil(area.height) + 2 * y + 1};
    // The picture's own area counts only when the picture is still drawn.
    return shadow.hideObject || shadow.knockout ? cast : area.united(cast);
}

// Apply the filters of a list one call after the other on the same canvas, as each call reads the
// alpha the last one left.
void applyFilter(FilterCanvas& canvas, const BitmapFilter& filter, float scale) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        apply(canvas,
              {colour(glow->color), unitAlpha(glow->alpha), radius(glow->blurX, scale), radius(glow->blurY, scale),
               passes(glow->quality), strengthOf(glow->strength), Point{}, glow->inner, glow->knockout, false});
        return;
    }
    const auto& shadow = std::get<DropShadowFilter>(filter);
    apply(canvas, {colour(shadow.color), unitAlpha(shadow.alpha), radius(shadow.blurX, scale),
                   radius(shadow.blurY, scale), passes(shadow.quality), strengthOf(shadow.strength),
                   shadowOffset(shadow, scale), shadow.inner, shadow.knockout, shadow.hideObject});
}

} // namespace tovik
