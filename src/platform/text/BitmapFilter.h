#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/display/Geometry.h"

namespace tovik {

/// A blurred halo in one colour around the opaque parts of a picture (or, `inner`, along their edges inside). A high
/// strength over a small blur makes a solid outline. Distances are in the picture's units, so the same filter looks the
/// same at every drawing scale.
struct GlowFilter {
    std::uint32_t color = 0x000000;
    /// Above 1 counts as 1.
    float alpha = 1;
    /// The width of the blur across and down.
    float blurX = 6;
    float blurY = 6;
    /// What the blurred coverage is multiplied by, the result kept at most 1.
    float strength = 2;
    /// Box blurs in a row: 1 is rough, 3 close to a Gaussian, 0 no blur.
    int quality = 1;
    bool inner = false;
    /// Only the halo, the picture itself cut out.
    bool knockout = false;

    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

/// A blurred, coloured copy of the picture's opaque parts, offset by `distance` in the direction `angle` (degrees,
/// clockwise from the right, as y grows downwards), below the picture (or, `inner`, cast inside it).
struct DropShadowFilter {
    float distance = 4;
    float angle = 45;
    std::uint32_t color = 0x000000;
    float alpha = 1;
    float blurX = 4;
    float blurY = 4;
    float strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    /// Only the shadow, without the picture.
    bool hideObject = false;

    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

/// An effect drawn into a picture's pixels. A list of filters applies in order, each to what the ones before made.
using BitmapFilter = std::variant<GlowFilter, DropShadowFilter>;

/// How far, in whole pixels, an effect needs or reaches beyond the picture on each side.
struct PixelMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] PixelMargins operator+(const PixelMargins& o) const {
        return {left + o.left, top + o.top, right + o.right, bottom + o.bottom};
    }
    [[nodiscard]] Rect expand(const Rect& r) const {
        return {r.x - static_cast<float>(left), r.y - static_cast<float>(top),
                r.width + static_cast<float>(left + right), r.height + static_cast<float>(top + bottom)};
    }
    friend bool operator==(const PixelMargins&, const PixelMargins&) = default;
};

/// How far the filter reads around each pixel when drawn at `scale` pixels per unit; for an outer effect also how far
/// its result reaches beyond the picture.
[[nodiscard]] PixelMargins filterReach(const BitmapFilter& filter, float scale);
/// The same for a list, each filter working on the result of the ones before.
[[nodiscard]] PixelMargins filterReach(const std::vector<BitmapFilter>& filters, float scale);
/// The area that the filter's result covers when applied to a picture covering `area` (pixels): inner effects stay
/// within it, outer ones reach beyond.
[[nodiscard]] Rect filterRect(const BitmapFilter& filter, const Rect& area, float scale);

} // namespace tovik
