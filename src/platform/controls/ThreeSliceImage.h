#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace tovik {

/// A texture cut into three parts along one direction and drawn at any length: the two caps and the stretching
/// middle. Across, the whole picture is scaled to the image's size, and the caps keep their proportion to it. When
/// the length is shorter than the caps, each gives up half of what is missing and the middle is left out. One batch.
///
/// Setting the width or height gives the image that size of its own: the scale stays.
class ThreeSliceImage : public DisplayObject {
public:
    enum class Direction : unsigned char { Horizontal, Vertical };

    /// `first` and `second` are the lengths of the first cap and the middle in the texture's points.
    ThreeSliceImage(std::shared_ptr<Texture> texture, float first, float second,
                    Direction direction = Direction::Horizontal);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] Direction direction() const { return direction_; }
    void setColor(std::uint32_t color);
    void setSmoothing(TextureSmoothing smoothing);
    void setSize(float width, float height);
    void setWidth(float width) override;
    void setHeight(float height) override;

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    float first_;
    float second_;
    Direction direction_;
    float width_ = 0;
    float height_ = 0;
    std::uint32_t color_ = 0xFFFFFF;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace tovik
