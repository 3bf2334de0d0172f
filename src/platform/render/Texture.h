#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class TextureRoot;

/// How a texture is sampled when drawn at another size.
enum class TextureSmoothing : unsigned char { None, Bilinear, Trilinear };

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
    /// A region of another texture, in that texture's points, with the untrimmed frame relative to the region.
    [[nodiscard]] static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, Rect region,
                                                             std::optional<Rect> frame = std::nullopt,
                                                             bool rotated = false);

    virtual ~Texture();

    /// The drawn size in points: the untrimmed frame's size where there is one.
    [[nodiscard]] float width() const;
    [[nodiscard]] float height() const;
    /// The region's own size in points.
    [[nodiscard]] float regionWidth() const { return region_.width; }
    [[nodiscard]] float regionHeight() const { return region_.height; }
    [[nodiscard]] const std::optional<Rect>& frame() const { return frame_; }
    [[nodiscard]] float scale() const;
    [[nodiscard]] bool repeat() const;
    [[nodiscard]] bool rotated() const { return rotated_; }
    /// Texture coordinates in the root texture of a point given in the region's own points.
    [[nodiscard]] Point uvOf(Point regionPoint) const;

    [[nodiscard]] TextureRoot& root() const { return *root_; }
    [[nodiscard]] const std::shared_ptr<TextureRoot>& sharedRoot() const { return root_; }

    /// Frees the graphics memory now; the texture draws nothing afterwards.
    void dispose();

protected:
    Texture(std::shared_ptr<TextureRoot> root, Rect region, std::optional<Rect> frame, bool rotated);

private:
    std::shared_ptr<TextureRoot> root_;
    std::shared_ptr<Texture> parent_;
    Rect region_;
    std::optional<Rect> frame_;
    bool rotated_;
};

} // namespace tovik
