/*
 * Measures SVG documents and rasterises them through librsvg and cairo. Both entry points parse
 * the bytes into an owning handle and take the document's size from it; drawing then maps that
 * size onto the requested pixel grid and converts cairo's pixels into the image's byte order.
 * Faults surface as ContentError carrying the caller's shown name. The handle frees itself, while
 * the cairo objects are released by hand on each path.
 */
#include "Svg.h"

#include <cairo.h>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>

#include "ContentError.h"

namespace tovik::pack {
namespace {

struct HandleFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

/// The pictures of a game are far smaller; a damaged size must not ask for gigabytes.
constexpr int maxSide = 8192;

Handle open(std::span<const std::uint8_t> svg, const std::string& shown) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(svg.data(), svg.size(), &error);
    if (handle == nullptr) {
        const std::string why = error != nullptr ? error->message : "unreadable";
        g_clear_error(&error);
        throw ContentError(shown, "", "not a readable SVG document: " + why);
    }
    // Set before any size is asked for, since it decides how physical units become pixels: a width
    // of 1in gives 96.
    rsvg_handle_set_dpi(handle, 96);
    return Handle(handle);
}

SvgSize sizeOf(RsvgHandle* handle, const std::string& shown) {
    SvgSize size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height)) {
        // Reached when width and height can't be resolved to pixels, for example when they are
        // percentages; the viewBox's extent then stands in.
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (!hasViewBox) {
            throw ContentError(shown, "", "the SVG document gives no width and height and no viewBox");
        }
        size = {viewBox.width, viewBox.height};
    }
    // Written as a negated test so that NaN is refused along with zero and negative sizes;
    // renderSvg divides by both.
    if (!(size.width > 0 && size.height > 0)) {
        throw ContentError(shown, "", "the SVG document has no area");
    }
    return size;
}

} // namespace

SvgSize svgSize(std::span<const std::uint8_t> svg, const std::string& shown) {
    const Handle handle = open(svg, shown);
    return sizeOf(handle.get(), shown);
}

PixelImage renderSvg(std::span<const std::uint8_t> svg, const std::string& shown, int width, int height) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        throw ContentError(shown, "",
                           fmt::format("{} x {} pixels is no size to draw at (1 to {})", width, height, maxSide));
    }
    const Handle handle = open(svg, shown);
    const SvgSize size = sizeOf(handle.get(), shown);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The axes scale independently, so the proportions may change: a 100 x 50 document drawn at
    // 200 x 200 is scaled by 2 across and 4 down.
    cairo_scale(cr, width / size.width, height / size.height);
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        // The message is copied first because clearing the error frees it.
        const std::string why = error != nullptr ? error->message : "unknown";
        g_clear_error(&error);
        cairo_surface_destroy(surface);
        throw ContentError(shown, "", "the SVG document could not be drawn: " + why);
    }

    // Cairo keeps premultiplied 0xAARRGGBB words; the picture files want straight R, G, B, A bytes.
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by cairo's stride in bytes, while the output is packed at width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = image.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Undoes the premultiplication, with a / 2 rounding to nearest: c = 64 at a = 128
            // gives (16320 + 64) / 128 = 128. Zero alpha would divide by zero, so it yields 0.
            const auto straight = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            out[0] = static_cast<std::uint8_t>(straight((p >> 16) & 0xFF));
            out[1] = static_cast<std::uint8_t>(straight((p >> 8) & 0xFF));
            out[2] = static_cast<std::uint8_t>(straight(p & 0xFF));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    // The pixel data belongs to the surface, so this waits until the copy is done.
    cairo_surface_destroy(surface);
    return image;
}

} // namespace tovik::pack
