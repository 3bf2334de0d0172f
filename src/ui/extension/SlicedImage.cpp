/*
 * Keeps the size, look and drawing of an image that is cut into stretched pieces, while subclasses
 * supply the regions and the layout. Setters only raise one of three change flags and ask for a
 * redraw; render() calls validate(), which asks layoutPieces() for new pieces and clears the
 * flags. Depending on useSeparateBatch_, the pieces are then drawn as quads or copied onto child
 * images. Trimmed textures are handled in both ways by working in the untrimmed picture's points.
 */
#include "ui/extension/SlicedImage.h"

#include <cmath>

#include "platform/render/Painter.h"

namespace tovik {

Point SlicedImage::untrimmedSize(const Texture& source) {
    return source.frame() ? Point{source.frame()->width, source.frame()->height}
                          : Point{source.regionWidth(), source.regionHeight()};
}

// A 40-point part drawn 10 long gives {15, 10}, the 10 points around its centre. The negated
// comparisons also send NaN, zero and negative lengths to the whole part.
std::pair<float, float> SlicedImage::middleOf(float size, float drawn) {
    if (!(drawn < size) || !(drawn > 0)) {
        return {0, size};
    }
    return {(size - drawn) / 2, drawn};
}

// The frame's negative origin tells how much was trimmed at the left and top. A 20x25 region with
// frame {-4, -2, 30, 30} keeps {4, 2, 20, 25}. The cell {0, 0, 10, 10} then overlaps it in {4, 2,
// 6, 8}, which becomes region {0, 0, 6, 8} with frame {-4, -2, 10, 10}.
std::shared_ptr<Texture> SlicedImage::cutCell(const std::shared_ptr<Texture>& source, Rect cell) {
    if (!source->frame()) {
        return Texture::fromRegion(source, cell);
    }
    // Where the kept picture lies in the untrimmed one.
    const Rect kept{-source->frame()->x, -source->frame()->y, source->regionWidth(), source->regionHeight()};
    Rect part = cell.intersection(kept);
    // A cell wholly in the trimmed margin becomes a region of no size whose frame is still the
    // full cell, so the piece keeps its measurements.
    if (part.isEmpty()) {
        part = {cell.x, cell.y, 0, 0};
    }
    const Rect region{part.x - kept.x, part.y - kept.y, part.width, part.height};
    const Rect frame{-(part.x - cell.x), -(part.y - cell.y), cell.width, cell.height};
    return Texture::fromRegion(source, region, frame);
}

// The size starts as NaN, which equals nothing, so the first call always gets past this check.
void SlicedImage::setWidth(float width) {
    if (width == width_) {
        return;
    }
    width_ = width;
    layoutChanged_ = true;
    setRequiresRedraw();
}

void SlicedImage::setHeight(float height) {
    if (height == height_) {
        return;
    }
    height_ = height;
    layoutChanged_ = true;
    setRequiresRedraw();
}

// Marks the layout but leaves the requested size alone; readjustSize() is what applies the scale
// to the size.
void SlicedImage::setTextureScale(float scale) {
    if (scale == textureScale_) {
        return;
    }
    textureScale_ = scale;
    layoutChanged_ = true;
    setRequiresRedraw();
}

void SlicedImage::setSmoothing(std::string smoothing) {
    if (smoothing == smoothing_) {
        return;
    }
    smoothing_ = std::move(smoothing);
    propertiesChanged_ = true;
    setRequiresRedraw();
}

void SlicedImage::setColor(std::uint32_t color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    propertiesChanged_ = true;
    setRequiresRedraw();
}

void SlicedImage::setUseSeparateBatch(bool batch) {
    if (batch == useSeparateBatch_) {
        return;
    }
    useSeparateBatch_ = batch;
    renderingChanged_ = true;
    setRequiresRedraw();
}

// A 30x20 frame at scale 2 gives 60x40. It goes through the setters, so an unchanged size marks
// nothing.
void SlicedImage::readjustSize() {
    setWidth(frame_.width * textureScale_);
    setHeight(frame_.height * textureScale_);
}

void SlicedImage::setFrameFrom(const Texture& source) {
    const Point size = untrimmedSize(source);
    frame_ = {0, 0, size.x, size.y};
    texturesChanged();
}

// Any name other than the two tested here means no smoothing.
TextureSmoothing SlicedImage::smoothingMode() const {
    if (smoothing_ == "bilinear") {
        return TextureSmoothing::Bilinear;
    }
    return smoothing_ == "trilinear" ? TextureSmoothing::Trilinear : TextureSmoothing::None;
}

// Batch mode disposes the child images. Otherwise images are reused by region index and added only
// for new regions; the list does not shrink, and validate() hides those without a piece.
void SlicedImage::refreshImages() {
    if (useSeparateBatch_) {
        removeChildren(0, -1, true);
        images_.clear();
        return;
    }
    for (int i = 0; i < regionCount(); ++i) {
        if (i < static_cast<int>(images_.size())) {
            images_[i]->setTexture(region(i));
        } else {
            auto image = make<Image>(region(i));
            image->setTouchable(false);
            images_.push_back(image);
            addChild(image);
        }
    }
}

void SlicedImage::validate() {
    if (!isLayoutPending()) {
        return;
    }
    // A new tint or smoothing alone leaves the child images in place; the loop below passes it on
    // to them.
    if (renderingChanged_ || layoutChanged_) {
        refreshImages();
    }
    pieces_ = layoutPieces();
    if (!useSeparateBatch_) {
        // A region gets a piece only where it has room, so everything is hidden first and the
        // pieces present are shown again.
        for (const auto& image : images_) {
            image->setVisible(false);
        }
        for (const Piece& piece : pieces_) {
            Image& image = *images_[piece.region];
            image.setTexture(piece.part.isEmpty() ? region(piece.region) : cutCell(region(piece.region), piece.part));
            image.setSmoothing(smoothingMode());
            image.setColor(color_);
            image.setVisible(true);
            image.setSize(piece.rect.width, piece.rect.height);
            image.setPosition(piece.rect.x, piece.rect.y);
        }
    }
    propertiesChanged_ = layoutChanged_ = renderingChanged_ = false;
}

// A size not yet set counts as 0, which keeps NaN out of the matrix.
Rect SlicedImage::bounds(const DisplayObject* targetSpace) const {
    const Rect area{0, 0, std::isnan(width_) ? 0 : width_, std::isnan(height_) ? 0 : height_};
    if (targetSpace == this) {
        return area;
    }
    return transformationMatrixTo(targetSpace).applyToRect(area);
}

// Answers for the whole box without asking the child images. The right and bottom edges are
// outside: at width 100, x = 99.9 hits and 100 does not. While the size is NaN the comparisons
// fail and nothing is hit.
DisplayObject* SlicedImage::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_ ? this : nullptr;
}

void SlicedImage::render(Painter& painter) {
    // Has to come first, as both ways of drawing rely on the current pieces.
    validate();
    if (!useSeparateBatch_) {
        DisplayObjectContainer::render(painter);
        return;
    }
    for (const Piece& piece : pieces_) {
        const Texture& t = *region(piece.region);
        if (t.isDisposed()) {
            continue;
        }
        const float w = t.regionWidth(), h = t.regionHeight();
        if (w <= 0 || h <= 0) {
            continue;
        }
        // In the cell's points: the whole cell, the part of it that a trimmed cell keeps, and the part to show.
        const auto& frame = t.frame();
        const bool framed = frame && frame->width > 0 && frame->height > 0;
        const Rect cell = framed ? Rect{0, 0, frame->width, frame->height} : Rect{0, 0, w, h};
        const Rect kept = framed ? Rect{-frame->x, -frame->y, w, h} : Rect{0, 0, w, h};
        const Rect part = piece.part.isEmpty() ? cell : piece.part;
        const Rect shown = part.intersection(kept);
        if (shown.isEmpty()) {
            continue;
        }
        // Only the kept part of a trimmed cell is drawn, where it stood in the cell.
        const float sx = piece.rect.width / part.width, sy = piece.rect.height / part.height;
        const Rect r{piece.rect.x + (shown.x - part.x) * sx, piece.rect.y + (shown.y - part.y) * sy, shown.width * sx,
                     shown.height * sy};
        // Texture coordinates count from the region's own corner, so the trimmed margin is taken
        // off again.
        const float u0 = shown.x - kept.x, v0 = shown.y - kept.y, u1 = u0 + shown.width, v1 = v0 + shown.height;
        const Vertex corners[4] = {{{r.x, r.y}, t.uvOf({u0, v0}), color_},
                                   {{r.x + r.width, r.y}, t.uvOf({u1, v0}), color_},
                                   {{r.x, r.y + r.height}, t.uvOf({u0, v1}), color_},
                                   {{r.x + r.width, r.y + r.height}, t.uvOf({u1, v1}), color_}};
        painter.drawQuad(&t, corners, smoothingMode());
    }
}

} // namespace tovik
