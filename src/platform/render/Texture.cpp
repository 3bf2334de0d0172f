/*
 * Lets a whole root texture and a region cut from one, however deeply nested, be used alike. Each
 * region joins its placement to its parent's once, at construction, so `uvOf` needs a single
 * matrix to reach the root. Regions share the root and keep their parent alive.
 */
#include "platform/render/Texture.h"

#include <stdexcept>

namespace tovik {

Texture::Texture(std::shared_ptr<TextureRoot> root, std::shared_ptr<Texture> parent, Rect region,
                 std::optional<Rect> frame, bool rotated)
    : root_(std::move(root)), parent_(std::move(parent)), region_(region), frame_(frame), rotated_(rotated) {
    if (!parent_) {
        return;
    }
    // A stored quarter turn clockwise: the drawn point (x, y) lies at (height - y, x) in the stored rectangle.
    const Matrix inParent = rotated_ ? Matrix{0, 1, -1, 0, region_.x + region_.height, region_.y}
                                     : Matrix{1, 0, 0, 1, region_.x, region_.y};
    // A rotated region at (10, 20), drawn 40 by 30, maps its corner (0, 0) to (40, 20) and (40,
    // 30) to (10, 60): it covers 30 by 40 points of the parent.
    toRoot_ = inParent.followedBy(parent_->toRoot_);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromRoot(std::shared_ptr<TextureRoot> root) {
    if (!root) {
        throw std::invalid_argument("a texture needs a root");
    }
    const Rect whole{0, 0, root->width(), root->height()};
    // `std::make_shared` could not reach the protected constructor.
    return std::shared_ptr<Texture>(new Texture(std::move(root), nullptr, whole, std::nullopt, false));
}

std::shared_ptr<Texture> Texture::fromPixels(PixelImage pixels, float scale, bool repeat, bool mipmaps) {
    return fromRoot(TextureRoot::fromPixels(std::move(pixels), {scale, repeat, mipmaps}));
}

std::shared_ptr<Texture> Texture::fromSource(std::function<PixelImage()> source, float scale, bool repeat,
                                             bool mipmaps) {
    return fromRoot(TextureRoot::fromSource(std::move(source), {scale, repeat, mipmaps}));
}

std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame,
                                             bool rotated) {
    if (!parent) {
        throw std::invalid_argument("a texture region needs a parent texture");
    }
    // Copied beforehand because the order of arguments is unspecified: inside the call, `parent`
    // might be moved from already.
    std::shared_ptr<TextureRoot> root = parent->root_;
    return std::shared_ptr<Texture>(new Texture(std::move(root), std::move(parent), region, frame, rotated));
}

float Texture::width() const {
    if (frame_) {
        return frame_->width;
    }
    // A whole texture asks its root, since `region_` holds the size from construction and a
    // restored root may differ.
    return parent_ ? region_.width : root_->width();
}

float Texture::height() const {
    if (frame_) {
        return frame_->height;
    }
    return parent_ ? region_.height : root_->height();
}

float Texture::scale() const {
    return root_->scale();
}

bool Texture::repeat() const {
    return root_->repeat();
}

Point Texture::uvOf(Point regionPoint) const {
    // The root's size is read each time: a restored root may come back at another size.
    const Point inRoot = toRoot_.apply(regionPoint);
    const float w = root_->width(), h = root_->height();
    // A root without a size gives 0 instead of a division by zero. Otherwise x = 64 in a root 256
    // wide gives 0.25.
    return {w > 0 ? inRoot.x / w : 0, h > 0 ? inRoot.y / h : 0};
}

void Texture::dispose() {
    disposed_ = true;
    // Disposing the root ends every region cut from it as well, since `isDisposed` asks the root.
    if (!parent_) {
        root_->dispose();
    }
}

bool Texture::isDisposed() const {
    // The parent's answer covers its own parents in turn, so a disposed region takes the regions
    // cut from it along, while its siblings stay usable.
    return disposed_ || root_->isDisposed() || (parent_ && parent_->isDisposed());
}

} // namespace tovik
