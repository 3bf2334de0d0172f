#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/render/PixelImage.h"
#include "platform/render/TextureRoot.h"

namespace tovik {

/// A picture that can be drawn: a whole texture on the graphics card, or a region of one (an atlas frame). Sizes are
/// in points: pixels divided by the texture's scale. A trimmed frame knows the size it had before its transparent
/// border was cut away (`frame`), so it is drawn at the place it would have had.
///
/// Textures keep what they need to be made again after the graphics context was lost.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A texture from pixels; it keeps the pixels to restore itself after a lost context.
    [[nodiscard]] static std::shared_ptr<Texture> fromPixels(PixelImage pixels, float scale = 1, bool repeat = false,
                                                             bool mipmaps = false);
    /// A texture whose pixels come from a function, called again after a lost context (a compressed file, a text).
    [[nodiscard]] static std::shared_ptr<Texture> fromSource(std::function<PixelImage()> source, float scale = 1,
                                                             bool repeat = false, bool mipmaps = false);
    /// The whole of a root texture.
    [[nodiscard]] static std::shared_ptr<Texture> fromRoot(std::shared_ptr<TextureRoot> root);
    /// A region of another texture, in that texture's points, with the untrimmed frame relative to the region: the
    /// frame's x and y are the region's offset inside the untrimmed picture, negated (0 or below), and its size is
    /// the untrimmed size. A rotated region is stored in the parent turned a quarter turn clockwise, so that it takes
    /// `region.height` by `region.width` points there, while `region`'s size is the size it is drawn at.
    [[nodiscard]] static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, Rect region,
                                                             std::optional<Rect> frame = std::nullopt,
                                                             bool rotated = false);

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The drawn size in points: the untrimmed frame's size where there is one.
    [[nodiscard]] float width() const;
    [[nodiscard]] float height() const;
    /// The region's own size in points.
    [[nodiscard]] float regionWidth() const { return parent_ ? region_.width : root_->width(); }
    [[nodiscard]] float regionHeight() const { return parent_ ? region_.height : root_->height(); }
    /// The region in the parent's points (the whole texture for a root texture).
    [[nodiscard]] const Rect& region() const { return region_; }
    [[nodiscard]] const std::optional<Rect>& frame() const { return frame_; }
    [[nodiscard]] float scale() const;
    [[nodiscard]] bool repeat() const;
    [[nodiscard]] bool rotated() const { return rotated_; }
    /// Whether this texture is the whole of its root (so a repeating root repeats it).
    [[nodiscard]] bool isWholeRoot() const { return parent_ == nullptr; }
    /// Texture coordinates in the root texture of a point given in the region's own points.
    [[nodiscard]] Point uvOf(Point regionPoint) const;

    [[nodiscard]] TextureRoot& root() const { return *root_; }
    [[nodiscard]] const std::shared_ptr<TextureRoot>& sharedRoot() const { return root_; }
    [[nodiscard]] const std::shared_ptr<Texture>& parent() const { return parent_; }

    /// Frees the graphics memory now; the texture draws nothing afterwards. A region gives up only itself: the
    /// texture it was cut from stays.
    void dispose();
    [[nodiscard]] bool isDisposed() const;

protected:
    Texture(std::shared_ptr<TextureRoot> root, std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame,
            bool rotated);

private:
    std::shared_ptr<TextureRoot> root_;
    std::shared_ptr<Texture> parent_;
    Rect region_;
    std::optional<Rect> frame_;
    bool rotated_;
    bool disposed_ = false;
    /// From the region's own points to the root's points.
    Matrix toRoot_;
};

} // namespace tovik
