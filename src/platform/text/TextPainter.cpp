/*
 * Turns a laid-out text into pixels, or works out which pixels it would cover. Both entry points
 * build a GlyphPlacer, which scales layout coordinates to pixels and rasterises glyphs through
 * their font faces, and first take the ink bounds from it; an empty result ends the work there.
 * Drawing then gathers glyph and underline coverage in float planes, one for the fill and one for
 * the outline, merges them into a premultiplied canvas, runs the filters over that and composes it
 * onto the picture. Rectangles and canvas positions are in the picture's pixels and may be
 * negative.
 */
#include "platform/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/text/FilterCanvas.h"
#include "platform/text/FontFace.h"

namespace tovik {

namespace {

// Glyphs are placed to a quarter pixel, which looks as even as any finer step and keeps the glyph cache small.
constexpr int SUBPIXEL = 16;
// Larger glyphs would take more memory than any screen shows them with.
constexpr float MAX_EM_PIXELS = 2048;

// A half-open pixel rectangle: right and bottom lie one past the last pixel.
struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    // Rectangles that do not meet give an inverted one, which isEmpty() counts as empty, so
    // callers need no separate overlap test.
    [[nodiscard]] IntRect intersection(const IntRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    // An empty side is ignored rather than merged. inkBounds starts from a default rectangle at
    // 0,0; merging that with ink from 50 to 60 would stretch the result to 0 to 60.
    [[nodiscard]] IntRect united(const IntRect& o) const {
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    [[nodiscard]] IntRect expanded(const PixelMargins& m) const {
        return {left - m.left, top - m.top, right + m.right, bottom + m.bottom};
    }
};

[[nodiscard]] float finite(float v, float otherwise = 0) {
    return std::isfinite(v) ? v : otherwise;
}

/// A glyph's bitmap and where its top left pixel goes.
struct PlacedBitmap {
    const GlyphBitmap* bitmap;
    int x;
    int y;
};

/// Rasterises the glyphs of a layout as they fall in a picture.
class GlyphPlacer {
public:
    GlyphPlacer(const TextLayout& layout, const TextDrawing& drawing)
        : layout_(layout), scale_(std::max(finite(drawing.scale), 0.0f)), origin_(drawing.origin) {
        const float em = std::max(finite(layout.format().size), 0.0f) * scale_;
        if (em > MAX_EM_PIXELS) {
            log::warn("Text at {} pixels to the em is too large to draw", em);
        }
        // A size outside this range makes inkBounds return an empty rectangle, which is how both
        // entry points come to do nothing for it.
        drawable_ = em > 1.0f / 64 && em <= MAX_EM_PIXELS;
        // The face takes sizes in 64ths of a pixel: 12.5 pixels to the em becomes 800.
        size64_ = static_cast<std::int32_t>(std::lround(em * 64));
        // An outline thinner than 1/128 of a pixel rounds to 0 here, and outlined() then switches
        // off the whole stroke pass.
        stroke64_ =
            static_cast<std::int32_t>(std::lround(std::max(finite(layout.format().outlineWidth), 0.0f) * scale_ * 64));
    }

    [[nodiscard]] bool drawable() const { return drawable_; }
    [[nodiscard]] bool outlined() const { return stroke64_ > 0; }

    // Gives nothing when the font has no face or the bitmap has no pixels. The result points at
    // the bitmap that the face handed back, and the callers here finish with it before they ask
    // for the next one.
    [[nodiscard]] std::optional<PlacedBitmap> place(const PlacedGlyph& glyph, bool stroke) const {
        const ResolvedFont& font = layout_.fonts()[glyph.font];
        if (!font.face) {
            return std::nullopt;
        }
        // Splits a position into a whole pixel and a rest in 64ths. 10.3 rounds to 41 quarters:
        // pixel 10, rest 16. Rounding down rather than towards zero keeps the rest from going
        // negative: -0.3 rounds to -1 quarter, which is pixel -1 and rest 48.
        const auto step = [](float pixels, int& whole) {
            const long quarters = std::lround(static_cast<double>(pixels) * (64 / SUBPIXEL));
            whole = static_cast<int>(std::floor(static_cast<double>(quarters) / (64 / SUBPIXEL)));
            return static_cast<std::int32_t>((quarters - static_cast<long>(whole) * (64 / SUBPIXEL)) * SUBPIXEL);
        };
        int px = 0;
        int py = 0;
        GlyphRequest request;
        request.glyph = glyph.glyph;
        request.size64 = size64_;
        request.offsetX64 = step(origin_.x + glyph.x * scale_, px);
        request.offsetY64 = step(origin_.y + glyph.y * scale_, py);
        request.stroke64 = stroke ? stroke64_ : 0;
        request.bold = font.syntheticBold;
        request.italic = font.syntheticItalic;
        const GlyphBitmap& bitmap = font.face->draw(request);
        if (bitmap.width <= 0 || bitmap.height <= 0) {
            return std::nullopt;
        }
        return PlacedBitmap{&bitmap, px + bitmap.left, py + bitmap.top};
    }

    /// The underline of a line as a rectangle in pixels (fractional), or none.
    [[nodiscard]] std::optional<Rect> underline(const TextLine& line) const {
        const ResolvedFont& font = layout_.fonts().front();
        if (!layout_.format().underline || !font.face || line.width <= 0) {
            return std::nullopt;
        }
        const float size = layout_.format().size;
        // Thickness and offset come from the face as fractions of the em, hence the size factor.
        // At least one pixel is kept, or the line under small text would fade away.
        const float thickness = std::max(font.face->underlineThickness() * size * scale_, 1.0f);
        return Rect{origin_.x + line.x * scale_,
                    origin_.y + (line.baseline + font.face->underlineOffset() * size) * scale_, line.width * scale_,
                    thickness};
    }

    [[nodiscard]] float strokePixels() const { return static_cast<float>(stroke64_) / 64; }

private:
    // Held by reference, so a placer must not outlive the layout it was made from.
    const TextLayout& layout_;
    float scale_;
    Point origin_;
    bool drawable_ = false;
    std::int32_t size64_ = 0;
    std::int32_t stroke64_ = 0;
};

// Rounds outward so that partly covered pixels are included: an edge pair at 10.4 and 11.6 becomes
// 10 and 12.
[[nodiscard]] IntRect outward(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))};
}

/// The pixels that the glyphs, outline and underline cover, before filters.
[[nodiscard]] IntRect inkBounds(const TextLayout& layout, const GlyphPlacer& placer) {
    IntRect ink;
    if (!placer.drawable()) {
        return ink;
    }
    for (const PlacedGlyph& glyph : layout.glyphs()) {
        // With an outline the stroked bitmap alone sets the bounds, as the fill is taken to lie
        // inside it.
        if (auto placed = placer.place(glyph, placer.outlined())) {
            ink = ink.united(
                {placed->x, placed->y, placed->x + placed->bitmap->width, placed->y + placed->bitmap->height});
        }
    }
    for (const TextLine& line : layout.lines()) {
        if (auto bar = placer.underline(line)) {
            const float s = placer.strokePixels();
            ink = ink.united(outward({bar->x - s, bar->y - s, bar->width + 2 * s, bar->height + 2 * s}));
        }
    }
    return ink;
}

/// Adds a glyph's coverage to a plane by keeping the larger value, so touching glyphs do not darken where they meet.
void stamp(std::vector<float>& plane, const FilterCanvas& canvas, const PlacedBitmap& placed) {
    const GlyphBitmap& bitmap = *placed.bitmap;
    // Clips the bitmap to the canvas. Without overlap the start is not below the end, so the loops
    // do not run and neither buffer is touched.
    const int x0 = std::max(placed.x, canvas.x);
    const int y0 = std::max(placed.y, canvas.y);
    const int x1 = std::min(placed.x + bitmap.width, canvas.x + canvas.width);
    const int y1 = std::min(placed.y + bitmap.height, canvas.y + canvas.height);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = bitmap.coverage.data() + static_cast<std::size_t>(y - placed.y) * bitmap.width;
        float* out = plane.data() + static_cast<std::size_t>(y - canvas.y) * canvas.width;
        for (int x = x0; x < x1; ++x) {
            out[x - canvas.x] = std::max(out[x - canvas.x], static_cast<float>(row[x - placed.x]) / 255);
        }
    }
}

/// Adds a rectangle with soft edges where it covers pixels in part.
void stampRect(std::vector<float>& plane, const FilterCanvas& canvas, const Rect& r) {
    const IntRect area =
        outward(r).intersection({canvas.x, canvas.y, canvas.x + canvas.width, canvas.y + canvas.height});
    for (int y = area.top; y < area.bottom; ++y) {
        // The share of this pixel row that the rectangle covers. For a bar from 10.4 to 11.6, rows
        // 10 and 11 both get 0.6; multiplied by the column's share this gives the pixel's
        // coverage.
        const float cy = std::clamp(
            std::min(r.bottom(), static_cast<float>(y + 1)) - std::max(r.y, static_cast<float>(y)), 0.0f, 1.0f);
        for (int x = area.left; x < area.right; ++x) {
            const float cx = std::clamp(
                std::min(r.right(), static_cast<float>(x + 1)) - std::max(r.x, static_cast<float>(x)), 0.0f, 1.0f);
            float& v = plane[static_cast<std::size_t>(y - canvas.y) * canvas.width + (x - canvas.x)];
            v = std::max(v, cx * cy);
        }
    }
}

[[nodiscard]] float channel(std::uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 0xFF) / 255;
}

/// Puts the premultiplied canvas over the straight-alpha picture.
void compose(PixelImage& target, const FilterCanvas& canvas, const IntRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const float* s =
                canvas.rgba.data() + (static_cast<std::size_t>(y - canvas.y) * canvas.width + (x - canvas.x)) * 4;
            // Besides saving work, this keeps the alpha that the colours are divided by above
            // zero.
            if (s[3] <= 0) {
                continue;
            }
            std::uint8_t* d = target.rgba.data() + (static_cast<std::size_t>(y) * target.width + x) * 4;
            const float da = static_cast<float>(d[3]) / 255;
            // What still shows of the old pixel. Half-opaque white over opaque black: keep is 0.5,
            // the new alpha 1 and each channel 0.5 / 1, stored as 128. Over a fully transparent
            // pixel keep is 0, and the division just undoes the premultiplication.
            const float keep = da * (1 - std::min(s[3], 1.0f));
            const float a = std::min(s[3], 1.0f) + keep;
            for (int c = 0; c < 3; ++c) {
                const float premultiplied = s[c] + static_cast<float>(d[c]) / 255 * keep;
                d[c] = static_cast<std::uint8_t>(std::lround(std::clamp(premultiplied / a, 0.0f, 1.0f) * 255));
            }
            d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
}

} // namespace

Rect textPixelBounds(const TextLayout& layout, const TextDrawing& drawing) {
    const GlyphPlacer placer(layout, drawing);
    IntRect ink = inkBounds(layout, placer);
    if (ink.isEmpty()) {
        return {};
    }
    Rect area{static_cast<float>(ink.left), static_cast<float>(ink.top), static_cast<float>(ink.right - ink.left),
              static_cast<float>(ink.bottom - ink.top)};
    for (const BitmapFilter& filter : drawing.filters) {
        // Each filter gets the rectangle that the one before it left, so the order matters as it
        // does in drawing.
        area = filterRect(filter, area, drawing.scale);
    }
    return area;
}

void drawText(PixelImage& target, const TextLayout& layout, const TextDrawing& drawing) {
    if (target.isEmpty() || target.rgba.size() < static_cast<std::size_t>(target.width) * target.height * 4) {
        return;
    }
    const GlyphPlacer placer(layout, drawing);
    const IntRect ink = inkBounds(layout, placer);
    if (ink.isEmpty()) {
        return;
    }
    // With a reach of 4 on every side, a picture 100 wide and ink from 20 to 300, the work area
    // runs from 16 to 104: ink just past the edge is still filtered, the rest is never allocated.
    const PixelMargins reach = filterReach(drawing.filters, drawing.scale);
    const IntRect picture{0, 0, target.width, target.height};
    // Everything that can reach the picture through the filters, and no more.
    const IntRect work = picture.expanded(reach).intersection(ink.expanded(reach));
    if (work.isEmpty()) {
        return;
    }
    FilterCanvas canvas(work.left, work.top, work.right - work.left, work.bottom - work.top);
    const std::size_t pixels = static_cast<std::size_t>(canvas.width) * canvas.height;
    std::vector<float> fill(pixels, 0.0f);
    // Stays empty without an outline, so each use below has to ask outlined() first.
    std::vector<float> stroke(placer.outlined() ? pixels : 0, 0.0f);
    for (const PlacedGlyph& glyph : layout.glyphs()) {
        if (auto placed = placer.place(glyph, false)) {
            stamp(fill, canvas, *placed);
        }
        if (placer.outlined()) {
            if (auto placed = placer.place(glyph, true)) {
                stamp(stroke, canvas, *placed);
            }
        }
    }
    for (const TextLine& line : layout.lines()) {
        if (auto bar = placer.underline(line)) {
            stampRect(fill, canvas, *bar);
            if (placer.outlined()) {
                const float s = placer.strokePixels();
                stampRect(stroke, canvas, {bar->x - s, bar->y - s, bar->width + 2 * s, bar->height + 2 * s});
            }
        }
    }
    const TextFormat& format = layout.format();
    const float fr = channel(format.color, 16), fg = channel(format.color, 8), fb = channel(format.color, 0);
    const float sr = channel(format.outlineColor, 16), sg = channel(format.outlineColor, 8),
                sb = channel(format.outlineColor, 0);
    for (std::size_t i = 0; i < pixels; ++i) {
        const float f = fill[i];
        // The outline shows only where the fill leaves room, which puts the fill on top. Fill 0.25
        // over a full stroke gives 0.25 + 0.75 = 1, and the sum cannot pass 1 for any coverage.
        const float s = placer.outlined() ? stroke[i] * (1 - f) : 0.0f;
        float* p = canvas.rgba.data() + i * 4;
        p[0] = fr * f + sr * s;
        p[1] = fg * f + sg * s;
        p[2] = fb * f + sb * s;
        p[3] = f + s;
    }
    for (const BitmapFilter& filter : drawing.filters) {
        applyFilter(canvas, filter, drawing.scale);
    }
    // The margin added for the filters lies partly outside the picture and must be cut off before
    // pixels are written.
    compose(target, canvas, work.intersection(picture));
}

} // namespace tovik
