#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace tovik {

/// A texture drawn at any size by a grid that cuts it into nine parts: the corners keep their size (times the
/// texture scale), the top and bottom edges stretch across, the left and right edges stretch down and the centre
/// both ways. When the size is smaller than the two ends, both ends give up half of what is missing and the middle
/// is left out. All parts are drawn as one batch of triangles.
///
/// Setting the width or height gives the image that size of its own, as for a control: the scale stays.
class NineSliceImage : public DisplayObject {
public:
    /// `grid` is the centre part in the texture's points: x is the left column's width, y the top row's height.
    NineSliceImage(std::shared_ptr<Texture> texture, Rect grid, float textureScale = 1);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const Rect& grid() const { return grid_; }
    void setGrid(Rect grid);
    [[nodiscard]] float textureScale() const { return textureScale_; }
    /// The size stays; `readjustSize` takes the new natural size.
    void setTextureScale(float scale);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color);
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing smoothing);

    void setSize(float width, float height);
    void setWidth(float width) override;
    void setHeight(float height) override;
    /// Back to the texture's size times the texture scale.
    void readjustSize();

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect grid_;
    float textureScale_;
    float width_ = 0;
    float height_ = 0;
    std::uint32_t color_ = 0xFFFFFF;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace tovik
