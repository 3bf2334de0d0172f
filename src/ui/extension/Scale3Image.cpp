/*
 * Cuts a texture into three regions along one axis and lays them out over the requested size.
 * Scale3Textures makes the cut once; Scale3Image hands the regions to SlicedImage by index and
 * computes their places in layoutPieces from the current size and frame. Changing the textures
 * renews the frame and asks for a redraw, but does not call readjustSize.
 */
#include "ui/extension/Scale3Image.h"

#include "platform/core/Errors.h"

namespace tovik {

Scale3Textures::Scale3Textures(std::shared_ptr<Texture> texture, float firstRegionSize, float secondRegionSize,
                               std::string direction)
    : texture_(std::move(texture)), first_(firstRegionSize), second_(secondRegionSize),
      direction_(std::move(direction)) {
    const Point size = SlicedImage::untrimmedSize(*texture_);
    const float W = size.x, H = size.y, a = first_, m = second_;
    const auto cut = [this](Rect cell) { return SlicedImage::cutCell(texture_, cell); };
    if (isVertical()) {
        // The third region takes what the first two leave: a height of 100 with sizes 20 and 50
        // leaves 30.
        const float z = H - a - m;
        regions_ = {cut({0, 0, W, a}), cut({0, a, W, m}), cut({0, a + m, W, z})};
    } else {
        const float z = W - a - m;
        regions_ = {cut({0, 0, a, H}), cut({a, 0, m, H}), cut({a + m, 0, z, H})};
    }
}

Scale3Image::Scale3Image(std::shared_ptr<Scale3Textures> textures, float textureScale) {
    if (!textures) {
        throw IllegalOperationError(0, "Scale3Image textures cannot be null.");
    }
    textures_ = std::move(textures);
    setTextureScale(textureScale);
}

void Scale3Image::created() {
    SlicedImage::created();
    setFrameFrom(*textures_->texture());
    readjustSize();
}

void Scale3Image::setTextures(std::shared_ptr<Scale3Textures> textures) {
    if (!textures) {
        throw IllegalOperationError(0, "Scale3Image textures cannot be null.");
    }
    if (textures == textures_) {
        return;
    }
    textures_ = std::move(textures);
    setFrameFrom(*textures_->texture());
    setRequiresRedraw();
}

std::vector<SlicedImage::Piece> Scale3Image::layoutPieces() const {
    const bool vertical = textures_->isVertical();
    const float cross = vertical ? width() : height();
    const float length = vertical ? height() : width();
    const float frameCross = vertical ? frame().width : frame().height;
    const float frameLength = vertical ? frame().height : frame().width;
    // One scale serves the cross size and both caps. A 100 x 20 frame with caps of 10, drawn at
    // 300 x 40, has k = 2, caps of 20 and a middle of 260. A frame without cross size gives k = 0,
    // so the middle takes the whole length.
    const float k = frameCross != 0 ? cross / frameCross : 0;
    const float a = textures_->firstRegionSize(), m = textures_->secondRegionSize();
    float F = a * k, Z = (frameLength - a - m) * k;
    const float M = length - F - Z;
    // At a length of 30 those caps of 20 leave M = -10, so each shrinks to 15. M itself stays
    // negative, which keeps the middle from being added below.
    if (M < 0) {
        F += M / 2;
        Z += M / 2;
    }
    std::vector<Piece> pieces;
    // Written as a negation so that a NaN size also yields no pieces.
    if (!(cross > 0)) {
        return pieces;
    }
    // The middle shows as much of its picture as it has room for, at the ends' scale.
    const auto [from, kept] = k > 0 ? middleOf(m, M / k) : std::pair<float, float>{0, m};
    // Filled only when less than the full middle fits; otherwise it stays empty, as it does for
    // the caps.
    const Rect middle = !(kept < m) ? Rect{}
                        : vertical  ? Rect{0, from, frameCross, kept}
                                    : Rect{from, 0, kept, frameCross};
    const auto piece = [&](int region, float at, float size) {
        pieces.push_back(
            {region, vertical ? Rect{0, at, cross, size} : Rect{at, 0, size, cross}, region == 1 ? middle : Rect{}});
    };
    if (F > 0) {
        piece(0, 0, F);
    }
    if (M > 0) {
        piece(1, F, M);
    }
    if (Z > 0) {
        // Placed from the far end, so the last cap finishes exactly at the length.
        piece(2, length - Z, Z);
    }
    return pieces;
}

} // namespace tovik
