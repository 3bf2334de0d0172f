#pragma once

#include <memory>
#include <optional>

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

namespace tovik {

/// A quad that shows a texture, tinted by its colour. A trimmed atlas frame is drawn where it stood before trimming.
/// With a tile size set on a repeating texture, the picture repeats across the quad instead of stretching.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Shows another texture; the size follows it unless `keepSize`.
    void setTexture(std::shared_ptr<Texture> texture, bool keepSize = false);
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing smoothing);
    /// The size of one repetition of the texture in the quad's points; none stretches it over the whole quad.
    void setTileSize(std::optional<Point> tile);
    /// Back to the texture's own size.
    void readjustSize();

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    std::optional<Point> tile_;
};

} // namespace tovik
