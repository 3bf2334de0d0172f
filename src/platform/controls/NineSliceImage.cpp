/*
 * Draws a texture as a grid of nine parts at a size kept in `width_` and `height_`. The setters
 * store a value and ask for a redraw; `render` works out four lines across and four down, once in
 * drawn points and once in the texture's points, and hands both sets to `drawSlices`. The texture
 * is never null, as the constructor and `setTexture` refuse that, so the other methods use it
 * unchecked.
 */
#include "platform/controls/NineSliceImage.h"

#include <cmath>
#include <stdexcept>

#include "platform/controls/SliceDrawing.h"

namespace tovik {

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, Rect grid, float textureScale)
    : texture_(std::move(texture)), grid_(grid), textureScale_(textureScale) {
    if (!texture_) {
        throw std::invalid_argument("a nine-slice image needs a texture");
    }
    // Starts at the natural size: a region 64 wide at a scale of 0.5 gives 32.
    readjustSize();
}

void NineSliceImage::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        throw std::invalid_argument("a nine-slice image needs a texture");
    }
    // The size stays, even when the new region is larger or smaller; `readjustSize` adopts it.
    texture_ = std::move(texture);
    setRequiresRedraw();
}

void NineSliceImage::setGrid(Rect grid) {
    grid_ = grid;
    setRequiresRedraw();
}

void NineSliceImage::setTextureScale(float scale) {
    textureScale_ = scale;
    setRequiresRedraw();
}

void NineSliceImage::setColor(std::uint32_t color) {
    color_ = color;
    setRequiresRedraw();
}

void NineSliceImage::setSmoothing(TextureSmoothing smoothing) {
    smoothing_ = smoothing;
    setRequiresRedraw();
}

void NineSliceImage::setSize(float width, float height) {
    // Setting the same size again costs no redraw.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        setRequiresRedraw();
    }
}

void NineSliceImage::setWidth(float width) {
    setSize(width, height_);
}

void NineSliceImage::setHeight(float height) {
    setSize(width_, height);
}

void NineSliceImage::readjustSize() {
    setSize(texture_->regionWidth() * textureScale_, texture_->regionHeight() * textureScale_);
}

Rect NineSliceImage::bounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).applyToRect({0, 0, width_, height_});
}

void NineSliceImage::render(Painter& painter) {
    // The texture is shared, so another holder may dispose it while the image is still on display;
    // nothing is drawn then.
    if (texture_->isDisposed()) {
        return;
    }
    const float w = texture_->regionWidth(), h = texture_->regionHeight(), s = textureScale_;
    // The ends in drawn points: a region 30 wide with a grid at x 10, width 10, and a scale of 2
    // gives 20 on the left and (30 - 10 - 10) * 2 = 20 on the right. At a width of 100 the lines
    // lie at 0, 20, 80 and 100.
    float left = grid_.x * s, top = grid_.y * s;
    float right = (w - grid_.x - grid_.width) * s, bottom = (h - grid_.y - grid_.height) * s;
    // Too small for both ends: each gives up half of what is missing.
    if (const float centre = width_ - left - right; centre < 0) {
        // `centre` is negative here, so adding half of it shrinks the end. With ends of 20 and a
        // width of 30 it is -10, both become 15, and the inner lines meet at 15.
        left += centre / 2;
        right += centre / 2;
    }
    if (const float middle = height_ - top - bottom; middle < 0) {
        top += middle / 2;
        bottom += middle / 2;
    }
    const float xs[] = {0, left, width_ - right, width_};
    const float ys[] = {0, top, height_ - bottom, height_};
    float us[] = {0, grid_.x, grid_.x + grid_.width, w};
    float vs[] = {0, grid_.y, grid_.y + grid_.height, h};
    // A middle drawn smaller than its picture shows only the middle of it, at the ends' scale: squeezed, it would be
    // drawn from a coarse mipmap, blurred and lighter than the ends.
    const auto middle = [s](float* lines, float drawn) {
        const float kept = s > 0 ? drawn / s : 0;
        if (kept >= 0 && kept < lines[2] - lines[1]) {
            const float centre = (lines[1] + lines[2]) / 2;
            lines[1] = centre - kept / 2;
            lines[2] = centre + kept / 2;
        }
    };
    middle(us, xs[2] - xs[1]);
    middle(vs, ys[2] - ys[1]);
    drawSlices(painter, *texture_, xs, ys, us, vs, color_, smoothing_);
}

} // namespace tovik
