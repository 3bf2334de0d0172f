/*
 * Draws a texture as two caps and a stretching middle along one direction. The setters record
 * size, colour and smoothing and ask for a redraw; render then works out matching cut positions in
 * the image and in the texture and hands both to drawSlices. The constructor rejects a null
 * texture, so the other methods use it unchecked.
 */
#include "platform/controls/ThreeSliceImage.h"

#include <stdexcept>

#include "platform/controls/SliceDrawing.h"

namespace tovik {

ThreeSliceImage::ThreeSliceImage(std::shared_ptr<Texture> texture, float first, float second, Direction direction)
    : texture_(std::move(texture)), first_(first), second_(second), direction_(direction) {
    if (!texture_) {
        throw std::invalid_argument("a three-slice image needs a texture");
    }
    // Starts at the texture region's own size, where the caps are unscaled.
    setSize(texture_->regionWidth(), texture_->regionHeight());
}

void ThreeSliceImage::setColor(std::uint32_t color) {
    color_ = color;
    setRequiresRedraw();
}

void ThreeSliceImage::setSmoothing(TextureSmoothing smoothing) {
    smoothing_ = smoothing;
    setRequiresRedraw();
}

void ThreeSliceImage::setSize(float width, float height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        setRequiresRedraw();
    }
}

void ThreeSliceImage::setWidth(float width) {
    setSize(width, height_);
}

void ThreeSliceImage::setHeight(float height) {
    setSize(width_, height);
}

Rect ThreeSliceImage::bounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).applyToRect({0, 0, width_, height_});
}

void ThreeSliceImage::render(Painter& painter) {
    if (texture_->isDisposed()) {
        return;
    }
    const bool vertical = direction_ == Direction::Vertical;
    const float textureWidth = texture_->regionWidth(), textureHeight = texture_->regionHeight();
    const float cross = vertical ? width_ : height_, length = vertical ? height_ : width_;
    const float textureCross = vertical ? textureWidth : textureHeight;
    const float textureLength = vertical ? textureHeight : textureWidth;
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes; textureCross divides below.
    if (!(cross > 0) || !(textureCross > 0)) {
        return;
    }
    // The caps keep their proportion to the size across.
    const float k = cross / textureCross;
    // A 30 by 10 texture cut at 10 and 20, drawn 50 by 20, has k = 2: caps of 20 each and a middle
    // of 10.
    float first = first_ * k, third = (textureLength - first_ - second_) * k;
    // The shortfall is negative, so adding half shortens each cap: at length 30 the middle is -10,
    // both caps drop to 15 and meet at 15.
    if (const float middle = length - first - third; middle < 0) {
        first += middle / 2;
        third += middle / 2;
    }
    const float along[] = {0, first, length - third, length};
    const float alongTexture[] = {0, first_, first_ + second_, textureLength};
    const float across[] = {0, cross};
    const float acrossTexture[] = {0, textureCross};
    if (vertical) {
        drawSlices(painter, *texture_, across, along, acrossTexture, alongTexture, color_, smoothing_);
    } else {
        drawSlices(painter, *texture_, along, across, alongTexture, acrossTexture, color_, smoothing_);
    }
}

} // namespace tovik
