/*
 * Turns a texture, a quad size and an optional tile size into textured quads for the painter.
 * Rendering picks one of three ways: one stretched picture, one quad with repeating coordinates,
 * or a grid of tiles. The first and the last go through drawPart, which allows for trimmed borders
 * and for pieces of the picture. Corner tints are taken from colorAt in the quad's own points, so
 * a gradient runs across the whole quad and does not restart in each tile.
 */
#include "platform/display/Image.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"

namespace tovik {
namespace {

// Past this many repetitions a tiled image is drawn only in part.
constexpr int maxTiles = 16384;

// Blends the three low bytes one by one, so that no channel carries into its neighbour; higher
// bits come out as zero. Halfway between 0x00 and 0xFF is 127.5, which rounds to 0x80. The
// fraction must lie within 0 to 1 to keep a channel in its byte.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float ca = static_cast<float>((a >> shift) & 0xFF), cb = static_cast<float>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

} // namespace

// The base is built first, so the sizes are read before the pointer is moved into the member. No
// texture gives a quad of no size.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture, bool keepSize) {
    if (texture == texture_) {
        return;
    }
    texture_ = std::move(texture);
    if (!keepSize) {
        readjustSize();
    }
    // Needed even after readjustSize, which marks nothing when the new texture has the same size.
    setRequiresRedraw();
}

void Image::setSmoothing(TextureSmoothing smoothing) {
    if (smoothing_ != smoothing) {
        smoothing_ = smoothing;
        setRequiresRedraw();
    }
}

void Image::setTileSize(std::optional<Point> tile) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    // Rendering divides by these values; a refused size turns tiling off.
    if (tile && !(tile->x > 0 && tile->y > 0)) {
        tile.reset();
    }
    tile_ = tile;
    setRequiresRedraw();
}

void Image::readjustSize() {
    setSize(texture_ ? texture_->width() : 0, texture_ ? texture_->height() : 0);
}

Rect Image::bounds(const DisplayObject* targetSpace) const {
    return Quad::bounds(targetSpace);
}

std::uint32_t Image::colorAt(float x, float y) const {
    const std::uint32_t c0 = cornerColor(0), c1 = cornerColor(1), c2 = cornerColor(2), c3 = cornerColor(3);
    if (c0 == c1 && c0 == c2 && c0 == c3) {
        return c0;
    }
    const float w = quadWidth(), h = quadHeight();
    // A quad without width or height takes the first corner's side and avoids dividing by zero.
    // The clamp keeps the fractions in the range that mix needs.
    const float tx = w != 0 ? std::clamp(x / w, 0.0f, 1.0f) : 0, ty = h != 0 ? std::clamp(y / h, 0.0f, 1.0f) : 0;
    // Blends along the top edge, then along the bottom edge, then between the two results.
    return mix(mix(c0, c1, tx), mix(c2, c3, tx), ty);
}

void Image::drawPart(Painter& painter, const Rect& part, const Rect& destination) const {
    // `part` is a rectangle of the untrimmed picture, in the texture's points; only what the region holds is drawn.
    const Texture& t = *texture_;
    // The frame's offset is negated to place the stored region in the untrimmed picture: a frame
    // at (-4, -2) puts it at (4, 2).
    const Rect drawn = t.frame() ? Rect{-t.frame()->x, -t.frame()->y, t.regionWidth(), t.regionHeight()}
                                 : Rect{0, 0, t.regionWidth(), t.regionHeight()};
    const Rect shown = part.intersection(drawn);
    if (shown.isEmpty() || part.width <= 0 || part.height <= 0) {
        return;
    }
    const float sx = destination.width / part.width, sy = destination.height / part.height;
    // Trimmed space stays blank at the same scale: a part 20 wide drawn 40 wide has a scale of 2,
    // so a region starting at 4 begins 8 into the destination.
    const float left = destination.x + (shown.x - part.x) * sx, top = destination.y + (shown.y - part.y) * sy;
    const float right = left + shown.width * sx, bottom = top + shown.height * sy;
    // Texture positions are counted from the region's own corner and not from the untrimmed
    // picture's.
    const float u0 = shown.x - drawn.x, v0 = shown.y - drawn.y;
    const Vertex corners[4] = {
        {{left, top}, t.uvOf({u0, v0}), colorAt(left, top)},
        {{right, top}, t.uvOf({u0 + shown.width, v0}), colorAt(right, top)},
        {{left, bottom}, t.uvOf({u0, v0 + shown.height}), colorAt(left, bottom)},
        {{right, bottom}, t.uvOf({u0 + shown.width, v0 + shown.height}), colorAt(right, bottom)},
    };
    painter.drawQuad(&t, corners, smoothing_);
}

void Image::render(Painter& painter) {
    if (!texture_ || texture_->isDisposed() || texture_->width() <= 0 || texture_->height() <= 0) {
        return;
    }
    const float w = quadWidth(), h = quadHeight();
    const Rect whole{0, 0, texture_->width(), texture_->height()};
    if (!tile_) {
        drawPart(painter, whole, {0, 0, w, h});
        return;
    }
    const Point tile = *tile_;
    // Only a texture that fills its root can repeat this way; coordinates past the edge of an
    // atlas frame would show its neighbours. A width of 200 with tiles of 50 gives u = 4.
    if (texture_->isWholeRoot() && texture_->repeat()) {
        // The graphics card repeats the texture itself: one quad whose coordinates run past 1.
        const float u = w / tile.x, v = h / tile.y;
        const Vertex corners[4] = {{{0, 0}, {0, 0}, colorAt(0, 0)},
                                   {{w, 0}, {u, 0}, colorAt(w, 0)},
                                   {{0, h}, {0, v}, colorAt(0, h)},
                                   {{w, h}, {u, v}, colorAt(w, h)}};
        painter.drawQuad(texture_.get(), corners, smoothing_);
        return;
    }
    // Any other texture (an atlas frame) is repeated as a grid of quads, the last ones cut short.
    const int columns = static_cast<int>(std::ceil(w / tile.x)), rows = static_cast<int>(std::ceil(h / tile.y));
    if (static_cast<long>(columns) * rows > maxTiles) {
        log::warn("an image of {} by {} tiles is drawn in part", columns, rows);
    }
    int drawnTiles = 0;
    for (int row = 0; row < rows; ++row) {
        // The count runs on across rows, so at the limit the upper rows are complete and the rest
        // stays undrawn.
        for (int column = 0; column < columns && drawnTiles < maxTiles; ++column, ++drawnTiles) {
            const float x = static_cast<float>(column) * tile.x, y = static_cast<float>(row) * tile.y;
            // A width of 100 with tiles of 40 makes three columns, the last 20 wide. It takes half
            // of the picture, so it is cut and not squeezed.
            const float cw = std::min(tile.x, w - x), ch = std::min(tile.y, h - y);
            const Rect part{0, 0, whole.width * cw / tile.x, whole.height * ch / tile.y};
            drawPart(painter, part, {x, y, cw, ch});
        }
    }
}

} // namespace tovik
