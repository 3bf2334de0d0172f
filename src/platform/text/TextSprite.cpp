/*
 * Shows a text as one or more textured images. Setters only record a change; the layout is made
 * when first asked for, and the pictures are brought up to date at the next render. validate()
 * splits the text's pixel area into tiles no larger than the texture limit, with images_ and
 * tiles_ kept in step by index.
 */
#include "platform/text/TextSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/text/TextPainter.h"

namespace tovik {

namespace {
float defaultScale = 1;
// Textures of at least this side are allowed everywhere.
constexpr int SMALLEST_TEXTURE_LIMIT = 64;
} // namespace

/// What one texture shows: a part of the text's picture. Its texture draws it again from this after a lost context.
struct TextSprite::Tile {
    // Shared, so a tile keeps its layout alive even after the sprite has dropped it for a new one.
    std::shared_ptr<const TextLayout> layout;
    TextDrawing drawing;
    int width = 0;
    int height = 0;
    // The sprite's own counter, shared so that redraws started by a texture are counted too.
    std::shared_ptr<std::size_t> draws;

    [[nodiscard]] PixelImage draw() const {
        PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
        drawText(image, *layout, drawing);
        ++*draws;
        return image;
    }
};

TextSprite::TextSprite(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {}

TextSprite::~TextSprite() = default;

float TextSprite::defaultPixelScale() {
    return defaultScale;
}

void TextSprite::setDefaultPixelScale(float scale) {
    defaultScale = std::isfinite(scale) && scale > 0 ? scale : 1;
}

void TextSprite::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        changed(true);
    }
}

void TextSprite::setFormat(TextFormat format) {
    if (!(format == format_)) {
        format_ = std::move(format);
        changed(true);
    }
}

void TextSprite::setBoxSize(std::optional<float> width, std::optional<float> height) {
    if (width != box_.width || height != box_.height) {
        box_.width = width;
        box_.height = height;
        changed(true);
    }
}

void TextSprite::setWordWrap(bool wordWrap) {
    if (wordWrap != box_.wordWrap) {
        box_.wordWrap = wordWrap;
        changed(true);
    }
}

void TextSprite::setFilters(std::vector<BitmapFilter> filters) {
    if (filters != filters_) {
        filters_ = std::move(filters);
        changed(false);
    }
}

void TextSprite::setPixelScale(float scale) {
    scale = std::isfinite(scale) && scale > 0 ? scale : 0;
    if (scale != pixelScale_) {
        pixelScale_ = scale;
        changed(false);
    }
}

void TextSprite::setMaxTextureSize(int pixels) {
    pixels = std::max(pixels, SMALLEST_TEXTURE_LIMIT);
    if (pixels != maxTextureSize_) {
        maxTextureSize_ = pixels;
        changed(false);
    }
}

// The library is borrowed, not owned: it must stay alive while the sprite may still lay out text.
// Null selects the shared one.
void TextSprite::setFontLibrary(const FontLibrary* library) {
    if (library != library_) {
        library_ = library;
        changed(true);
    }
}

// Filters, pixel scale and texture limit alter only the pixels, so they keep the layout; whatever
// moves glyphs or lines discards it.
void TextSprite::changed(bool relayout) {
    if (relayout) {
        layout_.reset();
    }
    picturesStale_ = true;
    setRequiresRedraw();
}

const TextLayout& TextSprite::layout() const {
    if (!layout_) {
        const FontLibrary& library = library_ != nullptr ? *library_ : FontLibrary::shared();
        layout_ = std::make_shared<const TextLayout>(TextLayout::make(library, text_, format_, box_));
    }
    return *layout_;
}

void TextSprite::validate() {
    const float scale = pixelScale();
    // The scale is compared as well as the flag, so a different pixelScale() causes a redraw even
    // if no setter marked the pictures stale.
    if (!picturesStale_ && drawnScale_ == scale) {
        return;
    }
    picturesStale_ = false;
    // This call to layout() also fills layout_, which the tiles below copy; it has to come first.
    const Rect area = textPixelBounds(layout(), {scale, {}, filters_});
    std::size_t count = 0;
    const auto limit = static_cast<float>(maxTextureSize_);
    // Column by column from the left, each from the top.
    for (float x = area.x; x < area.right(); x += limit) {
        for (float y = area.y; y < area.bottom(); y += limit) {
            Tile job{layout_,
                     {scale, {-x, -y}, filters_},
                     static_cast<int>(std::min(limit, area.right() - x)),
                     static_cast<int>(std::min(limit, area.bottom() - y)),
                     draws_};
            // At an unchanged scale the texture is kept and refilled. The tile is overwritten in
            // place because the texture's source function holds that same object and would
            // otherwise bring back the old text after a lost context.
            if (count < images_.size() && drawnScale_ == scale) {
                *tiles_[count] = job;
                images_[count]->texture()->root().replacePixels(job.draw());
                images_[count]->readjustSize();
            } else {
                auto tile = std::make_shared<Tile>(std::move(job));
                auto texture = Texture::fromSource([tile] { return tile->draw(); }, scale);
                if (count < images_.size()) {
                    images_[count]->texture()->dispose();
                    images_[count]->setTexture(std::move(texture));
                    tiles_[count] = std::move(tile);
                } else {
                    images_.push_back(make<Image>(std::move(texture)));
                    tiles_.push_back(std::move(tile));
                }
            }
            images_[count]->setPosition(x / scale, y / scale);
            ++count;
        }
    }
    // Set only after the loop, which compares against the scale of the previous pictures.
    drawnScale_ = scale;
    dropImages(count);
}

// Disposes the images from index `keep` on together with their textures, then shortens both lists
// to the same length.
void TextSprite::dropImages(std::size_t keep) {
    for (std::size_t i = keep; i < images_.size(); ++i) {
        images_[i]->texture()->dispose();
        images_[i]->dispose();
    }
    images_.resize(std::min(keep, images_.size()));
    tiles_.resize(images_.size());
}

// Measures the layout box, not the ink, so outlines and filters may reach beyond it. It may lay
// out the text but draws nothing.
Rect TextSprite::bounds(const DisplayObject* targetSpace) const {
    const TextLayout& text = layout();
    return transformationMatrixTo(targetSpace).applyToRect({0, 0, text.boxWidth(), text.boxHeight()});
}

void TextSprite::render(Painter& painter) {
    validate();
    Point snap;
    const Matrix& m = painter.state().matrix;
    // Snapping applies under pure translation only, where a local shift equals a shift on the
    // parent. At tx 10.3 and scale 2, 20.6 rounds to 21, so the text moves by 0.2 to 10.5.
    if (pixelSnapping_ && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
        const float s = pixelScale();
        snap = {std::round(m.tx * s) / s - m.tx, std::round(m.ty * s) / s - m.ty};
    }
    for (const auto& image : images_) {
        painter.pushState();
        painter.transform({1, 0, 0, 1, image->x() + snap.x, image->y() + snap.y});
        image->render(painter);
        painter.popState();
    }
}

void TextSprite::dispose() {
    dropImages(0);
    layout_.reset();
    DisplayObject::dispose();
}

} // namespace tovik
