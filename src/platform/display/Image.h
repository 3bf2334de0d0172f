#pragma once

#include <memory>
#include <optional>

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

namespace tovik {

/// A quad that shows a texture, tinted by its colour. A trimmed atlas frame is drawn where it stood before trimming.
/// With a tile size set, the picture repeats across the quad instead of stretching: a repeating whole texture in one
/// quad, any other texture (an atlas frame) as a grid of quads.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Shows another texture; the size follows it unless `keepSize`.
    void setTexture(std::shared_ptr<Texture> texture, bool keepSize = false);
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing smoothing);
    /// The size of one repetition of the texture in the quad's points; none stretches it over the whole quad.
    [[nodiscard]] const std::optional<Point>& tileSize() const { return tile_; }
    void setTileSize(std::optional<Point> tile);
    /// Back to the texture's own size.
    void readjustSize();

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    /// Draws the part of the untrimmed picture (in the texture's points) onto a rectangle of the quad.
    void drawPart(Painter& painter, const Rect& part, const Rect& destination) const;
    /// The corner colours blended at a point of the quad.
    [[nodiscard]] std::uint32_t colorAt(float x, float y) const;

    std::shared_ptr<Texture> texture_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    std::optional<Point> tile_;
};

} // namespace tovik
